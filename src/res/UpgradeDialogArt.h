#pragma once
// The painter of the firmware update dialog's background (both languages): the ground,
// the raised panel framing the file row with its caption, and the line that sets the
// factory reset apart from the update.

#include "res/ArtTable.h"

void PaintUpgradeGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
