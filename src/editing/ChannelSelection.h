#pragma once
// The current output channel of the main form: the strips' select buttons, the curve
// buttons and the speaker pictures that show it, and the two rows that choose it (a
// select button by channel, a speaker picture by the role of the output). Links
// between outputs light the select buttons of both partners while the pair link is
// on. What else follows the channel (graph, EQ panel, crossover) is the owner's, told
// after every selection. User-interface thread only.

#include <functional>

class CFormControls;
class CKTV_Data;

class CChannelSelection {
public:
    // curChannel is the view's channel shown as current; it lives as long as this.
    CChannelSelection(const CFormControls& controls, int& curChannel);

    // Runs after each selection, with the channel selected.
    void SetOnSelected(std::function<void(int channel)> onSelected) { m_OnSelected = std::move(onSelected); }

    // Selects output ch (0..7); any other value changes nothing.
    void DoSelectChannel(int ch);
    // Every output its own link group; the select buttons of all but the current
    // channel and the link buttons off; the role buttons enabled.
    void ResetLinkControls(CKTV_Data& data);

    // Select button 6703 + k: channel k unless it is already current.
    void OnChannelButton(int k);
    // A speaker picture: the output that has its role, nothing when none has.
    void OnSpeakerPictureButton(int pictureId);

private:
    void SetSelectButton(int ch, unsigned state);
    // The partner of ch in the first linked pair that holds it, or -1.
    static int LinkedPartner(int ch);
    bool IsOn(int buttonId) const;

    const CFormControls& m_Controls;
    int& m_nCurChannel;
    std::function<void(int)> m_OnSelected;
};
