#include "editing/FormRefresh.h"

#include <array>
#include <cstdint>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/ComBoxBtn.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "editing/FormControls.h"
#include "editing/FormIds.h"
#include "editing/SpeakerRoles.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"

namespace {

// Rows of the input-source list: the largest byte it can show.
constexpr std::uint8_t LAST_INPUT_SOURCE = 5;
// Inputs the routing matrix shows per output.
constexpr int ROUTED_INPUTS = 6;

SystemBlock CopySystemBlock()
{
    CommLock lock(g_csComm);
    return g_SysBlock;
}

}  // namespace

void CFormRefresh::RefreshMasterSection()
{
    const SystemBlock sys = CopySystemBlock();
    m_Controls.Get<CXPButton>(ID_MASTER_MUTE).SetState(sys[SB_MASTER_MUTE]);
    const int volume = GetS16(sys.data() + SB_MASTER_VOLUME);
    m_Controls.Get<CNumSpin>(ID_MASTER_SPIN).SetPos(volume);
    m_Controls.Get<CBitmapSlider>(ID_MASTER_SLIDER).SetPos(volume);
    m_Controls.Get<CComBoxBtn>(ID_LEVEL_LIST).SetCurSel(sys[SB_LEVEL_INDEX]);
}

void CFormRefresh::RefreshChannelStrips(CKTV_Data& data)
{
    for (int k = 0; k < OUTPUT_COUNT; ++k) {
        const CKTV_OutData* out = data.GetOutput(k);
        m_Controls.Get<CXPButton>(ID_MUTE_FIRST + k).SetState(out->GetOn());
        m_Controls.Get<CXPButton>(ID_CURVE_FIRST + k).SetState(g_bCurveVisible[std::size_t(k)] ? 1 : 0);
        m_Controls.Get<CXPButton>(ID_POLARITY_FIRST + k).SetState(out->GetPolarity());
        m_Controls.Get<CNumSpin>(ID_GAIN_SPIN_FIRST + k).SetPos(out->GetGain());
        m_Controls.Get<CBitmapSlider>(ID_GAIN_SLIDER_FIRST + k).SetPos(out->GetGain());
    }
}

void CFormRefresh::RefreshSpeakerDelaySpins(CKTV_Data& data)
{
    for (int k = 0; k < OUTPUT_COUNT; ++k) {
        const std::uint8_t role = g_ChannelType[std::size_t(k)];
        if (!role)
            continue;
        if (const int spin = GetDelaySpinId(role))
            m_Controls.Get<CNumSpin>(spin).SetPos(data.GetOutput(k)->GetDelay());
    }
}

void CFormRefresh::RefreshInputSource()
{
    std::uint8_t source = 0;
    {
        CommLock lock(g_csComm);
        if (g_SysBlock[SB_INPUT_SOURCE] > LAST_INPUT_SOURCE)
            g_SysBlock[SB_INPUT_SOURCE] = LAST_INPUT_SOURCE;
        source = g_SysBlock[SB_INPUT_SOURCE];
    }
    m_Controls.Get<CComBoxBtn>(ID_INPUT_SOURCE).SetCurSel(source);
}

void CFormRefresh::RefreshRoutingMatrix(CKTV_Data& data)
{
    for (int o = 0; o < OUTPUT_COUNT; ++o) {
        const std::uint8_t* mix = data.GetOutput(o)->GetMix();
        for (int i = 0; i < ROUTED_INPUTS; ++i)
            m_Controls.Get<CXPButton>(RoutingButtonId(o, i)).SetState(mix[i] != 0 ? 1 : 0);
    }
}

void CFormRefresh::RefreshChannelTypeButtons()
{
    for (int i = 0; i < CHANNEL_TYPE_PLACES; ++i) {
        const std::uint8_t role = g_ChannelType[std::size_t(i)];
        const std::string name = role < g_ChannelTypeName.size() ? g_ChannelTypeName[role] : std::string();
        m_Controls.Get<CBitButton>(ID_TYPE_FIRST + i).SetLabel(wxString::FromUTF8(name));
    }
}

void CFormRefresh::RefreshExtraLevels()
{
    const SystemBlock sys = CopySystemBlock();
    for (int i = 0; i < EXTRA_LEVELS; ++i) {
        const int level = GetS16(sys.data() + SB_EXTRA_LEVELS + 2 * i);
        m_Controls.Get<CNumSpin>(ID_EXTRA_SPIN_FIRST + i).SetPos(level);
        m_Controls.Get<CBitmapSlider>(ID_EXTRA_SLIDER_FIRST + i).SetPos(level);
    }
}
