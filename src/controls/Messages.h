#pragma once
// The notices and questions that screens put to the user, behind one seam, so that the
// editing classes, the dialogs and the model's notices reach one box and tests need none:
// a notice with OK, and a question answered OK / Cancel or Yes / No. The program's own is
// the toolkit's modal box captioned with the application title and the exclamation icon,
// owned by the active window; tests put a recorder in place (tests/support).
// User-interface thread only; each call runs a modal loop, so g_csComm may not be held.

#include <string>

enum class ConfirmButtons { OkCancel, YesNo };

class Messages {
public:
    virtual ~Messages() = default;
    // The text (UTF-8) with OK; returns when the user has closed the box.
    virtual void Notify(const std::string& text) = 0;
    // The text as a question; true only for OK or Yes.
    virtual bool Confirm(const std::string& text, ConfirmButtons buttons = ConfirmButtons::OkCancel) = 0;
};

// The messages the program shows: its own box unless a test put another in place.
Messages& TheMessages();
// Puts messages in place; null restores the program's own. They must outlive their use.
void SetMessages(Messages* messages);
