#pragma once
// Acts on each modal dialog the program runs while it exists, from inside the dialog's own
// modal loop, as a user would: the action gets the dialog once its loop runs and ends it
// (a click on one of its buttons, Escape, the close box). Every driver that exists acts
// on every dialog: keep one alive only around the call that opens its dialog.

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/modalhook.h>

class CModalDriver : public wxModalDialogHook {
public:
    using Action = std::function<void(wxDialog&)>;

    explicit CModalDriver(Action action) : m_action(std::move(action)) { Register(); }
    ~CModalDriver() override { Unregister(); }
    CModalDriver(const CModalDriver&) = delete;
    CModalDriver& operator=(const CModalDriver&) = delete;

    int shown = 0;  // dialogs run while the driver existed

protected:
    int Enter(wxDialog* dialog) override
    {
        ++shown;
        dialog->CallAfter([this, dialog] {
            m_action(*dialog);
            // An action that failed before it ended the dialog must not leave the test hanging.
            if (dialog->IsModal()) {
                ADD_FAILURE() << "the dialog was left open";
                dialog->EndModal(wxID_CANCEL);
            }
        });
        return wxID_NONE;  // the dialog runs its own loop
    }
    void Exit(wxDialog* /*dialog*/) override {}

private:
    Action m_action;
};
