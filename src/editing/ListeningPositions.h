#pragma once
// The listening positions on the main form: the four position buttons (state 1 = the
// current position), the position's name and the six delay labels of its channels, and
// the twelve step buttons that step those stored delays while held. The form keeps all
// of them hidden; the delay manager selects positions through the view, and a change of
// language or delay unit shows the labels again. Selecting a position queues the
// auxiliary system item; stepping a delay sends nothing and changes no record.
// User-interface thread only.

class CFormControls;
class IViewQueue;
class wxWindow;

class CListeningPositions {
public:
    CListeningPositions(const CFormControls& controls, IViewQueue& queue) : m_Controls(controls), m_Queue(queue) {}

    // The step buttons' repeat notifications on the form reach OnRepeatButton.
    void Bind(wxWindow& form);

    // p 0..3 becomes current, also when it already is; another value changes nothing.
    void SelectListeningPosition(int p);
    // The name of p in the current language; for p above 3 the text stays.
    void ShowListeningPositionName(int p);
    // The six labels of the current position in the current unit and language.
    void RefreshSeatDelayLabels();
    // Delay i (0..5) of the current position one step up or down, by the held button's
    // repeat count.
    void StepSeatDelayUp(int i);
    void StepSeatDelayDown(int i);
    // 8914..8919 step up, 8920..8925 step down; other ids do nothing.
    void OnRepeatButton(int id);

private:
    void StepSeatDelay(int i, bool up);
    void ShowSeatDelayLabel(int i, int samples);

    const CFormControls& m_Controls;
    IViewQueue& m_Queue;
};
