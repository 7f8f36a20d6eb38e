#pragma once
// The about dialog's picture (529, both languages): the product's branding with a sketch
// of a response curve on the left, and a dark right half on which the dialog's three
// white text lines stand.

#include "res/ArtTable.h"

void PaintAboutPicture(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
