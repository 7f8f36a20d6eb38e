/*
 * A gain change runs from the control that raised it to its twin on the strip, then into the
 * output record, and last to the strips of the linked outputs. Those strips read the gain from
 * their own records, so the record must be written before ShowLinkedGains runs. Mute and polarity
 * flip what the record holds and show the result, without asking the button. The refresh methods
 * only carry values from the records to the controls.
 */
#include "editing/ChannelStrips.h"

#include "controls/BitmapSlider.h"
#include "controls/ControlEvents.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "editing/FormControls.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "res/FormIds.h"

namespace {

// Event id ranges in wxWidgets include both ends, so the last offset is one less than the count.
constexpr int LAST = OUTPUT_COUNT - 1;

bool IsGainSlider(int id)
{
    return id >= ID_GAIN_SLIDER_FIRST && id <= ID_GAIN_SLIDER_FIRST + LAST;
}

}  // namespace

CChannelStrips::CChannelStrips(CFormControls& controls, CKTV_Data& data) : m_Controls(controls), m_Data(data) {}

void CChannelStrips::Bind(wxWindow& form)
{
    // The handlers capture this, so the strips must live as long as the form can deliver events.
    // An id minus the first id of its row is the output index: the third mute button gives 2.
    form.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { ToggleChannelMute(event.GetId() - ID_MUTE_FIRST); },
        ID_MUTE_FIRST, ID_MUTE_FIRST + LAST);
    form.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { ToggleChannelPhase(event.GetId() - ID_POLARITY_FIRST); },
        ID_POLARITY_FIRST, ID_POLARITY_FIRST + LAST);
    // Typing into the edit and stepping its spin take the same path.
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& event) { OnChannelGain(event.GetId() - ID_GAIN_EDIT_FIRST); },
        ID_GAIN_EDIT_FIRST, ID_GAIN_EDIT_FIRST + LAST);
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& event) { OnChannelGain(event.GetId() - ID_GAIN_SPIN_FIRST); },
        ID_GAIN_SPIN_FIRST, ID_GAIN_SPIN_FIRST + LAST);
    form.Bind(
        EVT_SLIDER_MOVING, [this](CControlEvent& event) { OnSliderMoving(event.GetId()); }, ID_GAIN_SLIDER_FIRST,
        ID_GAIN_SLIDER_FIRST + LAST);
    form.Bind(
        EVT_SLIDER_MOVED, [this](CControlEvent& event) { OnSliderChanged(event.GetId()); }, ID_GAIN_SLIDER_FIRST,
        ID_GAIN_SLIDER_FIRST + LAST);
}

CKTV_OutData& CChannelStrips::Output(int ch)
{
    return *m_Data.GetOutput(ch);
}

void CChannelStrips::ToggleChannelMute(int ch)
{
    CKTV_OutData& output = Output(ch);
    // The button carries the on state, not the muted one: an output that is on goes to 0, and its
    // button to state 0 with it.
    const std::uint8_t on = output.GetOn() ? 0 : 1;
    output.SetOn(on);
    m_Controls.Get<CXPButton>(ID_MUTE_FIRST + ch).SetState(on);
}

void CChannelStrips::ToggleChannelPhase(int ch)
{
    CKTV_OutData& output = Output(ch);
    const std::uint8_t inverted = output.GetPolarity() ? 0 : 1;
    output.SetPolarity(inverted);
    m_Controls.Get<CXPButton>(ID_POLARITY_FIRST + ch).SetState(inverted);
}

void CChannelStrips::OnChannelGain(int ch)
{
    // The spin is read for both events, also when the edit raised the change, because the spin is
    // what holds the range.
    const int value = m_Controls.Get<CNumSpin>(ID_GAIN_SPIN_FIRST + ch).GetPos();
    m_Controls.Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST + ch).SetPos(value);
    SetGain(ch, value);
}

void CChannelStrips::SetGainFromSlider(int ch)
{
    const int value = m_Controls.Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST + ch).GetPos();
    m_Controls.Get<CNumSpin>(ID_GAIN_SPIN_FIRST + ch).SetPos(value);
    SetGain(ch, value);
}

// Marks the gain group for sending also when the value is the one the output has: a click
// into the edit, Enter, or a slider let go where it was sends the gain group again.
void CChannelStrips::SetGain(int ch, int value)
{
    // The cast keeps only the low 16 bits, so the value has to come from a control whose range is
    // within 0..65535; -1 would turn into 65535.
    Output(ch).SetGain(std::uint16_t(value));
    ShowLinkedGains(ch);
}

void CChannelStrips::ShowLinkedGains(int ch)
{
    // Output ch is skipped because its own spin and slider already agree. With groups 0, 0, 2 and
    // ch 0, only output 1 is shown again.
    for (int i = 0; i < OUTPUT_COUNT; ++i)
        if (i != ch && g_nLinkGroup[std::size_t(i)] == g_nLinkGroup[std::size_t(ch)])
            ShowGain(i, Output(i).GetGain());
}

void CChannelStrips::ShowGain(int ch, int value)
{
    m_Controls.Get<CNumSpin>(ID_GAIN_SPIN_FIRST + ch).SetPos(value);
    m_Controls.Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST + ch).SetPos(value);
}

void CChannelStrips::RefreshChannelStrip(int ch)
{
    CKTV_OutData& output = Output(ch);
    m_Controls.Get<CXPButton>(ID_POLARITY_FIRST + ch).SetState(output.GetPolarity());
    ShowGain(ch, output.GetGain());
}

void CChannelStrips::RefreshStrips()
{
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        m_Controls.Get<CXPButton>(ID_MUTE_FIRST + ch).SetState(Output(ch).GetOn());
        RefreshChannelStrip(ch);
    }
}

bool CChannelStrips::OnSliderMoving(int id)
{
    if (!IsGainSlider(id))
        return false;
    SetGainFromSlider(id - ID_GAIN_SLIDER_FIRST);
    return true;
}

bool CChannelStrips::OnSliderChanged(int id)
{
    if (!IsGainSlider(id))
        return false;
    // The gain is stored here as well as during the move, so the resting position counts even if
    // no moving event came before it.
    SetGainFromSlider(id - ID_GAIN_SLIDER_FIRST);
    m_Controls.Get<CNumEdit>(id - ID_GAIN_SLIDER_FIRST + ID_GAIN_EDIT_FIRST).SetFocus();
    return true;
}
