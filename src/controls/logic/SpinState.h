#pragma once
// What the spin beside a numeric edit decides without a window: its own copy of the
// edit's step and range, the step by the control's delta (frequency kinds walk the
// 1/24-octave grid instead of single hertz), and when the parent hears of a change: at
// once for a step that does not come from a held mouse button, otherwise at most once
// per repeat tick while the button is held and once at the release. Standard library
// only; user-interface thread.

#include <string>

#include "controls/logic/NumEditState.h"

class SpinState {
public:
    // Milliseconds between the notifications of a held button.
    static constexpr int REPEAT_INTERVAL_MS = 400;

    // Stores the range, gives it to the edit (whose value becomes min) and records the
    // kind the spin walks by; the first range puts the spin's position at min, later ones
    // leave it.
    void SetRange(NumEditState& edit, int min, int max);
    // The edit's value after reading any typed text; it becomes the position.
    int GetPos(NumEditState& edit, const std::string& editText);
    // Takes step when min <= step <= max and gives it to the edit; false otherwise (the
    // caller reports the bad value, nothing changes).
    bool SetPos(NumEditState& edit, int step);

    // One step of the control by delta (+1 up, -1 down); returns whether the parent is to
    // be told now.
    bool Step(NumEditState& edit, const std::string& editText, int delta);

    // The mouse button went down on the spin / came up; the release returns whether a
    // change is still to be announced.
    void Press() { m_bHeld = true; }
    bool Release();
    // A repeat tick while held: whether to announce the changes since the last one.
    bool Tick();

    bool IsHeld() const { return m_bHeld; }
    bool IsPending() const { return m_bPending; }
    int Position() const { return m_position; }
    int Min() const { return m_min; }
    int Max() const { return m_max; }

private:
    void StepFrequency(NumEditState& edit);

    int m_position = 0;
    int m_min = 0;
    int m_max = 0;
    int m_kind = 0;
    bool m_bHeld = false;
    bool m_bPending = false;
    bool m_bRangeSet = false;
};
