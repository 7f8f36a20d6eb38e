/*
 * The window side of a picture slider: it passes mouse, keys, wheel and timer ticks to m_model,
 * which holds the range and thumb arithmetic, and draws from what the model reports. The model's
 * return values decide whether the parent is told. EVT_SLIDER_MOVING goes out on timer ticks
 * during a drag and when focus is gained, EVT_SLIDER_MOVED when a drag ends or a key or wheel step
 * is taken. A press takes the mouse capture and starts the timer; button release, loss of capture
 * or disabling must end both.
 */
#include "controls/BitmapSlider.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <wx/dc.h>
#include <wx/image.h>

#include "controls/HandCursor.h"
#include "res/Art.h"

namespace {

// Limits the parent to about 20 moving messages a second during a drag, however many mouse moves
// arrive.
constexpr int MOVING_TICK_MS = 50;

// The key's top byte selects the source: either the pixel at keyX, keyY, clamped into the picture,
// or the key itself with red in the lowest byte. For example 0x00FF8000 gives red 0, green 128,
// blue 255.
wxColour KeyColourOf(const wxBitmap& picture, std::uint32_t key, int keyX, int keyY)
{
    if ((key & 0xFF000000) == CBitmapSlider::KEY_FROM_PIXEL) {
        const wxImage image = picture.ConvertToImage();
        const int x = std::clamp(keyX, 0, image.GetWidth() - 1);
        const int y = std::clamp(keyY, 0, image.GetHeight() - 1);
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    return wxColour(key & 0xFF, (key >> 8) & 0xFF, (key >> 16) & 0xFF);
}

// The picture with its key-coloured pixels masked out.
wxBitmap Keyed(const wxBitmap& picture, std::uint32_t key, int keyX, int keyY)
{
    // The mask goes on a separate copy, so the bitmap passed in stays unmasked for its other
    // users.
    wxBitmap keyed = picture.GetSubBitmap(wxRect(0, 0, picture.GetWidth(), picture.GetHeight()));
    // The bitmap takes ownership of the mask, so it is not deleted here.
    keyed.SetMask(new wxMask(keyed, KeyColourOf(picture, key, keyX, keyY)));
    return keyed;
}

std::optional<SliderKey> SliderKeyOf(int keyCode)
{
    switch (keyCode) {
    case WXK_PAGEUP: return SliderKey::PageUp;
    case WXK_PAGEDOWN: return SliderKey::PageDown;
    case WXK_HOME: return SliderKey::Home;
    case WXK_END: return SliderKey::End;
    case WXK_LEFT: return SliderKey::Left;
    case WXK_UP: return SliderKey::Up;
    case WXK_RIGHT: return SliderKey::Right;
    case WXK_DOWN: return SliderKey::Down;
    default: return std::nullopt;
    }
}

}  // namespace

// wxWANTS_CHARS brings the arrow and Tab keys to this window instead of to dialog navigation,
// which is why OnKeyDown has to move the focus on Tab itself.
CBitmapSlider::CBitmapSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size, wxWANTS_CHARS),
      m_clock(ControlClock()),
      m_pMovingTimer(m_clock.MakeTimer([this] { OnMovingTick(); }))
{
    SetTakesFocus(true);
    UseHandCursor(*this);
    Bind(wxEVT_LEFT_DOWN, &CBitmapSlider::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, not as a button down; without
    // this binding it would start no drag.
    Bind(wxEVT_LEFT_DCLICK, &CBitmapSlider::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CBitmapSlider::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CBitmapSlider::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CBitmapSlider::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CBitmapSlider::OnKeyDown, this);
    Bind(wxEVT_MOUSEWHEEL, &CBitmapSlider::OnWheel, this);
    Bind(wxEVT_SET_FOCUS, &CBitmapSlider::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CBitmapSlider::OnKillFocus, this);
    Bind(EVT_SLIDER_FOCUS, &CBitmapSlider::OnFocusRequest, this);
}

CBitmapSlider::~CBitmapSlider()
{
    // A window must not be destroyed while it still holds the mouse capture.
    if (HasCapture())
        ReleaseMouse();
}

// On failure the old channel is already gone, since SetPart clears it first. An id of 0 removes
// the channel and counts as success; the control then keeps its last size.
bool CBitmapSlider::SetChannelBitmaps(int channel, int active, bool transparent, std::uint32_t key, int keyX, int keyY)
{
    if (!SetPart(m_channel, channel, active, transparent, key, keyX, keyY))
        return false;
    if (m_channel.loaded) {
        // The picture dictates the control's size, and the model gets the same numbers so that its
        // thumb positions match what is drawn.
        const wxSize size(m_channel.picture.GetWidth(), m_channel.picture.GetHeight());
        SetSize(size);
        SetMinSize(size);
        m_model.SetChannelSize(size.x, size.y);
    }
    Redraw();
    return true;
}

bool CBitmapSlider::SetThumbBitmaps(int thumb, int active, bool transparent, std::uint32_t key, int keyX, int keyY)
{
    if (!SetPart(m_thumb, thumb, active, transparent, key, keyX, keyY))
        return false;
    if (m_thumb.loaded) {
        m_model.SetThumbSize(m_thumb.picture.GetWidth(), m_thumb.picture.GetHeight());
        // With no channel picture the client area stands in as the channel, so a slider with only
        // a thumb still has a length to move along.
        if (!m_channel.loaded) {
            const wxSize client = GetClientSize();
            m_model.SetChannelSize(client.x, client.y);
        }
    }
    Redraw();
    return true;
}

// A part whose picture (or active picture) is missing is cleared and draws no more.
bool CBitmapSlider::SetPart(Part& part, int id, int activeId, bool transparent, std::uint32_t key, int keyX, int keyY)
{
    part = Part();
    if (id == 0)
        return true;
    const wxBitmap picture = ArtBitmap(id);
    if (!picture.IsOk())
        return false;
    wxBitmap active;
    if (activeId != 0) {
        active = ArtBitmap(activeId);
        if (!active.IsOk())
            return false;
    }
    // Each picture is keyed on its own: when the key comes from a pixel, the normal and the active
    // picture may have different key colours.
    part.picture = transparent ? Keyed(picture, key, keyX, keyY) : picture;
    if (active.IsOk())
        part.active = transparent ? Keyed(active, key, keyX, keyY) : active;
    part.transparent = transparent;
    part.loaded = true;
    return true;
}

void CBitmapSlider::SetMargins(int left, int top, int right, int bottom)
{
    m_model.SetMargins(left, top, right, bottom);
}

void CBitmapSlider::SetRange(int minimum, int maximum, bool redraw)
{
    m_model.SetRange(minimum, maximum);
    if (redraw)
        Redraw();
}

void CBitmapSlider::SetRangeMin(int minimum, bool redraw)
{
    m_model.SetRangeMin(minimum);
    if (redraw)
        Redraw();
}

void CBitmapSlider::SetRangeMax(int maximum, bool redraw)
{
    m_model.SetRangeMax(maximum);
    if (redraw)
        Redraw();
}

void CBitmapSlider::SetPos(int value)
{
    // A thumb that stays where it is needs no repaint.
    const int before = m_model.GetThumbPos();
    // The model gets the new value even if no repaint follows, as when two values fall on the same
    // thumb position.
    m_model.SetPos(value);
    if (m_model.GetThumbPos() != before)
        RedrawNow();
}

void CBitmapSlider::SetThumbPos(int position)
{
    m_model.SetThumbPos(position);
    Redraw();
}

void CBitmapSlider::SetFocusLook(bool on)
{
    if (on == m_bFocusLook)
        return;
    m_bFocusLook = on;
    Redraw();
}

void CBitmapSlider::SetFrequency(int hz)
{
    m_model.SetFrequency(hz);
    Redraw();
}

bool CBitmapSlider::Enable(bool enable)
{
    // A true result means there is a drag to break off. The capture and timer are dropped, but no
    // moved message is posted from here.
    if (m_model.SetEnabled(enable))
        EndDrag();
    const bool changed = CSkinControl::Enable(enable);
    RedrawNow();
    return changed;
}

void CBitmapSlider::SetDrawFocusRect(bool draw, bool redraw)
{
    m_bDrawFocusRect = draw;
    if (redraw)
        Redraw();
}

void CBitmapSlider::SetMirroredPos(int value)
{
    m_model.SetMirroredPos(value);
    Redraw();
}

void CBitmapSlider::Render(wxDC& dc)
{
    // The parent shows through where there is no channel or a masked one; an opaque channel gets a
    // plain background instead.
    if (!m_channel.loaded || m_channel.transparent) {
        PaintParentUnder(dc);
    } else {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(GetBackgroundColour()));
        dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
    }
    DrawChannel(dc);
    DrawThumb(dc);
}

// With an active channel, the part from the start to the thumb centre is drawn active.
void CBitmapSlider::DrawChannel(wxDC& dc)
{
    if (!m_channel.loaded)
        return;
    const bool masked = m_channel.transparent;
    if (!m_channel.active.IsOk() || !m_model.IsEnabled()) {
        dc.DrawBitmap(m_channel.picture, 0, 0, masked);
        return;
    }
    const wxSize size = GetClientSize();
    const int centre = m_model.ThumbCentre();
    const bool vertical = m_model.IsVertical();
    // In a 200 x 20 horizontal slider with the thumb centre at 60, the active picture shows from 0
    // to 60 and the normal one over the remaining 140 px.
    const wxRect activeArea = vertical ? wxRect(0, 0, size.x, centre) : wxRect(0, 0, centre, size.y);
    const wxRect restArea =
        vertical ? wxRect(0, centre, size.x, size.y - centre) : wxRect(centre, 0, size.x - centre, size.y);
    for (const auto& [area, picture] :
         {std::pair{activeArea, &m_channel.active}, std::pair{restArea, &m_channel.picture}}) {
        if (area.IsEmpty())
            continue;
        // Both pictures are drawn from the same origin and only clipped, so their patterns line up
        // at the thumb. The region must be destroyed each time, because a new one is intersected
        // with the old and the two halves share no pixels.
        dc.SetClippingRegion(area);
        dc.DrawBitmap(*picture, 0, 0, masked);
        dc.DestroyClippingRegion();
    }
}

void CBitmapSlider::DrawThumb(wxDC& dc)
{
    // A disabled slider shows its channel without a thumb.
    if (!m_thumb.loaded || !m_model.IsEnabled())
        return;
    const bool active = (m_model.IsDragging() || m_bFocusLook) && m_thumb.active.IsOk();
    const SliderPoint origin = m_model.ThumbOrigin();
    dc.DrawBitmap(active ? m_thumb.active : m_thumb.picture, origin.x, origin.y, m_thumb.transparent);
}

// The release of a drag: the parent hears where it ended, also when the capture was taken
// away before the button came up.
void CBitmapSlider::EndDrag()
{
    // Ends the capture and the timer only; the model's ButtonUp and the message to the parent are
    // left to the caller.
    if (HasCapture())
        ReleaseMouse();
    m_pMovingTimer->Stop();
}

void CBitmapSlider::OnLeftDown(wxMouseEvent& event)
{
    if (!m_model.IsEnabled())
        return;
    // A press can arrive while the capture is already held, and it must not be taken twice.
    if (!HasCapture())
        CaptureMouse();
    // The focus notice carries the position before the click.
    TakeFocus();
    // The focus event this causes runs TakeFocus again, which finds the focus already noted and
    // sends no second notice.
    SetFocus();
    const wxPoint at = event.GetPosition();
    m_model.ButtonDown(at.x, at.y);
    m_pMovingTimer->Start(MOVING_TICK_MS);
    RedrawNow();
}

// Each move goes to the model, which decides whether it shifts the thumb. Nothing is posted here;
// the timer reports progress.
void CBitmapSlider::OnMotion(wxMouseEvent& event)
{
    const int before = m_model.GetThumbPos();
    m_model.MouseMove(event.GetX(), event.GetY());
    if (m_model.GetThumbPos() != before)
        RedrawNow();
}

void CBitmapSlider::OnLeftUp(wxMouseEvent&)
{
    if (!m_model.IsEnabled())
        return;
    EndDrag();
    // The parent is told only if the model says that this release counts, and the capture and
    // timer are already gone by then.
    if (m_model.ButtonUp())
        Post(EVT_SLIDER_MOVED);
    RedrawNow();
}

void CBitmapSlider::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // With neither a drag nor a running timer there is nothing left to finish, so a late notice
    // posts nothing.
    if (!m_model.IsDragging() && !m_pMovingTimer->IsRunning())
        return;
    // The capture is already lost at this point, so only the timer is stopped and not the full
    // EndDrag.
    m_pMovingTimer->Stop();
    if (m_model.ButtonUp())
        Post(EVT_SLIDER_MOVED);
    Redraw();
}

void CBitmapSlider::OnMovingTick()
{
    if (m_model.TimerTick())
        Post(EVT_SLIDER_MOVING);
}

// The arrow keys belong to the slider; Tab still moves the focus on.
void CBitmapSlider::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_TAB) {
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
        return;
    }
    const std::optional<SliderKey> key = SliderKeyOf(event.GetKeyCode());
    // Keys the slider does not know, or that the model turns down, are passed on so that other
    // handlers can use them.
    if (!key || !m_model.Key(*key)) {
        event.Skip();
        return;
    }
    Post(EVT_SLIDER_MOVED);
    RedrawNow();
}

void CBitmapSlider::OnWheel(wxMouseEvent& event)
{
    // Sideways scrolling and steps the model refuses are passed on, so a scrolling parent can
    // still react.
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || !m_model.Wheel(event.GetWheelRotation())) {
        event.Skip();
        return;
    }
    Post(EVT_SLIDER_MOVED);
    RedrawNow();
}

void CBitmapSlider::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    TakeFocus();
}

// Once per gain of the focus, whether the toolkit reports it before or after the click
// that took it.
void CBitmapSlider::TakeFocus()
{
    if (m_bOwnFocus)
        return;
    // Set before anything is posted, so a repeated report of the same focus gain stops at the
    // check above.
    m_bOwnFocus = true;
    // The buddy takes on the focus look without having the focus, so the pair lights up together;
    // OnKillFocus turns both off again.
    if (m_pBuddy)
        m_pBuddy->SetFocusLook(true);
    m_bFocusLook = true;
    Post(EVT_SLIDER_MOVING);
    Redraw();
}

void CBitmapSlider::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // Clearing this lets the next gain of focus send its notice again.
    m_bOwnFocus = false;
    if (m_pBuddy)
        m_pBuddy->SetFocusLook(false);
    m_bFocusLook = false;
    Redraw();
}

void CBitmapSlider::OnFocusRequest(CControlEvent&)
{
    SetFocus();
    // The look is set directly as well, so it does not depend on when the toolkit reports the
    // focus.
    m_bFocusLook = true;
    Redraw();
}

void CBitmapSlider::Post(wxEventType type)
{
    // Both message types carry the model's thumb position, read at the moment of posting, so the
    // model must be updated before this is called.
    PostToParent(*this, type, GetId(), m_model.GetThumbPos());
}
