#pragma once
// The painters of the mixer panel's and the delay manager's grounds and of the delay
// manager's listening-position buttons. The mixer's caption holds its title, the corner
// cell's two words and the four row heads, split by '|'; the delay manager's holds the
// six channel names, the positions' heading and the unit's label.

#include "res/ArtTable.h"

void PaintMixerGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
void PaintDelayDlgGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// A seat seen from above: lit in the accent colour when it is the current position.
void PaintSeatButton(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
