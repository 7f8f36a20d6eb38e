/*
 * Paints the tabs and the page border as filled rectangles, with colours and edges taken from the
 * look rules. Look() gathers the class-wide flags, the current item and the control's colours into
 * one value for those rules. DrawItem has to record its index before it fills the face, because
 * the face colour is asked for through Look().
 */
#include "controls/EnTabCtrl.h"

#include <wx/control.h>
#include <wx/gdicmn.h>

#include "res/ColorRef.h"
#include "res/RectConvert.h"
#include "res/SharedObjects.h"

namespace {

constexpr int TAB_FONT_HEIGHT = 20;
constexpr int TEXT_INSET = 3;

}  // namespace

unsigned CEnTabCtrl::s_lookFlags = 0;

CEnTabCtrl::CEnTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CBaseTabCtrl(parent, id, pos, size, DRAW_SYSTEM),
      m_tabFont(FontOfHeight(TAB_FONT_HEIGHT))
{
}

void CEnTabCtrl::SetLookFlags(bool enable, unsigned flags)
{
    s_lookFlags = enable ? flags : 0;
}

TabLookState CEnTabCtrl::Look() const
{
    return {s_lookFlags, m_nCurrentItem, GetBackColor(), SystemFace()};
}

COLORREF CEnTabCtrl::GetTabColor(bool selected) const
{
    return TabColour(Look(), selected);
}

COLORREF CEnTabCtrl::GetTabTextColor(bool selected) const
{
    return TabTextColour(selected);
}

void CEnTabCtrl::FillFace(wxDC& dc, const wxRect& face, bool selected)
{
    const COLORREF from = GetTabColor(selected);
    if (!(s_lookFlags & TABLOOK_GRADIENT) || wxDisplayDepth() < 16) {
        FillRect(dc, face, from);
        return;
    }
    const COLORREF to = TabGradientEnd(Look(), selected);
    // Bands of two rows, each in the colour of its upper row. The last is cut to what remains: a
    // face 21 high ends with a one-row band at y = 20.
    for (int y = 0; y < face.height; y += 2)
        FillRect(dc, wxRect(face.x, face.y + y, face.width, std::min(2, face.height - y)),
                 GradientRowColour(from, to, y, face.height));
}

void CEnTabCtrl::DrawItem(wxDC& dc, int index, const wxRect& rect, bool selected)
{
    m_nCurrentItem = index;
    wxRect face = rect;
    // A selected face gives up its lowest row, while the others reach two rows below rect: a
    // height of 20 becomes 19 or 22.
    face.height += selected ? -1 : 2;
    FillFace(dc, face, selected);

    // The selected label's box starts one pixel further right and down. With the right margin
    // taken off as well, a face 60 wide leaves 60 - 3 - 3 = 54 for the text, or 53 when selected.
    const int inset = TEXT_INSET + (selected ? 1 : 0);
    wxRect text(face.x + inset, face.y + inset, face.width - inset, face.height - inset);
    text.width -= TEXT_INSET;

    // Put back after the label is drawn, so the caller's DC keeps its font.
    const wxFont previous = dc.GetFont();
    dc.SetFont(m_tabFont);
    // Long texts end in an ellipsis, measured in the font they are drawn in, so the
    // ellipsis shows and the text stays within its tab.
    const wxString label = wxControl::Ellipsize(GetItemText(index).Left(99), dc, wxELLIPSIZE_END, text.width);
    dc.SetTextForeground(WxColour(GetTabTextColor(selected)));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawLabel(label, text, wxALIGN_CENTER_HORIZONTAL | wxALIGN_TOP);
    dc.SetFont(previous);
}

void CEnTabCtrl::DrawItemBorder(wxDC& dc, int index, const wxRect& rect, bool selected)
{
    for (const ColourRect& edge : TabEdges(Look(), index, selected, ToCRect(rect)))
        FillRect(dc, ToWxRect(edge.rect), edge.colour);
}

void CEnTabCtrl::DrawMainBorder(wxDC& dc, const wxRect& rect)
{
    const BorderColours border = MainBorderColours(Look());
    const int right = rect.GetRight();
    const int bottom = rect.GetBottom();
    // Top and left stop one pixel short, so the top right and bottom left corners belong to the
    // bottomRight colour.
    FillRect(dc, wxRect(rect.x, rect.y, rect.width - 1, 1), border.topLeft);
    FillRect(dc, wxRect(rect.x, rect.y, 1, rect.height - 1), border.topLeft);
    FillRect(dc, wxRect(rect.x, bottom, rect.width, 1), border.bottomRight);
    FillRect(dc, wxRect(right, rect.y, 1, rect.height), border.bottomRight);
}
