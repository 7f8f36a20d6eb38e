/*
 * TheMessages returns the installed object or else the built-in one, whose notices and questions
 * both end in Show, where the lock check runs before the modal box opens.
 */
#include "controls/Messages.h"

#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "model/SharedDefine.h"

namespace {

class CProgramMessages : public Messages {
public:
    void Notify(const std::string& text) override { Show(text, wxOK); }

    bool Confirm(const std::string& text, ConfirmButtons buttons) override
    {
        if (buttons == ConfirmButtons::YesNo)
            return Show(text, wxYES_NO) == wxYES;
        return Show(text, wxOK | wxCANCEL) == wxOK;
    }

private:
    static int Show(const std::string& text, long buttons)
    {
        AssertNoCommLockHeld();
        return wxMessageBox(wxString::FromUTF8(text), APP_TITLE, buttons | wxICON_EXCLAMATION, wxGetActiveWindow());
    }
};

Messages* g_pMessages = nullptr;

}  // namespace

Messages& TheMessages()
{
    static CProgramMessages program;
    return g_pMessages ? *g_pMessages : program;
}

void SetMessages(Messages* messages)
{
    // The pointer is borrowed and not deleted here, and the built-in object stays available for
    // when null is set again.
    g_pMessages = messages;
}
