#pragma once
// The up-down arrow pair beside a numeric edit. It owns the edit's range, steps the
// edit's value by one (frequency kinds walk the 1/24-octave grid), and tells its parent
// with EVT_NEN_CHANGED (sent, with the spin's own id): at once for a step from the arrow
// keys in the edit, and for the mouse at most once per 400 ms while a button is held and
// once at the release. A held button repeats its step as the toolkit's spin does. Its
// timers come from the control clock. User-interface thread only.

#include <memory>

#include <wx/weakref.h>

#include "controls/ControlClock.h"
#include "controls/NumEdit.h"
#include "controls/SkinControl.h"
#include "controls/logic/SpinState.h"

class CNumSpin : public CSkinControl {
public:
    // Time from a press to the first repeated step, and between repeated steps.
    static constexpr int FIRST_REPEAT_MS = 500;
    static constexpr int REPEAT_MS = 100;

    CNumSpin(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxSize(12, 20));
    ~CNumSpin() override;

    // The edit the spin steps; returns the previous one. The arrow keys in the edit step
    // it too.
    virtual CNumEdit* SetBuddy(CNumEdit* edit);
    virtual CNumEdit* GetBuddy() const { return m_pBuddy.get(); }
    virtual void GetRange32(int& min, int& max) const;
    // Stores the range and gives it to the edit, whose value becomes min; the spin walks
    // by the kind the edit has now.
    virtual void SetRange(int min, int max);
    // The edit's value, after reading any typed text.
    virtual int GetPos();
    // Shows step in the edit when min <= step <= max; otherwise a message box names the
    // edit ("5201:Data err") and nothing changes.
    virtual void SetPos(int step);
    // Whether the edit holds typing not read yet.
    virtual int IsModified() const;

    void Render(wxDC& dc) override;

private:
    enum class Half { None, Up, Down };

    void Step(int delta);
    void Notify();
    Half HalfAt(const wxPoint& point) const;
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnBuddyKey(wxKeyEvent& event);
    void OnRepeat();
    void OnNotifyTick();
    void EndHold();

    wxWeakRef<CNumEdit> m_pBuddy;  // borrowed; clears itself when the edit goes first
    SpinState m_state;
    Half m_pressed = Half::None;
    Half m_hover = Half::None;
    std::unique_ptr<IControlTimer> m_pRepeatTimer;  // the button's own repeat
    std::unique_ptr<IControlTimer> m_pNotifyTimer;  // notifications of a held button
    bool m_bFirstRepeat = true;
};
