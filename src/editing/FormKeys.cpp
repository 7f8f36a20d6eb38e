/*
 * Filters key presses and left clicks application-wide before their windows handle them, and acts
 * only on those inside one form. A click first moves the focus to the sink and then continues to
 * its target, while Enter, Escape and Tab are mostly consumed here. Tab tries the fixed jumps of
 * TabTarget before the sink's general order.
 */
#include "editing/FormKeys.h"

#include <wx/event.h>
#include <wx/window.h>

#include "controls/FocusSink.h"
#include "editing/FormControls.h"
#include "res/FormIds.h"

CFormKeys::CFormKeys(wxWindow& form, const CFormControls& controls, std::function<wxWindow*()> eqPanel)
    : m_Form(form),
      m_Sink(*new CFocusSink(form)),
      m_Controls(controls),
      m_EqPanel(std::move(eqPanel))
{
    wxEvtHandler::AddFilter(this);
}

// The toolkit holds a bare pointer to this filter, so it must be unregistered before the object
// goes.
CFormKeys::~CFormKeys()
{
    wxEvtHandler::RemoveFilter(this);
}

// The form is tested before the top-level check, since it may be a top-level window itself. Null
// gives false.
bool CFormKeys::IsInForm(const wxWindow* window) const
{
    // Dialogs and drop lists opened from the form are windows of their own.
    for (; window; window = window->GetParent()) {
        if (window == &m_Form)
            return true;
        if (window->IsTopLevel())
            return false;
    }
    return false;
}

void CFormKeys::FocusForm()
{
    m_Sink.TakeFocus();
}

int CFormKeys::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type != wxEVT_KEY_DOWN && type != wxEVT_LEFT_DOWN)
        return Event_Skip;
    auto* target = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (target)
        target = target->GetMainWindowOfCompositeControl();  // an edit, not the entry inside it
    if (!target || !IsInForm(target))
        return Event_Skip;
    if (type == wxEVT_LEFT_DOWN) {
        // Skipping afterwards lets the pressed control still take the focus from the sink in its
        // own handling.
        FocusForm();
        return Event_Skip;
    }
    // Only key-down events get this far, which makes the cast valid.
    const auto& key = static_cast<wxKeyEvent&>(event);
    return OnKeyDown(*target, key.GetKeyCode(), key.ShiftDown());
}

int CFormKeys::OnKeyDown(wxWindow& target, int keyCode, bool shift)
{
    switch (keyCode) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE: FocusForm(); return Event_Processed;
    case WXK_TAB:
        if (wxWindow* next = TabTarget(target.GetId())) {
            next->SetFocus();
            return Event_Processed;
        }
        // Inside the EQ panel the panel's own order holds.
        if (&target != &m_Form && target.GetParent() != &m_Form)
            return Event_Skip;
        m_Sink.TabFrom(target, !shift);
        return Event_Processed;
    default: return Event_Skip;
    }
}

// Null means no fixed jump, and OnKeyDown goes on to the ordinary order. From ID_LAST_RIGHT_DELAY,
// a host that refuses focus leads through the ID_EQ_HOST case to whatever m_EqPanel returns.
wxWindow* CFormKeys::TabTarget(int id) const
{
    switch (id) {
    case ID_EQ_HOST: return m_EqPanel ? m_EqPanel() : nullptr;
    case ID_LAST_RIGHT_DELAY: {
        // A host that cannot hold the focus hands it on to the panel inside it.
        wxWindow* host = m_Controls.Find(ID_EQ_HOST);
        return host->AcceptsFocus() ? host : TabTarget(ID_EQ_HOST);
    }
    case ID_PANEL_LAST_GAIN: return m_Controls.Find(ID_GAIN_EDIT_FIRST);
    default: return nullptr;
    }
}
