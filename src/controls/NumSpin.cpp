/*
 * Two stacked halves step the value of a buddy edit. The value belongs to the edit's state, which
 * m_state is given on each step, along with the edit's text. Presses, repeats and arrow keys meet
 * in Step, which changes the state, redisplays the edit and may tell the parent. While a button is
 * held, one timer repeats the step and another asks m_state whether to notify; EndHold stops both.
 * SetBuddy has to come before SetRange, SetPos or Step, which do nothing without an edit.
 */
#include "controls/NumSpin.h"

#include <wx/graphics.h>

#include "controls/ControlEvents.h"
#include "controls/NumEdit.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/ArtPalette.h"

CNumSpin::CNumSpin(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size)
{
    IControlClock& clock = ControlClock();
    m_pRepeatTimer = clock.MakeTimer([this] { OnRepeat(); });
    m_pNotifyTimer = clock.MakeTimer([this] { OnNotifyTick(); });
    Bind(wxEVT_LEFT_DOWN, &CNumSpin::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, so without this fast clicking
    // would lose steps.
    Bind(wxEVT_LEFT_DCLICK, &CNumSpin::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CNumSpin::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CNumSpin::OnCaptureLost, this);
    Bind(wxEVT_MOTION, &CNumSpin::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        m_hover = Half::None;
        Redraw();
    });
}

CNumSpin::~CNumSpin()
{
    // The toolkit does not allow a window to be destroyed while it holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
    SetBuddy(nullptr);
}

CNumEdit* CNumSpin::SetBuddy(CNumEdit* edit)
{
    CNumEdit* previous = m_pBuddy.get();
    // Without this the old edit's arrow keys would go on stepping the new buddy.
    if (previous)
        previous->Unbind(wxEVT_KEY_DOWN, &CNumSpin::OnBuddyKey, this);
    m_pBuddy = edit;
    if (edit)
        edit->Bind(wxEVT_KEY_DOWN, &CNumSpin::OnBuddyKey, this);
    return previous;
}

void CNumSpin::GetRange32(int& min, int& max) const
{
    min = m_state.Min();
    max = m_state.Max();
}

void CNumSpin::SetRange(int min, int max)
{
    if (m_pBuddy)
        m_state.SetRange(m_pBuddy->State(), min, max);
}

int CNumSpin::GetPos()
{
    return m_pBuddy ? m_state.GetPos(m_pBuddy->State(), m_pBuddy->TextUtf8()) : m_state.Position();
}

void CNumSpin::SetPos(int step)
{
    if (!m_pBuddy)
        return;
    if (!m_state.SetPos(m_pBuddy->State(), step)) {
        ShowNotice(std::to_string(m_pBuddy->GetId()) + ":" + MsgText("数据错误", "Data err"));
        return;
    }
    m_pBuddy->UpdateText();
}

int CNumSpin::IsModified() const
{
    return m_pBuddy ? m_pBuddy->GetModified() : 0;
}

void CNumSpin::Step(int delta)
{
    if (!m_pBuddy)
        return;
    const bool tellNow = m_state.Step(m_pBuddy->State(), m_pBuddy->TextUtf8(), delta);
    // The edit is redisplayed before Notify, so a parent that reads it in its handler finds the
    // updated text.
    m_pBuddy->UpdateText();
    if (tellNow)
        Notify();
}

void CNumSpin::Notify()
{
    SendToParent(*this, EVT_NEN_CHANGED);
}

CNumSpin::Half CNumSpin::HalfAt(const wxPoint& point) const
{
    const wxSize size = GetClientSize();
    if (point.x < 0 || point.x >= size.x || point.y < 0 || point.y >= size.y)
        return Half::None;
    // With a height of 21 the split is at 10: rows 0 to 9 step up, rows 10 to 20 step down.
    return point.y < size.y / 2 ? Half::Up : Half::Down;
}

void CNumSpin::OnLeftDown(wxMouseEvent& event)
{
    const Half half = HalfAt(event.GetPosition());
    if (half == Half::None || m_pressed != Half::None)
        return;
    m_pressed = half;
    // OnRepeat compares the two halves, and no motion event need have come before the press.
    m_hover = half;
    // Only a window on screen can hold the pointer.
    if (!HasCapture() && IsShownOnScreen())
        CaptureMouse();
    // The hold is set up before the first step, because Step may run the parent's handler; if that
    // ends the hold, EndHold finds both timers to stop.
    m_state.Press();
    m_pNotifyTimer->Start(SpinState::REPEAT_INTERVAL_MS);
    m_bFirstRepeat = true;
    m_pRepeatTimer->Start(FIRST_REPEAT_MS);
    Step(half == Half::Up ? +1 : -1);
    RedrawNow();
}

void CNumSpin::EndHold()
{
    // A button release and a lost capture both lead here, and a release can come without an
    // accepted press. Since m_pressed is cleared before Notify, a nested call also returns here.
    if (m_pressed == Half::None)
        return;
    m_pressed = Half::None;
    m_pRepeatTimer->Stop();
    m_pNotifyTimer->Stop();
    if (m_state.Release())
        Notify();
    Redraw();
}

void CNumSpin::OnLeftUp(wxMouseEvent&)
{
    if (HasCapture())
        ReleaseMouse();
    EndHold();
}

// The capture is already gone, so nothing is released. The toolkit requires a window that captures
// the mouse to handle this event.
void CNumSpin::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    EndHold();
}

void CNumSpin::OnMotion(wxMouseEvent& event)
{
    const Half half = HalfAt(event.GetPosition());
    if (half != m_hover) {
        m_hover = half;
        Redraw();
    }
}

void CNumSpin::OnRepeat()
{
    if (m_pressed == Half::None)
        return;
    // The first tick comes after FIRST_REPEAT_MS; from then on the timer runs at REPEAT_MS.
    if (m_bFirstRepeat) {
        m_bFirstRepeat = false;
        m_pRepeatTimer->Start(REPEAT_MS);
    }
    // Like the toolkit's spin, a held button repeats only while the pointer is on it.
    if (m_hover == m_pressed)
        Step(m_pressed == Half::Up ? +1 : -1);
}

void CNumSpin::OnNotifyTick()
{
    if (m_state.Tick())
        Notify();
}

void CNumSpin::OnBuddyKey(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // The arrow keys are used up here. Other keys must be skipped, since a key press that is not
    // passed on produces no character and typing would stop.
    if (key == WXK_UP || key == WXK_NUMPAD_UP)
        Step(+1);
    else if (key == WXK_DOWN || key == WXK_NUMPAD_DOWN)
        Step(-1);
    else
        event.Skip();
}

void CNumSpin::Render(wxDC& dc)
{
    PaintParentUnder(dc);
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromUnknownDC(dc));
    if (!gc)
        return;
    const wxSize size = GetClientSize();
    const double w = size.x, h = size.y, half = h / 2;
    for (Half which : {Half::Up, Half::Down}) {
        const double top = which == Half::Up ? 0 : half;
        const wxColour face = m_pressed == which ? ART_FACE_PRESSED : m_hover == which ? ART_FACE_HOVER : ART_FACE;
        gc->SetPen(wxPen(ART_PANEL_EDGE));
        gc->SetBrush(wxBrush(face));
        // The half-pixel offset puts the one-pixel outline on pixel centres, which keeps it sharp.
        gc->DrawRoundedRectangle(0.5, top + 0.5, w - 1, half - 1, 2);
        // The arrow: a small filled triangle in the middle of its half.
        const double cx = w / 2, cy = top + half / 2, aw = std::min(w - 4, 7.0) / 2, ah = std::min(half - 4, 4.0) / 2;
        wxGraphicsPath arrow = gc->CreatePath();
        // The sign turns the arrow over. In a 20 by 32 control the upper half has cy = 8 and ah =
        // 2, so the base lies at y = 10 and the tip at y = 6.
        const double dir = which == Half::Up ? -1 : 1;
        arrow.MoveToPoint(cx - aw, cy - dir * ah);
        arrow.AddLineToPoint(cx + aw, cy - dir * ah);
        arrow.AddLineToPoint(cx, cy + dir * ah);
        arrow.CloseSubpath();
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(IsEnabled() ? ART_TEXT : ART_TEXT_DIM));
        gc->FillPath(arrow);
    }
}
