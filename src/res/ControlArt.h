#pragma once
// The painters of the sliders' channels and thumbs, the speaker pictures and the glyph
// buttons (mute, link, curve, radio dot, fader, window buttons). Each state of a button
// differs in its glyph as well as its face: lit or dark, filled or hollow.

#include "res/ArtTable.h"

// The key colour of the thumbs, in every corner pixel: the slider makes it transparent.
inline constexpr unsigned char THUMB_KEY_RED = 255, THUMB_KEY_GREEN = 0, THUMB_KEY_BLUE = 255;

// A groove with ticks; the part of a vertical channel below the thumb and of a horizontal
// one left of it is lit, so vertical channels are lit in their normal picture and
// horizontal ones in their active one.
void PaintSliderChannel(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// A knob on the key colour, lying across the slider's travel; the active one has an
// accent rim and grip.
void PaintSliderThumb(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// Speaker pictures with alpha: a dome for tweeters, a cone for the others; hot and
// selected ones glow.
void PaintTweeter(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
void PaintWoofer(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// Checked = sound on: a green speaker with waves; otherwise a red speaker with a cross.
void PaintMute(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// The Connect button: its caption beside an LED that tells the link state at a glance,
// green when checked (online), red otherwise.
void PaintConnect(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// A chain: amber when checked (linked), bright on hover, dim otherwise.
void PaintLink(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// A curve stroke: accent when checked (shown), dim otherwise.
void PaintCurveGlyph(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// A radio ring: hollow, brighter on hover, filled with the accent when checked.
void PaintRadioDot(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// Three fader strokes with their knobs.
void PaintFaderGlyph(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// The caption ("-" or "x") as a stroke; a hovered close button turns red.
void PaintWindowButton(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
