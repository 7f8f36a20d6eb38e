#pragma once
// What both progress bars share: the range and position live in a CProgressPosition,
// which any thread may write (the link's thread moves the bars as answers arrive); the
// bar reads it on the user-interface thread on a short timer and repaints when the
// reading changed. Writers on other threads never touch the window. The timer runs only
// while the bar moves: after a second without a change it rests, and the store's next
// write wakes it through the event queue, so an idle program never wakes for a bar.
// The bar's own calls (SetRange, SetPos, ...) are for the user-interface thread; other
// threads go through Store().

#include <memory>

#include "controls/ControlClock.h"
#include "controls/SkinControl.h"
#include "controls/logic/ProgressPosition.h"

class CProgressBarBase : public CSkinControl {
public:
    // How often the bar looks at its store while it moves, and how many looks without a
    // change let it rest.
    static constexpr int POLL_MS = 40;
    static constexpr int QUIET_POLLS = 25;

    CProgressBarBase(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // The store the link writes; it lives as long as the bar.
    CProgressPosition& Store() { return m_store; }

    void SetRange(int lower, int upper);
    int GetPos() const { return m_store.GetPos(); }
    int GetUpper() const { return m_store.Read().upper; }
    void SetStep(int step) { m_nStep = step; }
    void StepIt();

    // The reading the bar shows now (the last one taken from the store).
    const ProgressReading& Shown() const { return m_shown; }
    // Takes the store's reading now and repaints when it changed; the timer calls it.
    void Sync();
    // Whether the bar is looking at its store on its timer.
    bool IsPolling() const { return m_pPoll->IsRunning(); }

protected:
    // Stores the position and repaints at once; the position stored before.
    int StorePos(int position);

private:
    void Rest();
    void Resume();

    CProgressPosition m_store;
    ProgressReading m_shown;
    int m_nStep = 10;
    int m_nQuietPolls = 0;
    std::unique_ptr<IControlTimer> m_pPoll;
};
