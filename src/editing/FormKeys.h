#pragma once
// The main form's keyboard and focus rules. Enter and Esc move the focus to the form
// itself, so an edit being typed in commits, and never reach anything that could close
// a window or press a default button; the form keeps that focus (its focus sink), so no
// edit takes keys the user did not give it. Tab from the EQ host goes into the EQ panel, from
// the last delay of the car picture's right column to the EQ host, and from the EQ
// panel's last band gain back to the first strip's gain; every other Tab follows the
// form's order. A left press anywhere in the form first moves the focus to the form, so
// a typed value commits before the press does anything else. Runs as an event filter
// for as long as it exists, ahead of every handler. User-interface thread only.

#include <functional>

#include <wx/eventfilter.h>

class CFocusSink;
class CFormControls;
class wxWindow;

class CFormKeys : public wxEventFilter {
public:
    // eqPanel gives the EQ panel's window once it exists, else null.
    CFormKeys(wxWindow& form, const CFormControls& controls, std::function<wxWindow*()> eqPanel);
    ~CFormKeys() override;
    CFormKeys(const CFormKeys&) = delete;
    CFormKeys& operator=(const CFormKeys&) = delete;

    int FilterEvent(wxEvent& event) override;
    // The focus leaves whatever holds it for the form itself.
    void FocusForm();

private:
    bool IsInForm(const wxWindow* window) const;
    int OnKeyDown(wxWindow& target, int keyCode, bool shift);
    // The window Tab moves to from the control with this id, or null for the form's order.
    wxWindow* TabTarget(int id) const;

    wxWindow& m_Form;
    CFocusSink& m_Sink;  // a child of the form, which deletes it
    const CFormControls& m_Controls;
    std::function<wxWindow*()> m_EqPanel;
};
