/*
 * Copies stored flags, mix levels and channel roles into the look of buttons that already exist on
 * the form. Each method reloads its group of buttons from the model, so it needs no record of what
 * changed and keeps no state between calls.
 */
#include "editing/FormRefresh.h"

#include <array>
#include <cstdint>

#include "controls/BitButton.h"
#include "controls/XPButton.h"
#include "editing/FormControls.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

// Inputs the routing matrix shows per output.
constexpr int ROUTED_INPUTS = 6;

}  // namespace

void CFormRefresh::RefreshCurveButtons()
{
    for (int k = 0; k < OUTPUT_COUNT; ++k)
        m_Controls.Get<CXPButton>(ID_CURVE_FIRST + k).SetState(g_bCurveVisible[std::size_t(k)] ? 1 : 0);
}

void CFormRefresh::RefreshRoutingMatrix(CKTV_Data& data)
{
    for (int o = 0; o < OUTPUT_COUNT; ++o) {
        // The levels lie in input order, so mix[i] belongs to the button of input i, and a level
        // of 1 already shows as on.
        const std::uint8_t* mix = data.GetOutput(o)->GetMix();
        for (int i = 0; i < ROUTED_INPUTS; ++i)
            m_Controls.Get<CXPButton>(RoutingButtonId(o, i)).SetState(mix[i] != 0 ? 1 : 0);
    }
}

void CFormRefresh::RefreshChannelTypeButtons()
{
    for (int i = 0; i < CHANNEL_TYPE_PLACES; ++i) {
        const std::uint8_t role = g_ChannelType[std::size_t(i)];
        // A role past the end of the name table gives an empty caption instead of a read outside
        // the table.
        const std::string name = role < g_ChannelTypeName.size() ? g_ChannelTypeName[role] : std::string();
        m_Controls.Get<CBitButton>(ID_TYPE_FIRST + i).SetLabel(wxString::FromUTF8(name));
    }
}
