/*
 * Draws a button from a set of pictures and gives it check, radio and repeat behaviour on top of
 * its base class. Setting a skin stores the pictures and derives two forms of the mask, one for
 * hit tests and one for clipping. Render turns presence flags for the pictures and the current
 * state into a look, then paints picture, edge, focus rectangle and caption from it. Hold and
 * release callbacks drive the repeat timer and the check state. Radio buttons keep their group
 * exclusive by sending uncheck events to their siblings.
 */
#include "controls/xSkinButton.h"

#include <algorithm>

#include <wx/dc.h>
#include <wx/radiobut.h>
#include <wx/settings.h>

#include "controls/BitButton.h"
#include "controls/ButtonEvents.h"
#include "controls/HandCursor.h"
#include "res/Art.h"
#include "res/SharedObjects.h"

namespace {

// Each run becomes a rectangle one pixel high whose right end is exclusive: left 3 and right 8
// give a width of 5, pixels 3 to 7.
wxRegion RegionOf(const MaskRegion& shape)
{
    wxRegion region;
    for (const MaskRun& run : shape.Runs())
        region.Union(run.left, run.y, run.right - run.left, 1);
    return region;
}

bool StartsGroup(const wxWindow& window)
{
    return window.HasFlag(wxRB_GROUP);
}

}  // namespace

// The timer is made from m_clock, so m_clock must stay declared before m_pRepeatTimer in the
// class: members are initialised in declaration order.
CxSkinButton::CxSkinButton(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                           const wxSize& size, SkinBehaviour behaviour, long style)
    : CPictureButton(parent, id, pos, size, style),
      m_behaviour(behaviour),
      m_clock(ControlClock()),
      m_pRepeatTimer(m_clock.MakeTimer([this] { OnRepeatTick(); }))
{
    SetLabel(caption);
    m_font = FontOfHeight(18);
    m_font.SetNumericWeight(500);
    Bind(wxEVT_KEY_DOWN, &CxSkinButton::OnKeyDown, this);
    Bind(wxEVT_KILL_FOCUS, &CxSkinButton::OnKillFocus, this);
    Bind(EVT_SKINBUTTON_UNCHECK, &CxSkinButton::OnUncheck, this);
}

void CxSkinButton::SetSkin(int normal, int pressed, int hover, int disabled, int focus, int mask, int drawMode,
                           bool border, int focusMargin)
{
    SetSkinPictures({ArtBitmap(normal), ArtBitmap(pressed), ArtBitmap(hover), ArtBitmap(disabled), ArtBitmap(focus),
                     ArtBitmap(mask)},
                    drawMode, border, focusMargin);
}

void CxSkinButton::SetSkinPictures(const SkinPictures& pictures, int drawMode, bool border, int focusMargin)
{
    m_normal = pictures.normal;
    m_pressed = pictures.pressed;
    m_hover = pictures.hover;
    m_disabled = pictures.disabled.IsOk() ? pictures.disabled : pictures.normal;
    m_focus = pictures.focus;
    // Must be set before the mask block below, which reads m_drawMode to decide about the size.
    m_drawMode = LimitedSkinDrawMode(drawMode);
    m_bBorder = border;
    m_nFocusMargin = std::max(focusMargin, 0);
    // Drop the former shape first, so that a new skin without a mask is not cut to the old one.
    m_shape = MaskRegion();
    m_region = wxRegion();
    if (pictures.mask.IsOk()) {
        const wxImage image = pictures.mask.ConvertToImage();
        m_shape = MaskRegion::FromPixels(image.GetData(), image.GetWidth(), image.GetHeight());
        // m_region and m_shape must describe the same pixels, or the button would be drawn in one
        // place and hit in another.
        m_region = RegionOf(m_shape);
        if (m_drawMode == SKIN_COPY)
            FitToPicture(pictures.mask);
    }
    if (wxWindow* parent = GetParent())
        parent->Refresh();
    Redraw();
}

void CxSkinButton::SetRepeat(int value)
{
    m_bRepeat = true;
    m_nRepeatValue = value;
}

wxColour CxSkinButton::SetTextColor(const wxColour& colour)
{
    const wxColour previous = m_textColour;
    m_textColour = colour;
    return previous;
}

void CxSkinButton::SetToolTipText(const wxString& text)
{
    SetToolTip(text);
}

void CxSkinButton::SetToolTipColor(const wxColour& text, const wxColour& back)
{
    if (!GetToolTip())
        return;
    m_tipText = text;
    m_tipBack = back;
}

// A push button stays unchecked; checking a radio button unchecks the rest of its group.
void CxSkinButton::SetCheck(bool check)
{
    m_bCheck = check && m_behaviour != SKIN_PUSH_BUTTON;
    if (m_bCheck && m_behaviour == SKIN_RADIO_BUTTON)
        UncheckTheRestOfTheGroup();
    Redraw();
}

// Only the presence of each picture is passed on, so the choice of look needs no bitmaps; Render
// maps the answer back through PictureOf.
SkinButtonLook CxSkinButton::CurrentLook() const
{
    const SkinButtonParts parts{m_normal.IsOk(), m_pressed.IsOk(), m_hover.IsOk(), m_disabled.IsOk(),
                                m_focus.IsOk(),  m_bBorder,        m_nFocusMargin};
    const SkinButtonStates states{States(m_bCheck), IsHeld(), HasFocus()};
    return LookOfSkinButton(parts, states);
}

void CxSkinButton::Render(wxDC& dc)
{
    // Painted before the clipping is set, so that it is not confined to the mask's pixels.
    PaintParentUnder(dc);
    const SkinButtonLook look = CurrentLook();
    const wxRect area(GetClientSize());
    // An empty region means no clipping. The region stays in mask pixels, counted from the top
    // left corner, and is not scaled with a stretched picture.
    if (!m_region.IsEmpty())
        dc.SetDeviceClippingRegion(m_region);
    if (look.picture == SKIN_FACE) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.DrawRectangle(area);
    } else {
        DrawPicture(dc, PictureOf(look.picture), area);
    }
    DrawEdge(dc, look.edge);
    if (look.focusRect) {
        dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // Deflate works on a temporary copy: a 100 by 40 client area with margin 4 gives a 92 by
        // 32 rectangle at (4, 4).
        dc.DrawRectangle(wxRect(area).Deflate(m_nFocusMargin));
    }
    DrawCaption(dc, look);
    dc.DestroyClippingRegion();
}

bool CxSkinButton::HitTestPoint(const wxPoint& point) const
{
    if (m_shape.Empty())
        return CPictureButton::HitTestPoint(point);
    return m_shape.Contains(point.x, point.y);
}

// The ticker gets the press time before the timer starts, because OnRepeatTick asks it how many
// repeats have come due.
void CxSkinButton::OnHeld()
{
    if (!m_bRepeat)
        return;
    m_ticker.Press(m_clock.NowMs());
    m_pRepeatTimer->Start(RepeatTicker::SKIN_BUTTON_INTERVAL_MS);
}

// A release away from the button leaves the check state alone but still ends the repeat. A checked
// radio button stays checked when clicked again.
void CxSkinButton::OnReleased(bool over)
{
    if (over && m_behaviour == SKIN_CHECK_BOX)
        SetCheck(!m_bCheck);
    if (over && m_behaviour == SKIN_RADIO_BUTTON)
        SetCheck(true);
    if (!m_bRepeat)
        return;
    m_pRepeatTimer->Stop();
    m_ticker.Release();
}

void CxSkinButton::OnRepeatTick()
{
    // One event goes out per repeat the ticker reports: a result of 3 posts three events, 0 posts
    // none.
    for (int fresh = m_ticker.Advance(m_clock.NowMs()); fresh > 0; --fresh)
        PostToParent(*this, EVT_SKINBUTTON_REPEAT, GetId(), m_nRepeatValue);
}

void CxSkinButton::OnKeyDown(wxKeyEvent& event)
{
    // Skipped keys go on to the default handling; a space on a check box or radio button is
    // consumed here.
    if (event.GetKeyCode() != WXK_SPACE || m_behaviour == SKIN_PUSH_BUTTON) {
        event.Skip();
        return;
    }
    SetCheck(m_behaviour == SKIN_CHECK_BOX ? !m_bCheck : true);
}

void CxSkinButton::OnKillFocus(wxFocusEvent& event)
{
    CancelHold();
    Redraw();
    // Skip lets the toolkit's own focus handling run as well.
    event.Skip();
}

void CxSkinButton::OnUncheck(CControlEvent&)
{
    m_bCheck = false;
    Redraw();
}

// With siblings A (group start), B, C, D (group start) and C checked, the walk goes back to A,
// then notifies A and B and stops at D. If no earlier sibling starts a group, the range begins at
// the parent's first child.
void CxSkinButton::UncheckTheRestOfTheGroup()
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    const wxWindowList& siblings = parent->GetChildren();
    auto self = std::find(siblings.begin(), siblings.end(), this);
    if (self == siblings.end())
        return;
    // Back to the member that starts the group, then forward until the next group starts.
    auto first = self;
    while (first != siblings.begin() && !StartsGroup(**first))
        --first;
    for (auto it = first; it != siblings.end(); ++it) {
        // The first member may carry the group flag itself, so only a later flag ends the range.
        if (it != first && StartsGroup(**it))
            break;
        // This button is left out, since the event would clear the check just set.
        if (*it != this)
            PostToWindow(**it, *this, EVT_SKINBUTTON_UNCHECK);
    }
}

void CxSkinButton::DrawPicture(wxDC& dc, const wxBitmap& picture, const wxRect& area) const
{
    if (!picture.IsOk())
        return;
    switch (m_drawMode) {
    case SKIN_COPY: dc.DrawBitmap(picture, 0, 0); break;
    case SKIN_STRETCH: dc.DrawBitmap(StretchBitmapToSize(picture, area.width, area.height), 0, 0); break;
    case SKIN_TILE:
        // Tiles start at the top left and the last ones may overrun: a width of 100 with a 30
        // pixel picture draws at x 0, 30, 60 and 90.
        for (int y = 0; y < area.height; y += picture.GetHeight())
            for (int x = 0; x < area.width; x += picture.GetWidth())
                dc.DrawBitmap(picture, x, y);
        break;
    }
}

// DrawLine leaves out its end point. At 100 by 30 the top line covers x 0 to 98 and the bottom
// line x 0 to 99, so the second colour owns the top right and bottom left corners.
void CxSkinButton::DrawEdge(wxDC& dc, SkinEdge edge) const
{
    if (edge == SKIN_EDGE_NONE)
        return;
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT);
    const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW);
    const wxColour& topLeft = edge == SKIN_EDGE_RAISED ? light : dark;
    const wxColour& bottomRight = edge == SKIN_EDGE_RAISED ? dark : light;
    const wxSize size = GetClientSize();
    dc.SetPen(wxPen(topLeft));
    dc.DrawLine(0, 0, size.x - 1, 0);
    dc.DrawLine(0, 0, 0, size.y - 1);
    dc.SetPen(wxPen(bottomRight));
    dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
    dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
}

void CxSkinButton::DrawCaption(wxDC& dc, const SkinButtonLook& look) const
{
    const wxString caption = GetLabel();
    if (caption.empty())
        return;
    wxRect area(GetClientSize());
    // Applied to left and right only: margin 3 gives an inset of 5, so a 100 pixel wide button
    // keeps 90 for the caption.
    const int inset = m_nFocusMargin + 2;
    area.x += inset;
    area.width -= 2 * inset;
    if (look.captionShifted)
        area.Offset(1, 1);
    dc.SetFont(m_font);
    // The light copy goes first and the grey one over it, one pixel up and left, so the light
    // shows only as a lower right rim. The reverse order would cover the grey text.
    if (look.caption == SKIN_CAPTION_ENGRAVED) {
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT));
        dc.DrawLabel(caption, area, wxALIGN_CENTRE);
        area.Offset(-1, -1);
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        dc.DrawLabel(caption, area, wxALIGN_CENTRE);
        return;
    }
    dc.SetTextForeground(look.caption == SKIN_CAPTION_HOVER ? m_hoverTextColour : m_textColour);
    dc.DrawLabel(caption, area, wxALIGN_CENTRE);
}

// Returns a reference to the member, which may be an invalid bitmap; DrawPicture then draws
// nothing. Render fills SKIN_FACE itself and does not ask for it here.
const wxBitmap& CxSkinButton::PictureOf(SkinPicture picture) const
{
    switch (picture) {
    case SKIN_PRESSED: return m_pressed;
    case SKIN_HOVER: return m_hover;
    case SKIN_DISABLED: return m_disabled;
    case SKIN_FOCUS: return m_focus;
    case SKIN_NORMAL:
    case SKIN_FACE: break;
    }
    return m_normal;
}
