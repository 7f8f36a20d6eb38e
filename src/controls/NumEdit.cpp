#include "controls/NumEdit.h"

#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "controls/ControlEvents.h"
#include "controls/SkinParent.h"
#include "controls/logic/TextFilters.h"
#include "model/SharedDefine.h"
#include "res/ArtPalette.h"

namespace {

const wxColour FOCUS_BACK(137, 172, 209);
const wxColour FOCUS_TEXT(0, 0, 0);
const wxColour NORMAL_TEXT(255, 255, 255);

// The native entry of an edit. The edit is the window the rest of the program knows, so
// the focus in the entry counts as the edit's.
class CEditEntry : public wxTextCtrl {
public:
    wxWindow* GetMainWindowOfCompositeControl() override { return GetParent(); }
};

// The colour of the parent's picture at the middle of the edit: what the entry, which
// cannot be transparent, shows around its text when it has no focus look.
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
    : CSkinControl(parent, id, pos, size, 0, true)
{
    // The pointer over the edit shows that text goes there, as over the entry.
    SetCursor(wxCursor(wxCURSOR_IBEAM));
    Bind(wxEVT_CHAR, &CNumEdit::OnChar, this);
    // The entry's text events rise to the edit, as every command event does.
    Bind(wxEVT_TEXT, &CNumEdit::OnText, this);
    Bind(wxEVT_TEXT_ENTER, &CNumEdit::OnEnter, this);
    Bind(wxEVT_SET_FOCUS, &CNumEdit::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &CNumEdit::OnKillFocus, this);
    Bind(wxEVT_LEFT_DOWN, &CNumEdit::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CNumEdit::OnLeftDoubleClick, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        if (m_pEntry)
            m_pEntry->SetSize(wxRect(GetClientSize()));
        event.Skip();
    });
}

wxTextCtrl& CNumEdit::Entry()
{
    if (m_pEntry)
        return *m_pEntry;
    auto* entry = new CEditEntry;
    entry->Hide();  // made hidden: it shows while the edit holds the focus
    // An id of its own: the edit's ids are the form's, and some of them are ids the
    // toolkit's entry answers itself (the edit menu's: undo, redo, ...).
    const long centred = HasFlag(wxTE_CENTRE) ? wxTE_CENTRE : 0;
    entry->Create(this, wxID_ANY, m_text, wxPoint(0, 0), GetClientSize(), wxBORDER_NONE | wxTE_PROCESS_ENTER | centred);
    entry->SetFont(GetFont());
    if (m_nMaxLength)
        entry->SetMaxLength(m_nMaxLength);
    m_pEntry = entry;
    ApplyEntryColours();
    BindEntry(*entry);
    return *entry;
}

void CNumEdit::BindEntry(wxTextCtrl& entry)
{
    entry.Bind(wxEVT_SET_FOCUS, &CNumEdit::OnSetFocus, this);
    entry.Bind(wxEVT_KILL_FOCUS, &CNumEdit::OnKillFocus, this);
    entry.Bind(wxEVT_KEY_DOWN, &CNumEdit::ForwardKey, this);
    entry.Bind(wxEVT_CHAR, &CNumEdit::ForwardKey, this);
    entry.Bind(wxEVT_LEFT_DOWN, &CNumEdit::OnLeftDown, this);
    entry.Bind(wxEVT_LEFT_DCLICK, &CNumEdit::OnLeftDoubleClick, this);
}

wxString CNumEdit::Text() const
{
    return m_pEntry ? m_pEntry->GetValue() : m_text;
}

std::string CNumEdit::TextUtf8() const
{
    return Text().utf8_string();
}

void CNumEdit::ChangeValue(const wxString& text)
{
    if (m_pEntry)
        m_pEntry->ChangeValue(text);
    else
        m_text = text;
    Redraw();
}

void CNumEdit::SetMaxLength(unsigned long length)
{
    m_nMaxLength = length;
    if (m_pEntry)
        m_pEntry->SetMaxLength(length);
}

void CNumEdit::ShowText(const std::string& text)
{
    // The text shown already needs no change (a form's refresh shows every value again).
    const wxString shown = wxString::FromUTF8(text);
    if (shown != Text())
        ChangeValue(shown);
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
    ApplyEntryColours();
    Redraw();
}

void CNumEdit::EnableColouring(bool on)
{
    m_bColouring = on;
    ApplyEntryColours();
    Redraw();
}

void CNumEdit::ApplyEntryColours()
{
    if (!m_pEntry)
        return;
    if (!m_bColouring) {
        m_pEntry->SetForegroundColour(wxNullColour);
        m_pEntry->SetBackgroundColour(wxNullColour);
    } else if (m_bFocusLook) {
        m_pEntry->SetForegroundColour(FOCUS_TEXT);
        m_pEntry->SetBackgroundColour(FOCUS_BACK);
    } else {
        m_pEntry->SetForegroundColour(NORMAL_TEXT);
        m_pEntry->SetBackgroundColour(ColourUnder(*this));
    }
}

void CNumEdit::Render(wxDC& dc)
{
    const wxRect area(GetClientSize());
    wxColour text = NORMAL_TEXT;
    if (!m_bColouring) {
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        dc.Clear();
        text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    } else if (m_bFocusLook) {
        dc.SetBackground(wxBrush(FOCUS_BACK));
        dc.Clear();
        text = FOCUS_TEXT;
    } else {
        PaintParentUnder(dc);
    }
    const wxString shown = Text();
    if (shown.empty())
        return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsEnabled() ? text : ART_TEXT_DIM);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // A text wider than the edit is cut at its edges by the window itself: a clip of the
    // same rectangle would only cost setting and restoring on every paint.
    // Where the native entry puts it: at the left edge or centred, and centred in the
    // height (a half pixel rounded towards the middle).
    const wxSize extent = m_textPicture.Extent(dc, shown);
    const int x = HasFlag(wxTE_CENTRE) ? (area.width - extent.x) / 2 : 0;
    m_textPicture.Draw(dc, shown, x, (area.height - extent.y) / 2);
}

void CNumEdit::SetFocus()
{
    wxTextCtrl& entry = Entry();
    // While the entry shows, Tab moves between it and the controls around the edit.
    SetCanFocus(false);
    entry.Show();
    entry.SetFocus();
}

void CNumEdit::HideEntryUnlessFocused()
{
    if (!m_pEntry || !m_pEntry->IsShown() || HasFocus())
        return;
    m_pEntry->Hide();
    SetCanFocus(true);
    Redraw();
}

void CNumEdit::ForwardKey(wxKeyEvent& event)
{
    // The edit's own key handlers (the character filter, a spin's arrow keys) see the
    // entry's keys as the edit's.
    wxEventObjectOriginSetter fromEdit(event, this, GetId());
    if (!ProcessWindowEvent(event))
        event.Skip();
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
    if (m_pEntry && HasDoubleByte(m_pEntry->GetValue())) {
        wxString kept;
        for (wxUniChar c : m_pEntry->GetValue())
            if (!IsDoubleByte(char32_t(c.GetValue())))
                kept += c;
        const long caret = m_pEntry->GetInsertionPoint();
        m_pEntry->ChangeValue(kept);
        m_pEntry->SetInsertionPoint(std::min<long>(caret, long(kept.length())));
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
    if (m_pEntry)
        m_pEntry->SelectAll();
}

void CNumEdit::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    SetFocusLook(true);
    if (m_pBuddySlider)
        m_pBuddySlider->SetFocusLook(true);
    // The edit itself took the focus (the toolkit's Tab order, a press): it belongs in
    // the entry.
    if (event.GetEventObject() == this) {
        SetFocus();
        return;
    }
    // The toolkit places the caret after the focus event; select once it has.
    CallAfter([this] {
        if (m_pEntry && HasFocus() && m_pEntry->IsEditable())
            m_pEntry->SelectAll();
    });
}

void CNumEdit::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // From the edit to its own entry is no leaving.
    if (wxWindow* to = event.GetWindow(); to && to->GetMainWindowOfCompositeControl() == this)
        return;
    Commit();
    SetFocusLook(false);
    if (m_pBuddySlider)
        m_pBuddySlider->SetFocusLook(false);
    // The toolkit still counts the focus as the entry's while it tells of the loss.
    CallAfter([this] { HideEntryUnlessFocused(); });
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
        if (m_pEntry && HasFocus())
            m_pEntry->SelectAll();
    });
}
