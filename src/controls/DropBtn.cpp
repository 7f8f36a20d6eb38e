/*
 * Draws a self-coloured drop-down button and turns mouse and focus events into popup actions.
 * SetupDropList must run before a press can open anything, because it requests the popup. A press
 * then opens or closes the list through the base class, and a choice comes back through
 * OnDropListChoice, which updates the caption if wanted and posts the index.
 */
#include "controls/DropBtn.h"

#include <wx/control.h>
#include <wx/dcclient.h>

#include "controls/DropWnd.h"
#include "res/ColorRef.h"
#include "res/SharedObjects.h"

namespace {

constexpr int OWN_FONT_HEIGHT = 15;

COLORREF OrDefault(COLORREF colour, COLORREF fallback)
{
    return colour == CDropBtn::DEFAULT_COLOUR ? fallback : colour;
}

}  // namespace

CDropBtn::CDropBtn(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CDropButtonBase(parent, id, pos, size),
      m_font(FontOfHeight(OWN_FONT_HEIGHT))
{
    m_model.SetDropHeight(DROP_HEIGHT);
    Bind(wxEVT_ENTER_WINDOW, &CDropBtn::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CDropBtn::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CDropBtn::OnLeftDown, this);
    // The second press of a fast pair arrives as a double click, so without this binding it would
    // be lost.
    Bind(wxEVT_LEFT_DCLICK, &CDropBtn::OnLeftDown, this);
    Bind(wxEVT_SET_FOCUS, &CDropBtn::OnSetFocus, this);
}

void CDropBtn::SetupDropList(int notifyId, COLORREF face, COLORREF hoverFace, COLORREF arrow, const wxFont* font)
{
    m_face = OrDefault(face, MakeColorRef(255, 217, 205));
    m_hoverFace = OrDefault(hoverFace, MakeColorRef(233, 229, 255));
    m_arrow = OrDefault(arrow, MakeColorRef(0, 255, 0));
    if (font && font->IsOk())
        m_font = *font;
    // The null owner sends choices to the parent. The popup width is taken from the button at this
    // call, so size the button first.
    MakePopup(nullptr, notifyId, m_font);
    Redraw();
}

void CDropBtn::Render(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(WxColour(m_bHover ? m_hoverFace : m_face)));
    dc.DrawRectangle(wxPoint(0, 0), size);

    dc.SetFont(m_font);
    const wxSize letter = dc.GetTextExtent("M");
    const wxColour arrow = WxColour(m_arrow);
    // With a 100-pixel button and a 12-pixel "M", textRight is 78: the caption gets x 5 to 78, and
    // the arrow starts at 83 and ends at 95. A button too narrow for text still gets its arrow.
    const int textRight = size.x - (letter.x + 10);
    if (textRight > 5) {
        const wxString caption = wxControl::Ellipsize(GetLabel(), dc, wxELLIPSIZE_END, textRight - 5);
        dc.SetTextForeground(arrow);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawLabel(caption, wxRect(5, 0, textRight - 5, size.y), wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
    }
    // The arrow: as wide as an "M", its tip half its width below its top edge.
    const int left = size.x - (letter.x + 5);
    // For a height of 24 and a letter height of 15, top is 4 + 5 = 9.
    const int top = (size.y - letter.y) / 2 + letter.y / 3;
    const wxPoint triangle[] = {{left, top}, {left + letter.x, top}, {left + letter.x / 2, top + letter.x / 2}};
    dc.SetPen(wxPen(arrow));
    dc.SetBrush(wxBrush(arrow));
    dc.DrawPolygon(3, triangle);
}

void CDropBtn::OnDropListChoice(int index)
{
    if (m_bShowChosenText)
        ShowCaption();
    // Posted whether or not the caption follows the choice.
    PostSelection(index);
}

void CDropBtn::OnEnter(wxMouseEvent&)
{
    // The hover look is frozen while the list is open, and a repeated enter costs no repaint.
    if (IsDropListShown() || m_bHover)
        return;
    m_bHover = true;
    RedrawNow();
}

void CDropBtn::OnLeave(wxMouseEvent&)
{
    if (IsDropListShown())
        return;
    m_bHover = false;
    RedrawNow();
}

void CDropBtn::OnLeftDown(wxMouseEvent& event)
{
    // The press clears the hover look without a repaint; the popup covers the change.
    m_bHover = false;
    if (AcceptsFocus())
        SetFocus();
    if (!IsDropListShown()) {
        ShowDropList();
        return;
    }
    const wxPoint onScreen = ClientToScreen(event.GetPosition());
    // The model tests screen coordinates, hence the conversion. A press outside the popup's
    // rectangle closes the list without a choice.
    if (!m_model.PopupContains(onScreen.x, onScreen.y))
        HideDropList();
}

void CDropBtn::OnSetFocus(wxFocusEvent& event)
{
    // If the list is open, focus given to the button is passed on to it.
    FocusList();
    event.Skip();
}
