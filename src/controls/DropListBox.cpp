/*
 * Paints the popup's rows and translates mouse and key input into changes of a row list it holds
 * by reference. That list keeps the selection, scroll position and row geometry; this control
 * keeps the fonts, colours and pointer flag. Input first updates the row list, then repaints, and
 * a click on a row or a selection moved by key finally calls the popup's OnListSelChange. The row
 * font and the view height must reach the row list for its geometry to match what is drawn.
 */
#include "controls/DropListBox.h"

#include <algorithm>

#include <wx/dcclient.h>

#include "controls/DropWnd.h"
#include "controls/logic/DropList.h"
#include "res/ArtPalette.h"
#include "res/ColorRef.h"

namespace {

constexpr int TEXT_LEFT = 4;
constexpr int TEXT_RIGHT_GAP = 5;
constexpr int SCROLL_BAR_WIDTH = 5;

}  // namespace

CDropListBox::CDropListBox(CDropWnd* popup, CDropList& rows)
    : CSkinControl(popup, LIST_ID),
      m_pPopup(popup),
      m_rows(rows)
{
    Bind(wxEVT_MOTION, &CDropListBox::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CDropListBox::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CDropListBox::OnLeftUp, this);
    Bind(wxEVT_LEAVE_WINDOW, &CDropListBox::OnLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &CDropListBox::OnWheel, this);
    Bind(wxEVT_KEY_DOWN, &CDropListBox::OnKeyDown, this);
    Bind(wxEVT_SIZE, &CDropListBox::OnSize, this);
    SetTakesFocus(true);
}

void CDropListBox::SetRowFont(const wxFont& font)
{
    // The first valid font wins; later calls and invalid fonts change nothing.
    if (m_rowFont.IsOk() || !font.IsOk())
        return;
    m_rowFont = font;
    m_separatorFont = font.Bold();
    SetFont(font);
    // Drawing and hit testing both take their geometry from the row list, so it has to learn the
    // height of the font in use.
    m_rows.SetRowHeight(font.GetPixelSize().y);
}

void CDropListBox::SetBackColor(COLORREF colour)
{
    m_back = WxColour(colour);
    RedrawNow();
}

void CDropListBox::SetSelColor(COLORREF colour)
{
    m_highlight = WxColour(colour);
    RedrawNow();
}

void CDropListBox::Render(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(m_back));
    dc.DrawRectangle(wxPoint(0, 0), size);

    const int rowHeight = m_rows.GetRowHeight();
    // In a 200-pixel list, text ends at 195, or at 190 when the scroll bar needs its 5 pixels.
    const int textRight = size.x - TEXT_RIGHT_GAP - (m_rows.Scrolls() ? SCROLL_BAR_WIDTH : 0);
    for (int index = m_rows.GetTopIndex(); index < m_rows.GetCount(); ++index) {
        const int top = m_rows.RowTop(index);
        // Rows run downwards from the top index, so the first one starting below the view ends the
        // loop; a partly visible row is still drawn.
        if (top >= size.y)
            break;
        // The row's outline lies one pixel outside its own rectangle on every side.
        RenderRow(dc, index, wxRect(-1, top - 1, size.x + 2, rowHeight + 2), textRight);
    }
    if (m_rows.Scrolls())
        RenderScrollBar(dc);
}

void CDropListBox::RenderRow(wxDC& dc, int index, const wxRect& row, int textRight)
{
    const DropListItem& item = m_rows.GetItem(index);
    // A separator is drawn plain even if the selection index points at it.
    const bool highlighted = !item.separator && index == m_rows.GetCurSel();
    dc.SetPen(wxPen(m_back));
    dc.SetBrush(wxBrush(highlighted ? m_highlight : m_back));
    dc.DrawRectangle(row);
    dc.SetTextForeground(WxColour(highlighted ? item.highlightedTextColour : item.textColour));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    // Takes the one-pixel outline off again, giving back the row's own top and height. The width
    // is held at zero when the list is narrower than the margins.
    const wxRect text(TEXT_LEFT, row.y + 1, std::max(0, textRight - TEXT_LEFT), row.height - 2);
    if (!item.separator) {
        dc.SetFont(m_rowFont.IsOk() ? m_rowFont : GetFont());
        const wxString label = wxControl::Ellipsize(wxString::FromUTF8(item.text), dc, wxELLIPSIZE_END, text.width);
        dc.DrawLabel(label, text, wxALIGN_CENTER);
        return;
    }
    dc.SetFont(m_separatorFont.IsOk() ? m_separatorFont : GetFont());
    const wxString title = wxString::FromUTF8(item.text);
    const wxSize extent = dc.GetTextExtent(title);
    const int middle = text.y + text.height / 2;
    dc.DrawText(title, text.x, middle - extent.y / 2);
    const int lineLeft = text.x + extent.x + 2;
    const int lineRight = GetClientSize().x - 2;
    // The line starts 2 pixels after the title and is left out when the title reaches the right
    // edge.
    if (lineLeft < lineRight) {
        dc.SetPen(wxPen(WxColour(item.textColour)));
        dc.DrawLine(lineLeft, middle, lineRight, middle);
    }
}

void CDropListBox::RenderScrollBar(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const int rows = m_rows.GetCount();
    const int shown = m_rows.FullyVisibleRows();
    const int track = size.y - 4;
    // With height 130, 20 rows and 8 shown, the track is 126 and the thumb 126 * 8 / 20 = 50,
    // leaving 76 of travel. Top index 6 of a last 12 puts the thumb at 2 + 38 = 40; index 12 puts
    // it at 78, ending 2 pixels above the bottom. The minimum of 12 keeps the thumb visible in
    // long lists.
    const int thumb = std::max(12, track * shown / rows);
    const int travel = track - thumb;
    const int last = std::max(1, rows - shown);
    const int top = 2 + travel * m_rows.GetTopIndex() / last;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ART_TEXT_DIM.ChangeLightness(70)));
    dc.DrawRoundedRectangle(size.x - SCROLL_BAR_WIDTH, top, SCROLL_BAR_WIDTH - 2, thumb, 1.5);
}

void CDropListBox::Track(int y)
{
    m_bPointerInside = true;
    const int before = m_rows.GetCurSel();
    m_rows.TrackPointer(y);
    // Motion events come in quickly, so a repaint happens only when the pointer has changed the
    // selection.
    if (m_rows.GetCurSel() != before)
        RedrawNow();
}

void CDropListBox::OnMotion(wxMouseEvent& event)
{
    Track(event.GetY());
}

void CDropListBox::OnLeftDown(wxMouseEvent& event)
{
    // A press may arrive with no motion before it, so the row is selected here as well.
    Track(event.GetY());
}

void CDropListBox::OnLeftUp(wxMouseEvent& event)
{
    Track(event.GetY());
    // The choice is made on release, and a release where there is no row leaves the list as it is.
    if (m_rows.RowAt(event.GetY()) != CDropList::NO_ROW)
        m_pPopup->OnListSelChange();
}

void CDropListBox::OnLeave(wxMouseEvent&)
{
    m_bPointerInside = false;
}

void CDropListBox::OnWheel(wxMouseEvent& event)
{
    // Wheel input goes to the row list and repaints, but does not ask the popup to take a choice.
    m_rows.Wheel(event.GetWheelRotation());
    RedrawNow();
}

void CDropListBox::OnKeyDown(wxKeyEvent& event)
{
    const int current = m_rows.GetCurSel();
    int next = current;
    switch (event.GetKeyCode()) {
    case WXK_UP: next = std::max(0, current - 1); break;
    // Clamped at the last row: with 5 rows and row 4 current, Down gives min(4, 5) = 4. That
    // equals the current row, so the test after the switch returns without a choice.
    case WXK_DOWN: next = std::min(m_rows.GetCount() - 1, current + 1); break;
    case WXK_HOME: next = 0; break;
    case WXK_END: next = m_rows.GetCount() - 1; break;
    // Other keys are left to default handling.
    default: event.Skip(); return;
    }
    if (next == current || !m_rows.SetCurSel(next))
        return;
    // Scrolling comes before the repaint so the new row is drawn in view, and the popup is told
    // last, once the list's state is complete.
    m_rows.EnsureVisible(next);
    RedrawNow();
    m_pPopup->OnListSelChange();
}

void CDropListBox::OnSize(wxSizeEvent& event)
{
    // The row list works out how many rows fit from this height, so it must follow each resize.
    m_rows.SetViewHeight(GetClientSize().y);
    event.Skip();
}
