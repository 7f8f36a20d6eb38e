/*
 * Gives a see-through control its ground by shifting the parent's coordinates to the control's own
 * (0, 0), and has parent and control repainted together when the look changes.
 */
#include "controls/SkinParent.h"

#include <wx/brush.h>
#include <wx/pen.h>

void PaintPictureUnder(wxDC& dc, const wxRect& rectInParent, const wxBitmap& picture, const wxBrush& ground)
{
    dc.SetBrush(ground);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(wxPoint(0, 0), rectInParent.GetSize());
    if (!picture.IsOk())
        return;
    // Clipped to the picture, as GetSubBitmap needs an area inside it. A 30x20 child at (90, 10)
    // over a 100x50 picture gets the 10x20 piece at (90, 10), drawn at its (0, 0); the rest keeps
    // the ground.
    const wxRect inside = rectInParent.Intersect(wxRect(picture.GetSize()));
    if (!inside.IsEmpty())
        dc.DrawBitmap(picture.GetSubBitmap(inside), inside.x - rectInParent.x, inside.y - rectInParent.y);
}

void PaintParentBackground(const wxWindow& child, wxDC& dc)
{
    wxWindow* parent = child.GetParent();
    const wxSize size = child.GetClientSize();
    if (auto* skin = dynamic_cast<ISkinParent*>(parent)) {
        skin->PaintBackgroundUnder(dc, wxRect(child.GetPosition(), size));
        return;
    }
    const wxColour colour = parent ? parent->GetBackgroundColour() : child.GetBackgroundColour();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(wxPoint(0, 0), size);
}

void RefreshParentUnder(wxWindow& child, int widenX)
{
    if (wxWindow* parent = child.GetParent()) {
        wxRect area = child.GetRect();
        area.Inflate(widenX, 0);
        parent->RefreshRect(area);
    }
    child.Refresh();
}
