#pragma once
// The painters of the preset screens' grounds: the load and save dialogs' backgrounds
// (framed groups with their captions at the places of the dialogs' controls) and the
// preset palette's (its title in the drag strip).

#include "res/ArtTable.h"

void PaintSourceLoadGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
void PaintSourceSaveGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
void PaintPaletteGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
