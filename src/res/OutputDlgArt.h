#pragma once
// The pictures of the EQ panel: its background (286 English, 287 Chinese), the band gain
// slider's channel (420, active 217) and the band bypass buttons (8830..8833).

#include "res/ArtTable.h"

// The panel's ground as the tab host shows it: the row titles, three rows of 31 box frames
// exactly around the boxes of the panel's map, the gain scale beside the sliders and the
// bypass row's title. caption holds the titles of the band, frequency, Q, gain and bypass
// rows, separated by '|'.
void PaintOutputDlgGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// A band's gain groove with ticks every 5 dB, where the thumb's middle stands at those
// gains; the normal picture (drawn below the thumb) has the groove filled in the accent,
// the active one (above it) dark.
void PaintEqSliderChannel(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// A band's bypass button on its dark face: checked (bypassed) a small white dot in a grey
// ring, unchecked (the band works) a lit red dot; hover lightens the face.
void PaintBandBypass(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);

// The pixel row, within the slider's channel, of the thumb's middle at a gain position
// 0..400 (400 = +20 dB at the top), for the channel's size and the panel's thumb margins.
int EqSliderRowOf(int gainPos);
