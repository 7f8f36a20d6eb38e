/*
 * Turns mouse events into a hover flag and a held flag, and a completed press into a click. A
 * press inside the hit area sets the held flag and takes the capture; a release, a lost capture or
 * CancelHold clears the flag, and whichever comes first calls OnReleased, once for each hold. The
 * mouse handlers change the hover look through SetHoverState, which calls the hook and repaints
 * only on a real change.
 */
#include "controls/PictureButton.h"

#include <wx/event.h>

#include "controls/HandCursor.h"
#include "res/Art.h"

CPictureButton::CPictureButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : CSkinControl(parent, id, pos, size, style)
{
    SetTakesFocus(true);
    UseHandCursor(*this);
    Bind(wxEVT_LEFT_DOWN, &CPictureButton::OnLeftDown, this);
    // A double click is a second press, so fast clicking clicks each time.
    Bind(wxEVT_LEFT_DCLICK, &CPictureButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CPictureButton::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CPictureButton::OnMotion, this);
    // Entering tests the position like a move, so a shaped button entered outside its shape does
    // not light up.
    Bind(wxEVT_ENTER_WINDOW, &CPictureButton::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CPictureButton::OnLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CPictureButton::OnCaptureLost, this);
}

CPictureButton::~CPictureButton()
{
    // wxWidgets requires a window to give up the capture before it is destroyed.
    if (HasCapture())
        ReleaseMouse();
}

void CPictureButton::SetHover(bool hover)
{
    // OnHoverChanged is not called here, so two buttons that share their hover from that hook
    // cannot call each other endlessly.
    m_bHover = hover;
    Redraw();
}

void CPictureButton::ShowWindow(bool show)
{
    if (!show)
        m_linked = {};
    Redraw();
    Show(show);
}

ButtonStates CPictureButton::States(bool checked) const
{
    return {IsEnabled(), checked, m_bHover, m_bHeld};
}

bool CPictureButton::HitTestPoint(const wxPoint& point) const
{
    // The far edges are outside: in a 20 by 10 client area, x runs from 0 to 19 and y from 0 to 9.
    return wxRect(GetClientSize()).Contains(point);
}

void CPictureButton::FitToPicture(const wxBitmap& picture)
{
    if (picture.IsOk())
        FitToSize(wxSize(picture.GetWidth(), picture.GetHeight()));
}

void CPictureButton::FitToArt(int id)
{
    const wxSize size = ArtSize(id);
    if (size != wxDefaultSize)
        FitToSize(size);
}

void CPictureButton::FitToSize(const wxSize& size)
{
    if (GetSize() == size)
        return;
    SetSize(size);
    // The minimum follows the picture, so a sizer does not squeeze the button below it.
    SetMinSize(size);
}

void CPictureButton::CancelHold()
{
    if (HasCapture())
        ReleaseMouse();
    if (!m_bHeld)
        return;
    // Cleared before the hook, so a CancelHold called from OnReleased returns at the check above.
    m_bHeld = false;
    OnReleased(false);
    Redraw();
}

void CPictureButton::SetLinked(CPictureButton* first, CPictureButton* second)
{
    m_linked = {first, second};
}

void CPictureButton::ShareHoverWithLinked(bool hover)
{
    for (CPictureButton* linked : m_linked)
        if (linked)
            linked->SetHover(hover);
}

void CPictureButton::OnLeftDown(wxMouseEvent& event)
{
    if (!HitTestPoint(event.GetPosition())) {
        event.Skip();
        return;
    }
    // A second press during a hold is dropped, which keeps OnHeld and OnReleased paired.
    if (m_bHeld)
        return;
    m_bHeld = true;
    SetHoverState(true);
    if (!HasCapture())
        CaptureMouse();
    SetFocus();
    OnHeld();
    Redraw();
}

void CPictureButton::OnLeftUp(wxMouseEvent& event)
{
    const bool over = HitTestPoint(event.GetPosition());
    if (HasCapture())
        ReleaseMouse();
    // A release without a hold, such as one after CancelHold, gives no click.
    if (!m_bHeld) {
        event.Skip();
        return;
    }
    m_bHeld = false;
    SetHoverState(over);
    OnReleased(over);
    Redraw();
    // Sent last, so the parent's handler finds the button already released.
    if (over)
        SendClickToParent();
}

void CPictureButton::OnMotion(wxMouseEvent& event)
{
    SetHoverState(HitTestPoint(event.GetPosition()));
    event.Skip();
}

void CPictureButton::OnLeave(wxMouseEvent& event)
{
    // While held the capture keeps reporting moves; the last one decides the hover look.
    if (!HasCapture())
        SetHoverState(false);
    event.Skip();
}

void CPictureButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_bHover = false;
    CancelHold();
}

void CPictureButton::SetHoverState(bool hover)
{
    if (hover == m_bHover)
        return;
    m_bHover = hover;
    OnHoverChanged();
    Redraw();
}

// An ordinary button click, handled by the parent before the release returns and going no
// further up than the parent.
void CPictureButton::SendClickToParent()
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    wxCommandEvent click(wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    click.StopPropagation();
    parent->GetEventHandler()->ProcessEvent(click);
}
