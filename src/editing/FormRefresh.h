#pragma once
// Pieces of the main form's full refresh: the curve buttons, the routing matrix and the
// role buttons, each reloaded from the records and the system block (the strips, the
// master section and the delays refresh themselves). A refresh only shows: it calls no
// record setter and marks nothing for sending. User-interface thread only.

class CFormControls;
class CKTV_Data;

class CFormRefresh {
public:
    explicit CFormRefresh(const CFormControls& controls) : m_Controls(controls) {}

    // Each output's curve button from g_bCurveVisible.
    void RefreshCurveButtons();
    // Routing button of output o and input i on while that mix level is not 0.
    void RefreshRoutingMatrix(CKTV_Data& data);
    // The role buttons' captions: the names of the channels' roles.
    void RefreshChannelTypeButtons();

private:
    const CFormControls& m_Controls;
};
