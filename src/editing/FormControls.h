#pragma once
// The main form's controls by id: every control of the form's map created once as a child
// of the form, of its class, at its place in pixels, shown or hidden as the form has it.
// A hidden control exists and holds its state but never shows, so it takes no focus.
// The form's window owns the controls; this registry only finds them. The graph (1000)
// is the one control made elsewhere: its owner creates it at the map's place and adds it.
// User-interface thread only.

#include <cassert>
#include <map>

class wxWindow;

class CFormControls {
public:
    explicit CFormControls(wxWindow& form);
    CFormControls(const CFormControls&) = delete;
    CFormControls& operator=(const CFormControls&) = delete;

    // The control with this id, or null when the form has none.
    wxWindow* Find(int id) const;

    // The control with this id as its class; the id must be one of the form's, of that class.
    template <class Control>
    Control& Get(int id) const
    {
        auto* control = dynamic_cast<Control*>(Find(id));
        assert(control && "no form control of that id and class");
        return *control;
    }

    // Adds a control made by its owner (the graph) under its id.
    void Add(int id, wxWindow& control);

    const std::map<int, wxWindow*>& All() const { return m_controls; }

private:
    std::map<int, wxWindow*> m_controls;
};
