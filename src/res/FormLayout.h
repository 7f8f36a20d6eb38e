#pragma once
// Where the form's controls stand in pixels once they wear their skins: the place comes
// from the control map, the size from the control's picture where it has one (skinned
// buttons, drop lists, sliders and speaker pictures size themselves to it), else from
// the map. The backgrounds are laid out around these rectangles, so that no panel edge or
// label of the picture falls under a control. User-interface thread only.

#include <initializer_list>

#include <wx/gdicmn.h>

#include "res/FormMap.h"

// The picture whose size the control takes (its first skin picture, the same size in
// either language), or 0 when the control keeps its map size.
int FormFaceId(int id);

// The control's rectangle on the form in pixels; empty for an id the form does not place.
wxRect FormPixelRect(const FormControl& control);
wxRect FormPixelRect(int id);

// The union of the rectangles of the ids, empty when none is placed.
wxRect FormPixelUnion(std::initializer_list<int> ids);
