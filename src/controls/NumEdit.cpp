#include "controls/NumEdit.h"

#include <wx/dcmemory.h>

#include "controls/ControlEvents.h"
#include "controls/SkinParent.h"
#include "controls/logic/TextFilters.h"
#include "model/SharedDefine.h"

namespace {

const wxColour FOCUS_BACK(137, 172, 209);
const wxColour FOCUS_TEXT(0, 0, 0);
const wxColour NORMAL_TEXT(255, 255, 255);

// The colour of the parent's picture at the middle of the edit: what a transparent edit
// would show around its text.
wxColour ColourUnder(const wxWindow& edit)
{
    const wxSize size = edit.GetSize();
    if (size.x <= 0 || size.y <= 0)
        return edit.GetParent() ? edit.GetParent()->GetBackgroundColour() : *wxBLACK;
    wxBitmap under(size.x, size.y, 24);
    wxMemoryDC dc(under);
    PaintParentBackground(edit, dc);
    wxColour colour;
    dc.GetPixel(size.x / 2, size.y / 2, &colour);
    return colour;
}

bool HasDoubleByte(const wxString& text)
{
    for (wxUniChar c : text)
        if (IsDoubleByte(char32_t(c.GetValue())))
            return true;
    return false;
}

}  // namespace

CNumEdit::CNumEdit(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxTextCtrl(parent, id, wxString(), pos, size, wxBORDER_NONE | wxTE_PROCESS_ENTER)
{
    Bind(wxEVT_CHAR, &CNumEdit::OnChar, this);
    Bind(wxEVT_TEXT, &CNumEdit::OnText, this);
    Bind(wxEVT_TEXT_ENTER, &CNumEdit::OnEnter, this);
    Bind(wxEVT_SET_FOCUS, &CNumEdit::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CNumEdit::OnKillFocus, this);
    Bind(wxEVT_LEFT_DOWN, &CNumEdit::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CNumEdit::OnLeftDoubleClick, this);
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        ApplyColours();
        event.Skip();
    });
    ApplyColours();
}

std::string CNumEdit::TextUtf8() const
{
    return wxTextCtrl::GetValue().utf8_string();
}

void CNumEdit::ShowText(const std::string& text)
{
    // The text shown already needs no change (a form's refresh shows every value again).
    const wxString shown = wxString::FromUTF8(text);
    if (shown == wxTextCtrl::GetValue())
        return;
    // Text the edit sets itself is no typing: ChangeValue raises no text event.
    ChangeValue(shown);
    RefreshParentUnder(*this);
}

bool CNumEdit::UpdateText()
{
    m_state.SetChinese(g_bChinese != 0);
    if (const std::optional<std::string> text = m_state.Text())
        ShowText(*text);
    return true;
}

void CNumEdit::SetValue(int step)
{
    if (m_state.SetValue(step))
        UpdateText();
}

int CNumEdit::GetValue()
{
    return m_state.GetValue(TextUtf8());
}

void CNumEdit::SetRange(int min, int max)
{
    m_state.SetRange(min, max);
}

void CNumEdit::SetKind(int kind, const wxString& unit)
{
    m_state.SetKind(kind, unit.utf8_string());
    UpdateText();
}

void CNumEdit::SetTemperature(int code)
{
    m_state.SetTemperature(code);
    UpdateText();
}

void CNumEdit::SetFocusLook(bool on)
{
    if (on == m_bFocusLook)
        return;
    m_bFocusLook = on;
    ApplyColours();
}

void CNumEdit::EnableColouring(bool on)
{
    m_bColouring = on;
    ApplyColours();
}

void CNumEdit::ApplyColours()
{
    if (!m_bColouring) {
        SetForegroundColour(wxNullColour);
        SetBackgroundColour(wxNullColour);
    } else if (m_bFocusLook) {
        SetForegroundColour(FOCUS_TEXT);
        SetBackgroundColour(FOCUS_BACK);
    } else {
        SetForegroundColour(NORMAL_TEXT);
        SetBackgroundColour(ColourUnder(*this));
    }
    RefreshParentUnder(*this);
}

void CNumEdit::OnChar(wxKeyEvent& event)
{
    const wxChar c = event.GetUnicodeKey();
    if (c != WXK_NONE && !NumEditAcceptsChar(char32_t(c)))
        return;  // dropped
    event.Skip();
}

void CNumEdit::OnText(wxCommandEvent& event)
{
    // Text that arrives past the key filter (an input method, a paste) loses its
    // double-byte characters here.
    const wxString text = wxTextCtrl::GetValue();
    if (HasDoubleByte(text)) {
        wxString kept;
        for (wxUniChar c : text)
            if (!IsDoubleByte(char32_t(c.GetValue())))
                kept += c;
        const long caret = GetInsertionPoint();
        ChangeValue(kept);
        SetInsertionPoint(std::min<long>(caret, long(kept.length())));
    }
    m_state.MarkTyped();
    event.Skip(false);  // the parent hears of commits, not of keystrokes
}

void CNumEdit::Commit()
{
    const LeaveAction action = m_state.Leave(TextUtf8());
    if (action.text)
        ShowText(*action.text);
    if (action.notify)
        SendToParent(*this, EVT_NEN_CHANGED);
}

void CNumEdit::OnEnter(wxCommandEvent&)
{
    Commit();
    SelectAll();
}

void CNumEdit::OnSetFocus(wxFocusEvent& event)
{
    SetFocusLook(true);
    if (m_pBuddySlider)
        m_pBuddySlider->SetFocusLook(true);
    // The toolkit places the caret after the focus event; select once it has.
    CallAfter([this] {
        if (HasFocus() && IsEditable())
            SelectAll();
    });
    event.Skip();
}

void CNumEdit::OnKillFocus(wxFocusEvent& event)
{
    Commit();
    SetFocusLook(false);
    if (m_pBuddySlider)
        m_pBuddySlider->SetFocusLook(false);
    event.Skip();
}

void CNumEdit::OnLeftDown(wxMouseEvent& event)
{
    SendToParent(*this, EVT_NEN_CHANGED);
    if (HasFocus()) {
        event.Skip();  // caret placement and selection
        return;
    }
    // The first click only focuses, so the whole text ends up selected.
    SetFocus();
}

void CNumEdit::OnLeftDoubleClick(wxMouseEvent& event)
{
    event.Skip();
    CallAfter([this] {
        if (HasFocus())
            SelectAll();
    });
}
