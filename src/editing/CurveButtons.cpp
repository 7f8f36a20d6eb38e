/*
 * Turns clicks on two id ranges of buttons into changes of the curve display and the input mix. A
 * curve click flips a shared visibility flag and redraws the graph; a routing click flips the
 * button, stores the matching level and then reloads the mixer if a callback is set. The current
 * channel is held by reference, so a click sees its latest value.
 */
#include "editing/CurveButtons.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <wx/event.h>
#include <wx/window.h>

#include "controls/XPButton.h"
#include "editing/FStatic.h"
#include "editing/FormControls.h"
#include "editing/MixLevels.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "res/FormIds.h"

namespace {

constexpr std::uint8_t ROUTED_LEVEL = 100;
}  // namespace

CCurveButtons::CCurveButtons(const CFormControls& controls, CKTV_Data& data, const int& currentChannel,
                             GraphRedrawFn redrawGraph)
    : m_Controls(controls),
      m_Data(data),
      m_nCurChannel(currentChannel),
      m_RedrawGraph(std::move(redrawGraph))
{
}

void CCurveButtons::Bind(wxWindow& form)
{
    form.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& e) { ToggleCurveVisible(e.GetId() - ID_CURVE_FIRST); }, ID_CURVE_FIRST,
        ID_CURVE_FIRST + CURVE_BUTTONS - 1);
    form.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& e) { OnRoutingButton(e.GetId()); }, ID_ROUTING_FIRST,
        RoutingButtonId(ROUTING_PLACES - 1, ROUTING_PLACES - 1));
}

void CCurveButtons::ToggleCurveVisible(int ch)
{
    if (ch < 0 || ch >= CURVE_VISIBLE_PLACES || ch == m_nCurChannel)
        return;
    int& visible = g_bCurveVisible[std::size_t(ch)];
    visible = !visible;
    m_Controls.Get<CXPButton>(ID_CURVE_FIRST + ch).SetState(visible ? 1 : 0);
    m_RedrawGraph(EQ_NODE_NONE);
}

void CCurveButtons::OnRoutingButton(int id)
{
    const int n = id - ID_ROUTING_FIRST;
    const int output = n / ROUTING_PLACES, input = n % ROUTING_PLACES;
    // The sign is tested on n, because -1 / 12 is 0 in C++ and would pass as output 0. Id 7015
    // gives n 14, so output 1, input 2.
    CKTV_OutData* record = n >= 0 ? m_Data.GetOutput(output) : nullptr;
    if (!record)
        return;
    auto& button = m_Controls.Get<CXPButton>(id);
    button.SetState(button.GetState() ? 0 : 1);
    StoreMixLevel(*record, input, button.GetState() ? ROUTED_LEVEL : 0, ROUTING_FIRST_MIX2_INPUT);
    if (m_ReloadMixer)
        m_ReloadMixer();
}
