#pragma once
// The form's link controls: the pair link 2247, which joins every complete left/right
// pair of speaker roles after the pair-link dialog has chosen the side to copy from, and
// the operations the form keeps hidden (the rear pair 2248, the sub pair 2249, link-all
// 2250, the direct pairs 2382 and 2383, the group lists 8600..8605). Joining an output to
// a group copies the group's settings onto it once; from then on the records copy every
// gain, limiter, band and crossover edit to the whole group. Unlinking sends nothing: the
// outputs keep what they were given. While pairs are linked the select buttons of both
// partners light and the role buttons are disabled. User-interface thread only.

class CFormControls;
class IChannelLinkHost;
class wxWindow;

class CChannelLinking {
public:
    CChannelLinking(const CFormControls& controls, IChannelLinkHost& host);

    void Bind(wxWindow& form);

    // Output ch joins group; the members already in it are copied onto ch, the last one
    // winning. Nothing when ch is in the group already. It shows nothing, so that a caller
    // may hold g_csComm: ShowCopy shows ch once the lock is free.
    void SetLinkGroup(int group, int ch);

    void OnLinkButton();           // 2247
    void OnLinkRearButton();       // 2248 "link34"
    void OnLinkSubButton();        // 2249 "Link56"
    void OnLinkAllButton();        // 2250 "linkall"
    void OnLinkFrontPairButton();  // 2382
    void OnLinkRearPairButton();   // 2383
    // Group list 8600 + k: output k joins the group of the chosen row.
    void OnLinkGroupList(int k);

    // Outputs a and b back in their own groups, the button off and the select button of the
    // current output's partner dark (both when the current output is neither).
    void UnlinkPair(int a, int b, int buttonId);

private:
    struct PairButton;
    void ToggleFixedPair(const PairButton& pair);
    void LinkFixedPair(const PairButton& pair, int source, int target);
    void LinkAll();
    void UnlinkPairs();
    void LinkRolePairs(int baseSide);
    bool IsOn(int id) const;
    void SetOn(int id, bool on);
    void SetSelect(int ch, bool on);
    void EnableRoleButtons(bool enable);
    // Output ch's strip, and for the current output its EQ panel and crossover, show the
    // copy; the caller draws the graph again once for all its copies. A control that
    // refused a value would open a box, so never with g_csComm held.
    void ShowCopy(int ch);

    const CFormControls& m_Controls;
    IChannelLinkHost& m_Host;
};
