#include "editing/MasterSection.h"

#include "controls/BitmapSlider.h"
#include "controls/ComBoxBtn.h"
#include "controls/ControlEvents.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "editing/DropListChoice.h"
#include "editing/FormControls.h"
#include "editing/MasterStatus.h"
#include "editing/ViewQueue.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

constexpr int EXTRA_LEVEL_MAX = 400;
constexpr int LAST_EXTRA = EXTRA_LEVEL_COUNT - 1;

int ExtraLevelOffset(int i)
{
    return SB_EXTRA_LEVELS + 2 * i;
}

}  // namespace

CMasterSection::CMasterSection(CFormControls& controls, IViewQueue& queue) : m_Controls(controls), m_Queue(queue) {}

void CMasterSection::Bind(wxWindow& form)
{
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent&) { OnMasterVolumeEdit(); }, ID_MASTER_EDIT, ID_MASTER_SPIN);
    form.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnMasterMuteButton(); }, ID_MASTER_MUTE);
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& event) { OnExtraLevelEdit(event.GetId() - ID_EXTRA_EDIT_FIRST); },
        ID_EXTRA_EDIT_FIRST, ID_EXTRA_EDIT_FIRST + LAST_EXTRA);
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& event) { OnExtraLevelEdit(event.GetId() - ID_EXTRA_SPIN_FIRST); },
        ID_EXTRA_SPIN_FIRST, ID_EXTRA_SPIN_FIRST + LAST_EXTRA);
    form.Bind(
        EVT_SLIDER_MOVING, [this](CControlEvent& event) { OnSliderMoving(event.GetId()); }, ID_MASTER_SLIDER);
    form.Bind(
        EVT_SLIDER_MOVED, [this](CControlEvent& event) { OnSliderChanged(event.GetId()); }, ID_MASTER_SLIDER);
    form.Bind(
        EVT_SLIDER_MOVING, [this](CControlEvent& event) { OnSliderMoving(event.GetId()); }, ID_EXTRA_SLIDER_FIRST,
        ID_EXTRA_SLIDER_FIRST + LAST_EXTRA);
    form.Bind(
        EVT_SLIDER_MOVED, [this](CControlEvent& event) { OnSliderChanged(event.GetId()); }, ID_EXTRA_SLIDER_FIRST,
        ID_EXTRA_SLIDER_FIRST + LAST_EXTRA);
    for (const int list : {ID_INPUT_SOURCE, ID_LEVEL_LIST})
        BindDropListChoice(form, list, [this](int notifyId) { return OnDropListSelect(notifyId); });
}

// ---- master volume and mute -------------------------------------------------------------------

bool CMasterSection::StoreMasterVolume(int volume)
{
    CommLock lock(g_csComm);
    if (GetS16(g_SysBlock.data() + SB_MASTER_VOLUME) == volume)
        return false;
    SetU16(g_SysBlock.data() + SB_MASTER_VOLUME, std::uint16_t(volume));
    // The button is about to show sound on: the block that goes out says so too.
    g_SysBlock[SB_MASTER_MUTE] = MASTER_SOUND_ON;
    return true;
}

void CMasterSection::OnMasterVolumeEdit()
{
    const int volume = m_Controls.Get<CNumSpin>(ID_MASTER_SPIN).GetPos();
    m_Controls.Get<CBitmapSlider>(ID_MASTER_SLIDER).SetPos(volume);
    if (!StoreMasterVolume(volume))
        return;
    m_Controls.Get<CXPButton>(ID_MASTER_MUTE).SetState(MASTER_SOUND_ON);
    m_Queue.SendCommand(SYS_MASTER, 0);
}

void CMasterSection::OnMasterVolumeSlider(bool bSettled)
{
    const int volume = m_Controls.Get<CBitmapSlider>(ID_MASTER_SLIDER).GetPos();
    m_Controls.Get<CNumSpin>(ID_MASTER_SPIN).SetPos(volume);
    if (StoreMasterVolume(volume)) {
        m_Controls.Get<CXPButton>(ID_MASTER_MUTE).SetState(MASTER_SOUND_ON);
        // A drag moves the volume many times a second: the poll sends the latest value.
        CKTV_Data::MarkMasterDirty();
    }
    if (bSettled)
        m_Controls.Get<CNumEdit>(ID_MASTER_EDIT).SetFocus();
}

void CMasterSection::OnMasterMuteButton()
{
    CXPButton& button = m_Controls.Get<CXPButton>(ID_MASTER_MUTE);
    const int state = button.GetState() ? MASTER_MUTED : MASTER_SOUND_ON;
    button.SetState(unsigned(state));
    {
        CommLock lock(g_csComm);
        g_SysBlock[SB_MASTER_MUTE] = std::uint8_t(state);
    }
    m_Queue.SendCommand(SYS_MASTER, 0);
}

// ---- the lists ------------------------------------------------------------------------------------

bool CMasterSection::OnDropListSelect(int notifyId)
{
    int list = 0, offset = 0;
    if (notifyId == NOTIFY_INPUT_SOURCE) {
        list = ID_INPUT_SOURCE;
        offset = SB_INPUT_SOURCE;
    } else if (notifyId == NOTIFY_LEVEL) {
        list = ID_LEVEL_LIST;
        offset = SB_LEVEL_INDEX;
    } else {
        return false;
    }
    const int index = m_Controls.Get<CComBoxBtn>(list).GetCurSel();
    if (index < 0)
        return true;
    // Every choice sends the block, the same one again included: choosing is how an
    // installer puts the processor back on the source the form shows.
    {
        CommLock lock(g_csComm);
        g_SysBlock[std::size_t(offset)] = std::uint8_t(index);
    }
    m_Queue.SendCommand(SYS_MASTER, 0);
    return true;
}

// ---- extra levels ---------------------------------------------------------------------------------

void CMasterSection::StoreExtraLevel(int i, int value)
{
    {
        CommLock lock(g_csComm);
        std::uint8_t* level = g_SysBlock.data() + ExtraLevelOffset(i);
        if (GetS16(level) == value)
            return;
        SetU16(level, std::uint16_t(value));
    }
    CKTV_Data::MarkExtraLevelDirty();
}

void CMasterSection::OnExtraLevelEdit(int i)
{
    const int value = m_Controls.Get<CNumSpin>(ID_EXTRA_SPIN_FIRST + i).GetPos();
    m_Controls.Get<CBitmapSlider>(ID_EXTRA_SLIDER_FIRST + i).SetPos(value);
    StoreExtraLevel(i, value);
}

void CMasterSection::SetExtraLevelFromSlider(int i)
{
    const int value = m_Controls.Get<CBitmapSlider>(ID_EXTRA_SLIDER_FIRST + i).GetPos();
    m_Controls.Get<CNumSpin>(ID_EXTRA_SPIN_FIRST + i).SetPos(value);
    StoreExtraLevel(i, value);
}

bool CMasterSection::OnSliderMoving(int id)
{
    if (id == ID_MASTER_SLIDER) {
        OnMasterVolumeSlider(false);
        return true;
    }
    if (id < ID_EXTRA_SLIDER_FIRST || id > ID_EXTRA_SLIDER_FIRST + LAST_EXTRA)
        return false;
    SetExtraLevelFromSlider(id - ID_EXTRA_SLIDER_FIRST);
    // The extra levels hand the focus to their edit whether moving or settled.
    m_Controls.Get<CNumEdit>(id - ID_EXTRA_SLIDER_FIRST + ID_EXTRA_EDIT_FIRST).SetFocus();
    return true;
}

bool CMasterSection::OnSliderChanged(int id)
{
    if (id == ID_MASTER_SLIDER) {
        OnMasterVolumeSlider(true);
        return true;
    }
    return OnSliderMoving(id);
}

// ---- the processor's own changes -------------------------------------------------------------------
// The reply parser compares the processor's status with these copies on the
// communication thread, so they change only with g_csComm held.

void CMasterSection::OnDeviceMasterVolume(WPARAM_T volume)
{
    if (!IsShowableMasterVolume(volume))
        return;
    {
        CommLock lock(g_csComm);
        SetU16(g_SysBlock.data() + SB_MASTER_VOLUME, std::uint16_t(volume));
    }
    ShowMasterVolume(int(volume));
}

void CMasterSection::OnDeviceMasterMute(WPARAM_T state)
{
    if (!IsShowableMasterMute(state))
        return;
    {
        CommLock lock(g_csComm);
        g_SysBlock[SB_MASTER_MUTE] = std::uint8_t(state);
    }
    m_Controls.Get<CXPButton>(ID_MASTER_MUTE).SetState(unsigned(state));
}

void CMasterSection::OnDeviceInputSource(WPARAM_T source)
{
    {
        CommLock lock(g_csComm);
        // The reply parser reports one difference a poll, the source first: its copy takes
        // what the processor said even when no row shows it, or the same source would be
        // reported on every poll and the processor's volume and mute changes never.
        g_InputSource = std::uint8_t(source);
        if (!IsShowableInputSource(source))
            return;
        g_SysBlock[SB_INPUT_SOURCE] = g_InputSource;
    }
    m_Controls.Get<CComBoxBtn>(ID_INPUT_SOURCE).SetCurSel(int(source));
}

// ---- refresh -----------------------------------------------------------------------------------------

void CMasterSection::ShowMasterVolume(int volume)
{
    m_Controls.Get<CNumSpin>(ID_MASTER_SPIN).SetPos(volume);
    m_Controls.Get<CBitmapSlider>(ID_MASTER_SLIDER).SetPos(volume);
}

SystemBlock CMasterSection::TakeSystemBlock()
{
    // One copy under the lock: the communication thread holds it for a whole
    // transaction, so every extra wait for it would slow the refresh down.
    CommLock lock(g_csComm);
    if (g_SysBlock[SB_INPUT_SOURCE] >= INPUT_SOURCE_COUNT)
        g_SysBlock[SB_INPUT_SOURCE] = INPUT_SOURCE_COUNT - 1;
    return g_SysBlock;
}

void CMasterSection::RefreshMaster()
{
    const SystemBlock sys = TakeSystemBlock();
    ShowMaster(sys);
    ShowExtraLevels(sys);
}

void CMasterSection::RefreshExtraLevels()
{
    ShowExtraLevels(TakeSystemBlock());
}

void CMasterSection::ShowMaster(const SystemBlock& sys)
{
    m_Controls.Get<CXPButton>(ID_MASTER_MUTE).SetState(sys[SB_MASTER_MUTE]);
    // A volume the slider cannot show leaves the controls as they are, without a message.
    const int volume = GetS16(sys.data() + SB_MASTER_VOLUME);
    if (IsShowableMasterVolume(WPARAM_T(volume)))
        ShowMasterVolume(volume);
    m_Controls.Get<CComBoxBtn>(ID_LEVEL_LIST).SetCurSel(sys[SB_LEVEL_INDEX]);
    m_Controls.Get<CComBoxBtn>(ID_INPUT_SOURCE).SetCurSel(sys[SB_INPUT_SOURCE]);
}

void CMasterSection::ShowExtraLevels(const SystemBlock& sys)
{
    for (int i = 0; i < EXTRA_LEVEL_COUNT; ++i) {
        const int value = GetS16(sys.data() + ExtraLevelOffset(i));
        if (value < 0 || value > EXTRA_LEVEL_MAX)
            continue;
        m_Controls.Get<CNumSpin>(ID_EXTRA_SPIN_FIRST + i).SetPos(value);
        m_Controls.Get<CBitmapSlider>(ID_EXTRA_SLIDER_FIRST + i).SetPos(value);
    }
}
