#pragma once
// A window that paints its own picture under its children. GTK child windows are not
// transparent, so a control that should look transparent over a skinned screen asks its
// parent to paint the part of the screen's picture that lies under it, then draws itself
// over that. Screens implement ISkinParent (CSkinPanel is a ready-made one); a control
// calls PaintParentBackground first in its Render. User-interface thread only.

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/window.h>

class ISkinParent {
public:
    virtual ~ISkinParent() = default;
    // Paints the part of this window's picture that lies under rectInParent (this window's
    // client coordinates) into dc, whose (0, 0) is the rectangle's top-left corner.
    virtual void PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent) = 0;
};

// The usual PaintBackgroundUnder of a screen drawn as one picture at (0, 0) over a
// ground: the ground, then the part of the picture inside rectInParent, if any.
void PaintPictureUnder(wxDC& dc, const wxRect& rectInParent, const wxBitmap& picture, const wxBrush& ground);

// Paints the parent's picture under child into dc (in child's client coordinates). A
// parent that is not an ISkinParent gives its plain background colour.
void PaintParentBackground(const wxWindow& child, wxDC& dc);

// Has the parent's area under child repainted, and child over it: the step a transparent
// control takes whenever its text or look changes, so no remains of the old look stay.
// widenX widens the area by that many pixels left and right (text that may overhang).
void RefreshParentUnder(wxWindow& child, int widenX = 0);
