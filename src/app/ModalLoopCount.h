#pragma once
// Counts the modal loops that run now: message boxes, file dialogs and modal dialogs all
// pass the toolkit's modal hook. While one runs, the handler that started it is still
// below it on the stack, so work that would destroy the windows such a handler uses must
// wait until the last loop has ended. Debug builds also stop here when a loop starts
// with g_csComm held.
//
// User-interface thread only. Made with the application object, before any other hook,
// so that a hook that answers a box itself (as the GUI tests' does) keeps this one from
// seeing that box at all, rather than from seeing only its start.

#include <functional>

#include <wx/modalhook.h>

class CModalLoopCount : public wxModalDialogHook {
public:
    CModalLoopCount() { Register(); }
    ~CModalLoopCount() override { Unregister(); }
    CModalLoopCount(const CModalLoopCount&) = delete;
    CModalLoopCount& operator=(const CModalLoopCount&) = delete;

    bool IsModalLoopRunning() const { return m_nRunning > 0; }
    // Queues work to the user-interface thread once the last running loop has ended, to
    // run when the handler that started that loop has returned; one piece of work at a
    // time, a later one in place of an earlier one.
    void QueueAfterModalLoops(std::function<void()> work) { m_afterLoops = std::move(work); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    int m_nRunning = 0;
    std::function<void()> m_afterLoops;
};
