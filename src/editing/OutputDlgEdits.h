#pragma once
// What the EQ panel's whole-equaliser actions do to the records and the link, apart from
// the panel's window: all-bypass, the EQ mode switch and the resets of the current output
// g_nCurChannel, its pair partner and its link group (g_nLinkGroup). Each changes a group
// of outputs at once, so it queues their whole blocks under g_csComm, the link group
// switched off around the change: the communication thread sees none or all of it, and
// no output sounds half changed. The panel shows the result afterwards.
//
// The band edits of the output shown, which reach its link group through the model, are
// here too, so that the panel only reads its controls and shows the result.
//
// Made for one action over the model and the view's queue, both of which must outlive
// it. Standard library only; user-interface thread only, never with g_csComm held.

#include <functional>

class CFilter;
class CKTV_Data;
class CKTV_OutData;
class IOutputQueue;

class COutputDlgEdits {
public:
    COutputDlgEdits(CKTV_Data& data, IOutputQueue& queue) : m_Data(data), m_Queue(queue) {}

    // The current output's all-bypass switched on (1) or off (0) and copied to the other
    // outputs of its link group, the master muted around the group's blocks. Switching it
    // off on an equaliser whose bands are all bypassed by themselves leaves it on and
    // queues nothing: then false.
    bool SwitchAllBypass(int bOn);
    // The current output's EQ mode (0 parametric, 1 graphic); every output of the link
    // group starts it with flat bands at the ISO centres.
    void SwitchEqMode(int bGeq);
    // Every output of the current output's link group reset to flat bands.
    void ResetLinkGroupEq();
    // The current output reset to flat bands and, with bWithPartner, the partner of the
    // first linked pair that holds it; other outputs of the link group keep theirs.
    void ResetCurrentEq(int bWithPartner);
    // Output ch's bands reset to flat at the ISO centres and, with the link open, its whole
    // block queued. Call it with g_csComm held.
    void ResetOutputEq(int ch);

    // Output `channel` is in the current output's link group (the current output too).
    static bool IsInCurrentGroup(int channel);

    // ---- one band of the output shown, copied to its link group ----
    static void SetBandFreq(CKTV_OutData& output, int band, int hz);
    static void SetBandQ(CKTV_OutData& output, int band, int qIndex);
    // A bypassed band at the flat position keeps the gain it holds for its release: the
    // panel shows a bypassed band at 0 dB, and taking that shown position again (a click
    // into its box, its slider taking the focus) must not throw the gain away.
    static void SetBandGain(CKTV_OutData& output, int band, int gainPos);
    // The band's own bypass switched; the link group's bands follow the result. Returns
    // whether the band is bypassed now (the channel-wide bypass keeps it so).
    static int SetBandBypass(CKTV_OutData& output, int band, int bWant);

    // ---- the crossover of the current output ----
    // The node's edit (kHpfNode, kLpfNode) on the current output and on the outputs 0..6
    // of its link group; output 5's crossover stays its own.
    void EditCrossover(int node, const std::function<void(CFilter&)>& edit);
    // The frequencies a crossover edit of the current output may take: the high-pass at
    // or below the low-pass, and on output 5 at or below 100 Hz too; the low-pass at or
    // above the high-pass.
    static int LimitHpfFreq(int hz, int lpfHz);
    static int LimitLpfFreq(int hz, int hpfHz);

private:
    // change() between switching the current output's link group off and back on, all of
    // it under g_csComm.
    template <class Change>
    void WithLinkGroupOff(Change change);
    CKTV_OutData* Current() const;

    CKTV_Data& m_Data;
    IOutputQueue& m_Queue;
};
