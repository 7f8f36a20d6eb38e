/*
 * Records each modal dialog as a ShownBox and closes it with `answer`; text and style keep their
 * defaults unless it is a message dialog.
 */
#include "gui/MessageBoxHook.h"

#include <wx/msgdlg.h>

int CMessageBoxHook::Enter(wxDialog* dialog)
{
    ShownBox box;
    box.caption = dialog->GetTitle().utf8_string();
    if (auto* message = dynamic_cast<wxMessageDialogBase*>(dialog)) {
        box.text = message->GetMessage().utf8_string();
        box.style = message->GetMessageDialogStyle();
    }
    boxes.push_back(box);
    return answer;
}
