#pragma once
// Two rows of toggle buttons of the main form. The "Line" buttons (2103 + output) choose
// which other outputs' response curves the graph draws behind the shown output's; the
// shown output's curve is always drawn, so its own button changes nothing. The routing
// buttons (7001 + 12 x output + input), which the form keeps hidden, switch one input of
// one output fully on (100) or off (0) in the output's input mix.
// User-interface thread only.

#include <functional>
#include <utility>

#include "editing/GraphRedraw.h"

class CFormControls;
class CKTV_Data;
class wxWindow;

class CCurveButtons {
public:
    // currentChannel: the channel the form's buttons show as current (the view's).
    CCurveButtons(const CFormControls& controls, CKTV_Data& data, const int& currentChannel, GraphRedrawFn redrawGraph);

    // The buttons' clicks on the form reach the handlers below.
    void Bind(wxWindow& form);

    // ch 0..11: the curve of output ch shown or hidden, unless it is the current output.
    void ToggleCurveVisible(int ch);
    // id 7001..7144; buttons of outputs 8..11 have no output and do nothing. An open
    // mixer panel then shows the new level (reloadMixer).
    void OnRoutingButton(int id);
    void SetMixerReload(std::function<void()> reloadMixer) { m_ReloadMixer = std::move(reloadMixer); }

private:
    const CFormControls& m_Controls;
    CKTV_Data& m_Data;
    const int& m_nCurChannel;
    GraphRedrawFn m_RedrawGraph;
    std::function<void()> m_ReloadMixer;
};
