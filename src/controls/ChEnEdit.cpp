/*
 * Filters the text at three moments: as a key arrives, after a change, and when the focus leaves.
 * The key and focus handlers keep the double-byte alignment, while the change handler removes
 * double-byte characters when their input is off.
 */
#include "controls/ChEnEdit.h"

#include "controls/logic/TextFilters.h"

namespace {

std::u32string ToU32(const wxString& text)
{
    std::u32string result;
    for (wxUniChar c : text)
        result += char32_t(c.GetValue());
    return result;
}

wxString FromU32(const std::u32string& text)
{
    wxString result;
    for (char32_t c : text)
        result += wxUniChar(static_cast<wxUint32>(c));
    return result;
}

}  // namespace

CChEnEdit::CChEnEdit(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos, const wxSize& size,
                     long style)
    : wxTextCtrl(parent, id, text, pos, size, style)
{
    Bind(wxEVT_CHAR, &CChEnEdit::OnChar, this);
    Bind(wxEVT_TEXT, &CChEnEdit::OnText, this);
    Bind(wxEVT_KILL_FOCUS, &CChEnEdit::OnKillFocus, this);
}

void CChEnEdit::OnChar(wxKeyEvent& event)
{
    const wxChar c = event.GetUnicodeKey();
    if (c == WXK_NONE) {
        event.Skip();
        return;
    }
    long from = 0, to = 0;
    GetSelection(&from, &to);
    const std::u32string text = ToU32(GetValue());
    // The typed character will replace the selection, so only the text on both sides of it is
    // counted. The clamp keeps substr from throwing.
    const std::u32string outside =
        text.substr(0, std::size_t(from)) + text.substr(std::min(std::size_t(to), text.size()));
    const TypedChar typed = ChEnTypedChar(m_bDoubleByte, char32_t(c), CodePageBytes(outside));
    if (!typed.accept)
        return;
    // The space replaces any selection, and the skipped event then puts the character after it. A
    // refused character returns above without Skip and is dropped.
    if (typed.spaceFirst)
        WriteText(" ");
    event.Skip();
}

void CChEnEdit::OnText(wxCommandEvent& event)
{
    // Chinese that arrives past the key filter (an input method, a paste) while
    // double-byte input is off is taken out again.
    if (!m_bDoubleByte && !m_bFiltering) {
        const std::u32string text = ToU32(GetValue());
        std::u32string kept;
        for (char32_t c : text)
            if (!IsDoubleByte(c))
                kept += c;
        if (kept != text) {
            m_bFiltering = true;
            const long caret = GetInsertionPoint();
            ChangeValue(FromU32(kept));
            // The text may now be shorter than the old caret position: caret 5 in three remaining
            // characters becomes 3.
            SetInsertionPoint(std::min<long>(caret, long(kept.size())));
            m_bFiltering = false;
        }
    }
    event.Skip();
}

void CChEnEdit::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (m_bDoubleByte)
        ChangeValue(FromU32(AlignDoubleByte(ToU32(GetValue()))));
}
