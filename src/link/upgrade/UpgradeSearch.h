#pragma once
// The search for the processor when a firmware update starts: the processor is opened
// afresh, and when it is not present yet the search tries again every 50 ms for up to
// 10 s, showing "Search for upgraded devices" while it waits. It runs on a thread of
// its own so that the window keeps painting, and reports its end by WM_UPGRADE_SEARCH_END:
// wParam 1 found (the interface is open) or 0 not found within the time limit, lParam the
// search's number.

#include <atomic>
#include <chrono>

#include "link/ClockThread.h"
#include "link/KTVCommand.h"

class CUpgradeHid;

class CUpgradeSearch {
public:
    static constexpr auto SEARCH_LIMIT = std::chrono::milliseconds(10000);
    static constexpr auto RETRY_PAUSE = std::chrono::milliseconds(50);

    CUpgradeSearch(IClock& clock, CUpgradeHid& hid, CKTVCommand& command)
        : m_Clock(clock),
          m_Hid(hid),
          m_Command(command)
    {
    }
    CUpgradeSearch(const CUpgradeSearch&) = delete;
    CUpgradeSearch& operator=(const CUpgradeSearch&) = delete;
    ~CUpgradeSearch() { Cancel(); }

    // Starts a search (the status texts in Chinese when bChinese is set); false when one
    // is still running. Returns the search's number through `number`.
    bool Start(int bChinese, unsigned& number);
    // Ends a running search without a report and waits for its thread.
    void Cancel();
    // Waits for the thread of a search that has reported its end.
    void Join() { m_Thread.Join(); }
    bool IsRunning() const { return m_bRunning; }
    // The number of the latest search; a report with another number is stale.
    unsigned GetNumber() const { return m_nNumber; }

private:
    void Run(int bChinese, unsigned number);

    IClock& m_Clock;
    CUpgradeHid& m_Hid;
    CKTVCommand& m_Command;
    CClockThread m_Thread;
    std::atomic<bool> m_bCancel{false};
    std::atomic<bool> m_bRunning{false};
    std::atomic<unsigned> m_nNumber{0};
};
