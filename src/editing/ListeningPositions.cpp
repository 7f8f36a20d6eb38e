/*
 * Switches the form between listening positions and steps the seat delays of the current one. The
 * position and its delays are kept outside this class and read again for each action, so the
 * labels follow the store. Arrow buttons arrive through Bind's handler, which leads to
 * StepSeatDelay.
 */
#include "editing/ListeningPositions.h"

#include <wx/window.h>

#include "controls/ControlEvents.h"
#include "controls/FontStatic.h"
#include "controls/XPButton.h"
#include "editing/DelayControls.h"
#include "editing/FormControls.h"
#include "editing/SeatDelays.h"
#include "editing/ViewQueue.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

void CListeningPositions::Bind(wxWindow& form)
{
    // One handler covers the ids from the first up arrow to the last down arrow; OnRepeatButton
    // tells them apart and ignores an id that lies in neither group.
    form.Bind(
        EVT_XPBUTTON_REPEAT, [this](CControlEvent& e) { OnRepeatButton(int(e.GetWParam())); }, ID_SEAT_UP_FIRST,
        ID_SEAT_DOWN_FIRST + SEAT_DELAYS - 1);
}

void CListeningPositions::SelectListeningPosition(int p)
{
    if (p < 0 || p > LAST_LISTENING_POSITION)
        return;
    // This must come before the new position is stored: afterwards the current position is p, and
    // the old button would stay lit. Choosing the same position again switches its button off here
    // and on again at the end.
    m_Controls.Get<CXPButton>(ID_POSITION_FIRST + CurrentListeningPosition()).SetState(0);
    StoreListeningPosition(p);
    // The auxiliary block does not carry the position, which stays on the computer.
    m_Queue.SendCommand(SYS_AUX, 0);
    for (int i = 0; i < SEAT_DELAYS; ++i)
        ShowSeatDelayLabel(i, SeatDelay(p, i));
    m_Controls.Get<CXPButton>(ID_POSITION_FIRST + p).SetState(1);
    ShowListeningPositionName(p);
}

void CListeningPositions::ShowListeningPositionName(int p)
{
    // A position without a name leaves the label's previous text in place.
    const std::string name = ListeningPositionName(p, g_bChinese != 0);
    if (!name.empty())
        m_Controls.Get<CFontStatic>(ID_SEAT_NAME).SetText(wxString::FromUTF8(name));
}

void CListeningPositions::RefreshSeatDelayLabels()
{
    const int p = CurrentListeningPosition();
    for (int i = 0; i < SEAT_DELAYS; ++i)
        ShowSeatDelayLabel(i, SeatDelay(p, i));
}

void CListeningPositions::StepSeatDelayUp(int i)
{
    StepSeatDelay(i, true);
}

void CListeningPositions::StepSeatDelayDown(int i)
{
    StepSeatDelay(i, false);
}

void CListeningPositions::OnRepeatButton(int id)
{
    if (id >= ID_SEAT_UP_FIRST && id < ID_SEAT_UP_FIRST + SEAT_DELAYS)
        StepSeatDelayUp(id - ID_SEAT_UP_FIRST);
    else if (id >= ID_SEAT_DOWN_FIRST && id < ID_SEAT_DOWN_FIRST + SEAT_DELAYS)
        StepSeatDelayDown(id - ID_SEAT_DOWN_FIRST);
}

void CListeningPositions::StepSeatDelay(int i, bool up)
{
    if (i < 0 || i >= SEAT_DELAYS)
        return;
    const int button = (up ? ID_SEAT_UP_FIRST : ID_SEAT_DOWN_FIRST) + i;
    const int p = CurrentListeningPosition();
    const int samples = SeatDelay(p, i);
    // The button's repeat count goes into the step, so holding an arrow can change the delay
    // differently from a single click.
    const int stepped = SteppedSeatDelay(samples, m_Controls.Get<CXPButton>(button).GetRepeatCount(), up);
    // A step that changes nothing neither stores the value nor redraws the label.
    if (stepped == samples)
        return;
    StoreSeatDelay(p, i, stepped);
    ShowSeatDelayLabel(i, stepped);
}

void CListeningPositions::ShowSeatDelayLabel(int i, int samples)
{
    // Uses the delay controls' own formatting, so a seat delay reads like the speaker delays.
    m_Controls.Get<CFontStatic>(ID_SEAT_LABEL_FIRST + i)
        .SetText(wxString::FromUTF8(CDelayControls::FormatDelay(samples)));
}
