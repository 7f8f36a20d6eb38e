#include "controls/SkinParent.h"

#include <wx/brush.h>
#include <wx/pen.h>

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
