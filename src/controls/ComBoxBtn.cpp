/*
 * Draws a picture button with a caption and opens a drop list from it. The setters store a look
 * and ask for a repaint, and Render works out face, font and colour from the disabled, hover and
 * checked states. A choice from the list and a wheel step end alike: the caption is brought up to
 * date, then the selection is posted.
 */
#include "controls/ComBoxBtn.h"

#include <wx/dcclient.h>

#include "controls/HandCursor.h"
#include "res/Art.h"
#include "res/ArtPalette.h"
#include "res/ColorRef.h"
#include "res/SharedObjects.h"

namespace {

constexpr int BUTTON_FONT_HEIGHT = 14;

// The picture at the button's size: skinned faces are drawn at their own size, so a
// stretch is needed only when the button was made another size.
wxBitmap FaceAtSize(const wxBitmap& face, const wxSize& size)
{
    // An empty size cannot be scaled to, so the face is returned as it is.
    if (face.GetSize() == size || size.x <= 0 || size.y <= 0)
        return face;
    return wxBitmap(face.ConvertToImage().Scale(size.x, size.y, wxIMAGE_QUALITY_NEAREST));
}

}  // namespace

CComBoxBtn::CComBoxBtn(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CDropButtonBase(parent, id, pos, size),
      m_normalFont(FontOfHeight(BUTTON_FONT_HEIGHT)),
      m_hoverFont(FontOfHeight(BUTTON_FONT_HEIGHT))
{
    UseHandCursor(*this);
    Bind(wxEVT_LEFT_DOWN, &CComBoxBtn::OnLeftDown, this);
    // The second press of a quick pair arrives as a double click, not as a press; without this
    // binding it would be lost.
    Bind(wxEVT_LEFT_DCLICK, &CComBoxBtn::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CComBoxBtn::OnMotion, this);
    Bind(wxEVT_LEAVE_WINDOW, &CComBoxBtn::OnLeave, this);
    Bind(wxEVT_MOUSEWHEEL, &CComBoxBtn::OnWheel, this);
    Bind(wxEVT_KILL_FOCUS, &CComBoxBtn::OnKillFocus, this);
}

void CComBoxBtn::SetBitmaps(int normalId, int hoverId)
{
    m_nNormalId = normalId;
    m_nHoverId = hoverId;
    // Only the normal face sets the button's size; the other faces are stretched to it when drawn.
    // If the picture cannot be had, the size stays.
    const wxBitmap face = ArtBitmap(normalId);
    if (face.IsOk())
        SetSize(face.GetSize());
    Redraw();
}

bool CComBoxBtn::CreateDropList(wxWindow* owner, int notifyId)
{
    // The popup is given the normal font of this moment; SetFonts does not pass a later one on.
    MakePopup(owner, notifyId, m_normalFont);
    return true;
}

void CComBoxBtn::OnDropListChoice(int index)
{
    // The hover look stays until the pointer next enters and leaves the button.
    m_bHover = true;
    ShowCaption();
    PostSelection(index);
}

void CComBoxBtn::SetTextColors(COLORREF normal, COLORREF hover)
{
    m_normalText = normal;
    m_hoverText = hover;
    Redraw();
}

void CComBoxBtn::SetChecked(bool checked)
{
    if (checked == m_bChecked)
        return;
    m_bChecked = checked;
    Redraw();
}

void CComBoxBtn::SetFonts(const wxFont& normal, const wxFont& hover)
{
    m_normalFont = normal;
    m_hoverFont = hover;
    Redraw();
}

void CComBoxBtn::SetTextLayout(int leftMargin, int rightMargin, int horizontalAlignment)
{
    m_nLeftMargin = leftMargin;
    m_nRightMargin = rightMargin;
    m_nAlignment = horizontalAlignment;
    Redraw();
}

void CComBoxBtn::SetHoverLook(bool hover)
{
    if (hover == m_bHover)
        return;
    m_bHover = hover;
    Redraw();
}

void CComBoxBtn::Render(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const bool disabled = !IsThisEnabled();
    // Disabled wins over hover, and hover over checked. The check changes only the text colour: a
    // checked button under the pointer uses m_hoverText, and m_checkedText once the pointer
    // leaves.
    const int faceId = disabled ? m_nDisabledId : (m_bHover ? m_nHoverId : m_nNormalId);
    const wxFont font = disabled ? GetFont() : (m_bHover ? m_hoverFont : m_normalFont);
    const COLORREF text =
        disabled ? m_disabledText : (m_bHover ? m_hoverText : (m_bChecked ? m_checkedText : m_normalText));

    const wxBitmap face = faceId ? ArtBitmap(faceId) : wxNullBitmap;
    if (face.IsOk()) {
        dc.DrawBitmap(FaceAtSize(face, size), 0, 0, true);
    } else {
        // No picture (or an id that names none): a plain face.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ART_FACE));
        dc.DrawRectangle(wxPoint(0, 0), size);
    }

    const wxString caption = GetLabel();
    if (caption.empty())
        return;
    // At width 100 with margins 5 and 20 the caption gets 75 pixels from x = 5. Margins wider than
    // the button give a width of 0, not a negative one.
    const wxRect area(m_nLeftMargin, 0, std::max(0, size.x - m_nLeftMargin - m_nRightMargin), size.y);
    wxDCClipper clip(dc, area);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (font.IsOk())
        dc.SetFont(font);
    dc.SetTextForeground(WxColour(text));
    m_textPicture.DrawLabel(dc, caption, area, m_nAlignment | wxALIGN_CENTER_VERTICAL);
}

void CComBoxBtn::OnLeftDown(wxMouseEvent& event)
{
    // Read before the list may be hidden. Testing again at the end would make the press that
    // closes the list open it again.
    const bool wasShown = IsDropListShown();
    if (wasShown) {
        // The popup's area is tested in screen coordinates, while the event's point is relative to
        // the button. A press inside that area leaves the list open.
        const wxPoint onScreen = ClientToScreen(event.GetPosition());
        if (!m_model.PopupContains(onScreen.x, onScreen.y))
            HideDropList();
    }
    // The hover look is dropped on a press and returns with the next mouse move.
    m_bHover = false;
    Redraw();
    if (AcceptsFocus())
        SetFocus();
    if (!wasShown)
        ShowDropList();
}

void CComBoxBtn::OnMotion(wxMouseEvent& event)
{
    SetHoverLook(true);
    if (!m_bHoverFocus || !IsDropListShown())
        return;
    // A move to a new place over the button hands the keyboard to the open list.
    if (m_bPointerSeen && event.GetPosition() == m_lastPointer)
        return;
    m_bPointerSeen = true;
    m_lastPointer = event.GetPosition();
    FocusList();
}

void CComBoxBtn::OnLeave(wxMouseEvent&)
{
    SetHoverLook(false);
}

void CComBoxBtn::OnKillFocus(wxFocusEvent& event)
{
    // The hover look goes with the focus, even if the pointer is still over the button.
    SetHoverLook(false);
    event.Skip();
}

void CComBoxBtn::OnWheel(wxMouseEvent& event)
{
    // A turn that yields no index changes nothing and posts nothing. The event is passed on in
    // either case.
    if (const std::optional<int> index = m_model.Wheel(event.GetWheelRotation())) {
        ShowCaption();
        PostSelection(*index);
    }
    event.Skip();
}
