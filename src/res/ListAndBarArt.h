#pragma once
// The painters of the drop-list faces and of the bitmap progress bar's pictures.

#include "res/ArtTable.h"

// A dark rounded field with a down arrow in its right 10 px; the control draws the caption.
void PaintDropFace(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// The progress fill: red, shaded from top to bottom only, so it looks right cut at any column.
void PaintProgressFill(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// The progress track: black, with the panels' edge.
void PaintProgressTrack(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
