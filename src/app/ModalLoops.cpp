#include "app/ModalLoops.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

#if defined(__WXGTK__)
#include <dlfcn.h>
#endif

#include "model/SharedDefine.h"

namespace {

// The toolkit's message boxes on GTK are the platform's own dialogs, which run a loop
// of their own that EndModal does not reach (the toolkit never counts them as modal):
// they end only on a response of the GTK dialog. The toolkit already has GTK loaded; its one function is looked up
// there, so that the build needs no GTK headers of its own.
bool AnswerNativeDialogWithCancel(wxDialog& dialog)
{
#if defined(__WXGTK__)
    using DialogResponse = void (*)(void* gtkDialog, int responseId);
    constexpr int GTK_RESPONSE_CANCEL = -6;
    static const auto respond = reinterpret_cast<DialogResponse>(::dlsym(RTLD_DEFAULT, "gtk_dialog_response"));
    void* const handle = dialog.GetHandle();
    if (!respond || !handle)
        return false;
    respond(handle, GTK_RESPONSE_CANCEL);
    return true;
#else
    (void)dialog;
    return false;
#endif
}

}  // namespace

int CModalLoops::Enter(wxDialog* dialog)
{
    // Every modal loop of the program passes here, file dialogs included: the
    // communication thread would wait for g_csComm behind the box (debug builds stop).
    AssertNoCommLockHeld();
    // While the loops are being ended, a box that a handler opens on its way out is
    // answered as its Cancel would be, without showing.
    if (m_bCancelling)
        return wxID_CANCEL;
    m_open.push_back(dialog);
    return wxID_NONE;  // the dialog runs as usual
}

void CModalLoops::Exit(wxDialog* dialog)
{
    const auto it = std::find(m_open.rbegin(), m_open.rend(), dialog);
    if (it != m_open.rend())
        m_open.erase(std::next(it).base());
    if (m_open.empty())
        QueueWorkAfterLoops();
    else if (m_bCancelling)
        CancelInnermost();
}

void CModalLoops::QueueWorkAfterLoops()
{
    if (!m_afterLoops || !wxTheApp)
        return;
    wxTheApp->CallAfter([this, work = std::exchange(m_afterLoops, nullptr)] {
        m_bCancelling = false;
        work();
    });
}

void CModalLoops::CancelModalLoops(std::function<void()> work)
{
    m_afterLoops = std::move(work);
    if (m_open.empty()) {
        QueueWorkAfterLoops();
        return;
    }
    if (m_bCancelling)
        return;
    m_bCancelling = true;
    CancelInnermost();
}

void CModalLoops::CancelInnermost()
{
    wxDialog& dialog = *m_open.back();
    if (dialog.IsModal()) {
        dialog.EndModal(wxID_CANCEL);
        return;
    }
    if (dynamic_cast<wxMessageDialogBase*>(&dialog) && AnswerNativeDialogWithCancel(dialog))
        return;
    // A loop that has not quite begun yet is ended on the next turn of the event loop.
    if (wxTheApp)
        wxTheApp->CallAfter([this] {
            if (m_bCancelling && !m_open.empty())
                CancelInnermost();
        });
}
