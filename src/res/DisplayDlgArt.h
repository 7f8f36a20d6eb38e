#pragma once
// The painter of the transfer-progress popup's ground (775): a dark raised panel with a
// sunken well where the bar sits and a small two-way transfer glyph to its right. It
// carries no text, so it serves both languages.

#include "res/ArtTable.h"

void PaintDisplayGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
