#pragma once
// Keeps the modal loops that run now, innermost last: message boxes, file dialogs and
// modal dialogs all pass the toolkit's modal hook. While one runs, the handler that
// started it is still below it on the stack, so work that would destroy the windows
// such a handler uses must wait until the last loop has ended. Debug builds also stop
// here when a loop starts with g_csComm held.
//
// User-interface thread only. Made with the application object, before any other hook,
// so that a hook that answers a box itself (as the GUI tests' does) keeps this one from
// seeing that box at all, rather than from seeing only its start.

#include <functional>
#include <vector>

#include <wx/modalhook.h>

class CModalLoops : public wxModalDialogHook {
public:
    CModalLoops() { Register(); }
    ~CModalLoops() override { Unregister(); }
    CModalLoops(const CModalLoops&) = delete;
    CModalLoops& operator=(const CModalLoops&) = delete;

    bool IsModalLoopRunning() const { return !m_open.empty(); }
    // Ends every running loop as its Cancel would, the innermost first, each once the
    // one inside it has ended, and answers Cancel at once to every box or dialog that a
    // handler opens meanwhile. Then queues work to the user-interface thread, to run
    // when the handler that started the outermost loop has returned.
    void CancelModalLoops(std::function<void()> work);

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    void CancelInnermost();
    void QueueWorkAfterLoops();

    std::vector<wxDialog*> m_open;
    bool m_bCancelling = false;
    std::function<void()> m_afterLoops;
};
