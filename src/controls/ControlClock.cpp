/*
 * Supplies controls with timers and the current time through one replaceable clock pointer, which
 * starts at the wxTimer-based clock and returns to it when SetControlClock gets null.
 */
#include "controls/ControlClock.h"

#include <chrono>

#include <wx/timer.h>

namespace {

class CWxControlTimer : public IControlTimer, private wxTimer {
public:
    explicit CWxControlTimer(std::function<void()> onTick) : m_onTick(std::move(onTick)) {}
    ~CWxControlTimer() override { wxTimer::Stop(); }

    void Start(int milliseconds) override { wxTimer::Start(milliseconds, wxTIMER_CONTINUOUS); }
    void Stop() override { wxTimer::Stop(); }
    bool IsRunning() const override { return wxTimer::IsRunning(); }

private:
    // Overriding wxTimer's hook turns an expiry into a direct call, with no timer event or id to
    // bind.
    void Notify() override { m_onTick(); }

    std::function<void()> m_onTick;
};

class CWxControlClock : public IControlClock {
public:
    std::unique_ptr<IControlTimer> MakeTimer(std::function<void()> onTick) override
    {
        return std::make_unique<CWxControlTimer>(std::move(onTick));
    }
    long long NowMs() const override
    {
        using namespace std::chrono;
        // A steady clock ignores changes to the system time, so intervals between two readings
        // stay valid.
        return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

CWxControlClock g_realClock;
IControlClock* g_pClock = &g_realClock;

}  // namespace

IControlClock& ControlClock()
{
    return *g_pClock;
}

void SetControlClock(IControlClock* clock)
{
    g_pClock = clock ? clock : &g_realClock;
}
