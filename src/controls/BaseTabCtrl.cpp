/*
 * Draws a row of equal-sized tabs and the page below them, and tracks which tab is selected. It
 * stores just the labels, one common tab size and the selected index; every rectangle is worked
 * out from these when needed, so there is no layout to refresh after a change. Changes to tabs,
 * size, colour or mode end in a redraw, where Render paints the background first and then the look
 * of the current draw mode. The mouse handlers find their tab through the same rectangles that the
 * drawing starts from.
 */
#include "controls/BaseTabCtrl.h"

#include <wx/control.h>
#include <wx/cursor.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "res/ArtPalette.h"
#include "res/ColorRef.h"
#include "res/RectConvert.h"

namespace {

// The tab row sits this far from the control's top and left edges.
constexpr int TAB_ROW_MARGIN = 2;

}  // namespace

CBaseTabCtrl::CBaseTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int drawMode)
    : CSkinControl(parent, id, pos, size)
{
    SetDrawMode(drawMode);
    Bind(wxEVT_MOTION, &CBaseTabCtrl::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CBaseTabCtrl::OnLeftDown, this);
}

void CBaseTabCtrl::SetBackColor(COLORREF colour)
{
    m_back = colour;
    Redraw();
}

bool CBaseTabCtrl::SetDrawMode(int mode)
{
    if (mode < DRAW_SYSTEM || mode > DRAW_ALL)
        return false;
    m_nDrawMode = mode;
    Redraw();
    return true;
}

// The selection stays with its tab rather than its index: with tab 1 selected, an insert at 0 or 1
// makes it 2, an insert at 2 leaves it at 1. The first tab put into an empty control becomes the
// selected one.
int CBaseTabCtrl::InsertItem(int index, const wxString& text)
{
    // A position outside the row is pulled to its nearer end, so with three tabs -1 inserts at 0
    // and 9 at 3; the index returned is the one really used.
    index = std::clamp(index, 0, GetItemCount());
    m_tabs.insert(m_tabs.begin() + index, text);
    if (m_nCurSel < 0)
        m_nCurSel = 0;
    else if (m_nCurSel >= index && GetItemCount() > 1)
        ++m_nCurSel;
    Redraw();
    return index;
}

void CBaseTabCtrl::DeleteAllItems()
{
    m_tabs.clear();
    m_nCurSel = -1;
    Redraw();
}

wxString CBaseTabCtrl::GetItemText(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_tabs[static_cast<std::size_t>(index)] : wxString();
}

void CBaseTabCtrl::SetItemSize(const wxSize& size)
{
    m_itemSize = size;
    Redraw();
}

// Pure arithmetic without a check of the index. With the default 80 x 22 tabs, index 2 starts at x
// = 2 + 2 * 80 = 162.
wxRect CBaseTabCtrl::GetItemRect(int index) const
{
    return wxRect(TAB_ROW_MARGIN + index * m_itemSize.x, TAB_ROW_MARGIN, m_itemSize.x, m_itemSize.y);
}

// Returns the selection from before the call, -1 if there was none. An index outside the row
// changes nothing, so the selection cannot be cleared this way.
int CBaseTabCtrl::SetCurSel(int index)
{
    const int previous = m_nCurSel;
    if (index >= 0 && index < GetItemCount()) {
        m_nCurSel = index;
        Redraw();
    }
    return previous;
}

// Tests the plain tab rectangles; the enlargement that RenderAll gives the selected tab does not
// widen the area that reacts to the mouse.
int CBaseTabCtrl::HitTest(const wxPoint& point) const
{
    for (int index = GetItemCount() - 1; index >= 0; --index)
        if (GetItemRect(index).Contains(point))
            return index;
    return -1;
}

wxRect CBaseTabCtrl::GetDisplayRect() const
{
    const wxSize size = GetClientSize();
    // Without tabs the page takes the whole control but its border.
    const int top = m_tabs.empty() ? TAB_ROW_MARGIN : TAB_ROW_MARGIN + m_itemSize.y + 2;
    // For a 200 x 100 control with 22 px tabs, top is 26 and the page is x 4, y 28, 192 wide and
    // 68 high, which leaves 4 px at the sides and bottom. A control too small for this gets a zero
    // size, never a negative one.
    return wxRect(4, top + 2, std::max(0, size.x - 8), std::max(0, size.y - top - 6));
}

wxRect CBaseTabCtrl::TabsUnion() const
{
    wxRect all;
    for (int index = 0; index < GetItemCount(); ++index)
        all = index == 0 ? GetItemRect(0) : all.Union(GetItemRect(index));
    return all;
}

COLORREF CBaseTabCtrl::SystemFace()
{
    return ColorRefOf(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
}

COLORREF CBaseTabCtrl::Background() const
{
    // The system colour is looked up at each call, so a change of the desktop colours shows at the
    // next paint.
    return m_back == TAB_BACK_SYSTEM ? SystemFace() : m_back;
}

void CBaseTabCtrl::FillRect(wxDC& dc, const wxRect& rect, COLORREF colour)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    // Without a pen the rectangle gets no outline in whatever colour the DC last used.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(WxColour(colour)));
    dc.DrawRectangle(rect);
}

void CBaseTabCtrl::Render(wxDC& dc)
{
    RenderBackground(dc);
    switch (m_nDrawMode) {
    case DRAW_ALL: RenderAll(dc); break;
    case DRAW_TABS: RenderPlain(dc, true); break;
    default: RenderPlain(dc, false); break;
    }
}

// The erase: the whole control in the strip colour (the system's erase), then the strips
// around the tab row.
void CBaseTabCtrl::RenderBackground(wxDC& dc)
{
    const wxRect client(GetClientSize());
    FillRect(dc, client, Background());
    for (const CRect& strip : TabStripRects(ToCRect(client), ToCRect(TabsUnion())))
        FillRect(dc, ToWxRect(strip), Background());
}

// The look without the hooks: a page frame in the palette's edge and plain faces.
void CBaseTabCtrl::RenderPlain(wxDC& dc, bool facesFromDrawItem)
{
    // The frame lies 2 px outside the display area, so a child panel placed in that area does not
    // cover it.
    const wxRect page = GetDisplayRect().Inflate(2);
    dc.SetPen(wxPen(ART_PANEL_EDGE));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(page);
    for (int index = 0; index < GetItemCount(); ++index) {
        const wxRect tab = GetItemRect(index);
        const bool selected = index == m_nCurSel;
        if (facesFromDrawItem) {
            DrawItem(dc, index, tab, selected);
            continue;
        }
        dc.SetPen(wxPen(ART_PANEL_EDGE));
        dc.SetBrush(wxBrush(selected ? ART_FACE_HOVER : ART_FACE));
        dc.DrawRectangle(tab);
        dc.SetTextForeground(selected ? ART_TEXT : ART_TEXT_DIM);
        // The 6 px taken off keep a long label clear of the tab's edges: an 80 px tab has 74 px
        // for text before the ellipsis sets in.
        const wxString label =
            wxControl::Ellipsize(m_tabs[static_cast<std::size_t>(index)], dc, wxELLIPSIZE_END, tab.width - 6);
        dc.DrawLabel(label, tab, wxALIGN_CENTER);
    }
}

void CBaseTabCtrl::RenderAll(wxDC& dc)
{
    wxRect page(GetClientSize());
    // Moving the top does not shorten the rectangle, so the height is set again afterwards;
    // otherwise the page would run past the bottom of the control.
    page.SetTop(GetDisplayRect().y - 2);
    page.SetHeight(GetClientSize().y - page.y);
    DrawMainBorder(dc, page);
    if (m_tabs.empty())
        return;
    for (int index = GetItemCount() - 1; index >= 0; --index) {
        if (index == m_nCurSel)
            continue;
        wxRect tab = GetItemRect(index);
        // An unselected tab ends 2 px early: with 22 px tabs it covers y 2 to 22, while the page
        // starts at 26.
        tab.height -= 2;
        DrawItem(dc, index, tab, false);
        DrawItemBorder(dc, index, tab, false);
    }
    if (m_nCurSel < 0)
        return;
    // The selected tab last, over its neighbours.
    wxRect tab = GetItemRect(m_nCurSel);
    // Raised by 2 and grown by 4, a 22 px tab covers y 0 to 26 and so meets the page's top edge
    // exactly.
    tab.y -= 2;
    tab.height += 4;
    DrawItem(dc, m_nCurSel, tab, true);
    DrawItemBorder(dc, m_nCurSel, tab, true);
}

void CBaseTabCtrl::DrawItem(wxDC&, int, const wxRect&, bool) {}
void CBaseTabCtrl::DrawMainBorder(wxDC&, const wxRect&) {}
void CBaseTabCtrl::DrawItemBorder(wxDC&, int, const wxRect&, bool) {}

COLORREF CBaseTabCtrl::GetTabColor(bool) const
{
    return MakeColorRef(255, 0, 0);
}

COLORREF CBaseTabCtrl::GetTabTextColor(bool) const
{
    return ColorRefOf(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
}

// Renders the whole control into a bitmap and copies out the piece under the child, so the child's
// background matches whatever the draw mode shows there. The cost is a full render for each call.
void CBaseTabCtrl::PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent)
{
    const wxSize size = GetClientSize();
    // A bitmap needs at least one pixel each way, also while the control has no size yet.
    wxBitmap picture(std::max(size.x, 1), std::max(size.y, 1), 24);
    {
        wxMemoryDC memory(picture);
        Render(memory);
        dc.Blit(0, 0, rectInParent.width, rectInParent.height, &memory, rectInParent.x, rectInParent.y);
    }
}

void CBaseTabCtrl::OnMotion(wxMouseEvent& event)
{
    const int tab = HitTest(event.GetPosition());
    const bool hand = tab >= 0 && tab != TAB_PLAIN_INDEX && tab != m_nCurSel;
    // The cursor is set only when the answer changes, not on each move. A click that selects the
    // tab under the pointer leaves the hand in place until the next move.
    if (hand != m_bHandShown) {
        m_bHandShown = hand;
        const wxCursor handCursor(wxCURSOR_HAND);
        // A cursor that cannot be made leaves the arrow.
        SetCursor(hand && handCursor.IsOk() ? handCursor : wxNullCursor);
    }
    if (tab < 0)
        event.Skip();
}

void CBaseTabCtrl::OnLeftDown(wxMouseEvent& event)
{
    const int tab = HitTest(event.GetPosition());
    if (tab >= 0)
        SetCurSel(tab);
    event.Skip();
}

bool CBaseTabCtrl::IsHandShown() const
{
    return m_bHandShown;
}
