#pragma once
// What choosing and clearing speaker roles does to the records and the link, without a
// window: the role stored for the output and all twelve role bytes queued, the role's
// crossover cut-offs and input mix set on that output alone (never copied to a link
// group), and the clear that gives every output no role and no mix while keeping its
// crossover. User-interface thread; never called with g_csComm held.

#include <cstdint>

class CKTV_Data;
class IViewQueue;

class CSpeakerRoleEdits {
public:
    CSpeakerRoleEdits(CKTV_Data& data, IViewQueue& queue);

    // Output ch (0..7) takes the role, the role bytes go to the processor and the role's
    // defaults are applied.
    void ChooseChannelType(std::uint8_t role, int ch);
    // The role's low-pass and high-pass cut-offs (marked for sending) and its mix levels on
    // output ch; a code past 24 leaves the filters and sets every level to 0.
    void ApplyChannelTypeDefaults(std::uint8_t role, int ch);
    // Every output's role and mix levels 0, the role bytes queued; crossovers stay.
    void ClearChannelTypes();

private:
    CKTV_Data& m_Data;
    IViewQueue& m_Queue;
};
