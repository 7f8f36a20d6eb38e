#pragma once
// The pieces of the main form's full refresh: the master section, each output's strip,
// the speaker delays, the input source, the routing matrix, the role buttons and the
// extra levels, each reloaded from the records and the system block. A refresh only
// shows: it calls no record setter and marks nothing for sending. The system block is
// copied under g_csComm, since the reply parser writes it on the communication thread.
// User-interface thread only.

class CFormControls;
class CKTV_Data;

class CFormRefresh {
public:
    explicit CFormRefresh(const CFormControls& controls) : m_Controls(controls) {}

    // Master mute, volume (edit and slider) and level list from the system block.
    void RefreshMasterSection();
    // Each output's mute, curve, polarity and gain from its record.
    void RefreshChannelStrips(CKTV_Data& data);
    // The delay spin of each output that has a role with a delay spin.
    void RefreshSpeakerDelaySpins(CKTV_Data& data);
    // The input source, limited to the list's last row (a larger byte is stored back so).
    void RefreshInputSource();
    // Routing button of output o and input i on while that mix level is not 0.
    void RefreshRoutingMatrix(CKTV_Data& data);
    // The role buttons' captions: the names of the channels' roles.
    void RefreshChannelTypeButtons();
    void RefreshExtraLevels();

private:
    const CFormControls& m_Controls;
};
