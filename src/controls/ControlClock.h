#pragma once
// The time source of the controls' timers (auto-repeat, notification throttles), so that
// tests run those rules in fake time. Controls take their clock from ControlClock() when
// they are made; the program uses the real one, built on wxTimer. User-interface thread
// only: a timer's tick runs on that thread, from the event loop (real) or from the test
// that advances fake time.

#include <functional>
#include <memory>

// One repeating timer of a control. Destroying it stops it.
class IControlTimer {
public:
    virtual ~IControlTimer() = default;
    // (Re)starts the timer: the tick function runs every `milliseconds` until Stop.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

class IControlClock {
public:
    virtual ~IControlClock() = default;
    // A stopped timer that calls onTick at each expiry once started.
    virtual std::unique_ptr<IControlTimer> MakeTimer(std::function<void()> onTick) = 0;
    // Milliseconds from an arbitrary start, never going back (for "at most every n ms").
    virtual long long NowMs() const = 0;
};

// The clock new controls take: the real one unless a test put another in place.
IControlClock& ControlClock();
// Puts a clock in place for controls made from now on; null restores the real one. The
// clock must outlive the controls made with it.
void SetControlClock(IControlClock* clock);
