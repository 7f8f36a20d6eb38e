#pragma once
// The pictures of the pair-link and model-select dialogs: the pair-link ground (557, 558)
// with its question and the captions of its two choices, the choice card (559..561), the
// model-select ground (555, 556) with the labels of its two layouts, and the two layout
// buttons (522..527): a car seen from above with the speakers of outputs 4 and 5 lit.
// Captions come as "first|second|..." in the language being drawn.

#include "res/ArtTable.h"

void PaintPairLinkGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
void PaintLinkChoice(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
void PaintSelectModalGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
void PaintCarLayout(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
