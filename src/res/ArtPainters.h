#pragma once
// The painters of the art table: small drawing routines over an anti-aliased graphics
// context, one look each, so that every picture of one kind looks alike. They draw at
// the entry's size from (0, 0).

#include <cstddef>
#include <string>
#include <vector>

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "res/ArtTable.h"

// A raised rounded face in the colour of its state, with the caption centred.
void PaintFace(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);
// A plain face, no caption: pictures of controls that no one sees.
void PaintPlaceholder(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption);

// Shared steps for painters.
wxColour FaceColour(ArtState state);
void FillRoundedFace(wxGraphicsContext& gc, double x, double y, double w, double h, const wxColour& face,
                     double corner);
void DrawCentredCaption(wxGraphicsContext& gc, const char* caption, double x, double y, double w, double h,
                        const wxColour& colour, int pixelHeight);
// The parts of a caption written "first|second|...", as many as asked (missing ones empty).
std::vector<std::string> SplitCaption(const char* caption, std::size_t parts);
