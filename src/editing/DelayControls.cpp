/*
 * Connects the delay edits, spins and unit buttons to the outputs' records. A change of unit
 * passes through SetDelayUnit, which alters only how delays are displayed. A change at a speaker
 * position is mapped through the outputs' roles to one output, stored by SetChannelDelay, and may
 * then switch the current channel; a hidden row's index is the output itself. The refresh runs the
 * other way, from records to spins. The unit and the roles live in globals, not in the object.
 */
#include "editing/DelayControls.h"

#include <array>
#include <optional>
#include <span>

#include "controls/BitButton.h"
#include "controls/ComBoxBtn.h"
#include "controls/ControlEvents.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "editing/DelayText.h"
#include "editing/DropListChoice.h"
#include "editing/FormControls.h"
#include "editing/SpeakerPositions.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

constexpr int DELAY_MAX = 960;  // 20 ms at 48 kHz
constexpr int LAST_POSITION = SPEAKER_POSITION_COUNT - 1;

// The visible and the hidden unit button of each unit, in DelayUnit order.
constexpr std::array<int, 3> UNIT_BUTTONS = {ID_UNIT_MS, ID_UNIT_CM, ID_UNIT_INCH};

// The hidden unit buttons' pictures: normal, hover, pressed.
constexpr std::array<int, 3> HIDDEN_UNIT_ON = {461, 462, 460};
// On and off swap the normal and pressed pictures: 461 is the normal look when on and the pressed
// look when off.
constexpr std::array<int, 3> HIDDEN_UNIT_OFF = {460, 462, 461};

bool IsDelayUnit(int u)
{
    return u == DELAY_UNIT_MS || u == DELAY_UNIT_CM || u == DELAY_UNIT_INCH;
}

// The roles of the eight outputs.
std::span<const std::uint8_t> OutputRoles()
{
    // A view of the global's first OUTPUT_COUNT entries, not a copy, so a changed role counts from
    // the next lookup.
    return {g_ChannelType.data(), std::size_t(OUTPUT_COUNT)};
}

}  // namespace

CDelayControls::CDelayControls(CFormControls& controls, CKTV_Data& data, std::function<void(int)> selectChannel)
    : m_Controls(controls),
      m_Data(data),
      m_SelectChannel(std::move(selectChannel))
{
}

void CDelayControls::Bind(wxWindow& form)
{
    // The inner lambda copies self and handler because it runs after Bind has returned; the form
    // reference is used only during Bind.
    const auto bindUnit = [&form](int id, void (CDelayControls::*handler)(), CDelayControls* self) {
        form.Bind(
            wxEVT_BUTTON, [self, handler](wxCommandEvent&) { (self->*handler)(); }, id);
    };
    bindUnit(ID_UNIT_MS, &CDelayControls::OnDelayUnitMs, this);
    bindUnit(ID_UNIT2_MS, &CDelayControls::OnDelayUnitMs, this);
    bindUnit(ID_UNIT_CM, &CDelayControls::OnDelayUnitCm, this);
    bindUnit(ID_UNIT2_CM, &CDelayControls::OnDelayUnitCm, this);
    bindUnit(ID_UNIT_INCH, &CDelayControls::OnDelayUnitInch, this);
    bindUnit(ID_UNIT2_INCH, &CDelayControls::OnDelayUnitInch, this);
    BindDropListChoice(form, ID_DELAY_UNIT_LIST, [this](int notifyId) { return OnDropListSelect(notifyId); });
    // Edits and spins have separate id ranges, but both reduce to the position k, 0 to
    // LAST_POSITION, so one handler serves them.
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& event) { OnSpeakerDelay(event.GetId() - ID_DELAY_EDIT_FIRST); },
        ID_DELAY_EDIT_FIRST, ID_DELAY_EDIT_FIRST + LAST_POSITION);
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& event) { OnSpeakerDelay(event.GetId() - ID_DELAY_SPIN_FIRST); },
        ID_DELAY_SPIN_FIRST, ID_DELAY_SPIN_FIRST + LAST_POSITION);
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& event) { OnDelayRow(event.GetId() - ID_DELAY_ROW_EDIT_FIRST); },
        ID_DELAY_ROW_EDIT_FIRST, ID_DELAY_ROW_EDIT_FIRST + DELAY_ROWS - 1);
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& event) { OnDelayRow(event.GetId() - ID_DELAY_ROW_SPIN_FIRST); },
        ID_DELAY_ROW_SPIN_FIRST, ID_DELAY_ROW_SPIN_FIRST + DELAY_ROWS - 1);
}

// ---- the unit --------------------------------------------------------------------------------------

void CDelayControls::SetDelayUnit(int u)
{
    // This also filters what OnDropListSelect passes in, since it hands over the list's row
    // unchecked.
    if (!IsDelayUnit(u))
        return;
    for (int unit = 0; unit < int(UNIT_BUTTONS.size()); ++unit)
        m_Controls.Get<CBitButton>(UNIT_BUTTONS[std::size_t(unit)]).SetCheck(unit == u ? 1 : 0);
    g_nDelayUnit = u;
    SetDelayUnitMsCheck(u == DELAY_UNIT_MS);
    SetDelayUnitCmCheck(u == DELAY_UNIT_CM);
    SetDelayUnitInchCheck(u == DELAY_UNIT_INCH);
    // The list knows milliseconds and centimetres only; with inches it keeps its row.
    m_Controls.Get<CComBoxBtn>(ID_DELAY_UNIT_LIST).SetCurSel(u);
    // The edits show their values again in the new unit; the records stay as they are.
    for (const SpeakerPosition& position : SpeakerPositions())
        m_Controls.Get<CNumEdit>(position.edit).SetKind(u);
    for (int k = 0; k < DELAY_ROWS; ++k)
        m_Controls.Get<CNumEdit>(ID_DELAY_ROW_EDIT_FIRST + k).SetKind(u);
}

void CDelayControls::OnDelayUnitMs()
{
    SetDelayUnit(DELAY_UNIT_MS);
}

void CDelayControls::OnDelayUnitCm()
{
    SetDelayUnit(DELAY_UNIT_CM);
}

void CDelayControls::OnDelayUnitInch()
{
    SetDelayUnit(DELAY_UNIT_INCH);
}

bool CDelayControls::OnDropListSelect(int notifyId)
{
    // False makes BindDropListChoice skip the event, which lets the owner's other handlers see it.
    if (notifyId != NOTIFY_DELAY_UNIT)
        return false;
    // The row number is taken as the unit, so the list's rows must stay in DelayUnit order: row 1
    // selects centimetres.
    SetDelayUnit(m_Controls.Get<CComBoxBtn>(ID_DELAY_UNIT_LIST).GetCurSel());
    return true;
}

void CDelayControls::SetHiddenUnitLook(int id, bool& flag, bool on)
{
    flag = on;
    const std::array<int, 3>& look = on ? HIDDEN_UNIT_ON : HIDDEN_UNIT_OFF;
    m_Controls.Get<CBitButton>(id).SetBitmaps(look[0], look[1], look[2]);
}

void CDelayControls::SetDelayUnitMsCheck(bool on)
{
    SetHiddenUnitLook(ID_UNIT2_MS, m_bMsCheck, on);
}

void CDelayControls::SetDelayUnitCmCheck(bool on)
{
    SetHiddenUnitLook(ID_UNIT2_CM, m_bCmCheck, on);
}

void CDelayControls::SetDelayUnitInchCheck(bool on)
{
    SetHiddenUnitLook(ID_UNIT2_INCH, m_bInchCheck, on);
}

// ---- texts -------------------------------------------------------------------------------------------

std::string CDelayControls::FormatDelay(int samples)
{
    return FormatDelayText(samples, g_nDelayUnit, g_bChinese);
}

std::string CDelayControls::FormatDelayMs(int samples)
{
    return FormatDelayMsText(samples, g_bChinese);
}

std::string CDelayControls::FormatDelayCm(int samples)
{
    return FormatDelayCmText(samples, g_bChinese);
}

std::string CDelayControls::FormatDelayInch(int samples)
{
    return FormatDelayInchText(samples, g_bChinese);
}

// ---- the car picture ----------------------------------------------------------------------------------

void CDelayControls::ShowSpeakerDelayControls()
{
    // Collected first and applied afterwards, because outputs may share a position: showing and
    // hiding per output could hide one that an earlier output needs. Roles without a position are
    // passed over.
    std::array<bool, SPEAKER_POSITION_COUNT> shown{};
    for (const std::uint8_t role : OutputRoles()) {
        if (const std::optional<int> k = SpeakerPositionOfRole(role))
            shown[std::size_t(*k)] = true;
    }
    for (int k = 0; k < SPEAKER_POSITION_COUNT; ++k) {
        const SpeakerPosition& position = SpeakerPositions()[std::size_t(k)];
        m_Controls.Find(position.picture)->Show(shown[std::size_t(k)]);
        m_Controls.Find(position.edit)->Show(shown[std::size_t(k)]);
    }
}

void CDelayControls::RefreshSpeakerDelaySpins()
{
    for (int k = 0; k < SPEAKER_POSITION_COUNT; ++k) {
        const std::optional<int> ch = FindOutputAtPosition(k, OutputRoles());
        if (!ch)
            continue;
        const int delay = m_Data.GetOutput(*ch)->GetDelay();
        // A record above 960 samples leaves the spin at its previous value.
        if (delay <= DELAY_MAX)
            m_Controls.Get<CNumSpin>(SpeakerPositions()[std::size_t(k)].spin).SetPos(delay);
    }
}

void CDelayControls::OnSpeakerDelay(int k)
{
    const std::optional<int> ch = FindOutputAtPosition(k, OutputRoles());
    if (!ch)
        return;
    // Read from the spin whichever control sent the change; the edit's own value is not consulted.
    const int value = m_Controls.Get<CNumSpin>(SpeakerPositions()[std::size_t(k)].spin).GetPos();
    // Stored before the channel switch, so that the selection callback already finds the new delay
    // in the record.
    SetChannelDelay(value, *ch);
    // Editing a speaker's delay makes its output the current channel.
    if (*ch != g_nCurChannel && m_SelectChannel)
        m_SelectChannel(*ch);
}

void CDelayControls::SetChannelDelay(int samples, int ch)
{
    CKTV_OutData& output = *m_Data.GetOutput(ch);
    if (output.GetDelay() == samples)
        return;
    // The position's edit shows this output only when it is the one the position edits.
    const std::optional<int> k = SpeakerPositionOfRole(g_ChannelType[std::size_t(ch)]);
    // An empty lookup compares unequal to ch. If outputs 2 and 5 share a position that edits 2, a
    // change to 5 is stored but leaves the spin alone.
    if (k && FindOutputAtPosition(*k, OutputRoles()) == ch)
        m_Controls.Get<CNumSpin>(SpeakerPositions()[std::size_t(*k)].spin).SetPos(samples);
    // The cast keeps 16 bits, so samples must be within 0 to 65535 to arrive unchanged.
    output.SetDelay(std::uint16_t(samples));
}

// ---- hidden rows ---------------------------------------------------------------------------------------

void CDelayControls::OnDelayRow(int k)
{
    CNumEdit& edit = m_Controls.Get<CNumEdit>(ID_DELAY_ROW_EDIT_FIRST + k);
    const int value = edit.GetValue();
    // Here the row's edit is the source, and k is used directly as the output number, so the rows
    // cover outputs 0 to DELAY_ROWS - 1.
    if (value == m_Data.GetOutput(k)->GetDelay())
        return;
    SetOutputDelay(k, value);
    edit.SetValue(value);
}

void CDelayControls::SetOutputDelay(int ch, int samples)
{
    // Writes the record only: the equality test is left to the caller, and no control is updated.
    m_Data.GetOutput(ch)->SetDelay(std::uint16_t(samples));
}
