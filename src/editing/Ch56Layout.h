#pragma once
// The two layouts of outputs 4 and 5: a centre output and one sub, or a left and a right
// sub that the "Link56" button can pair. The layout decides the pictures of the two select
// buttons and whether "Link56" shows; choosing it also gives output 4 the crossover of its
// new speaker. User-interface thread only.

class CFormControls;
class CChannelLinking;
class IChannelLinkHost;

class CCh56Layout {
public:
    CCh56Layout(const CFormControls& controls, IChannelLinkHost& host, CChannelLinking& linking);

    // The layout chosen in the model-select dialog: pictures, "Link56" and output 4's
    // crossover; the one-channel layout also ends the 4/5 link.
    void SetCh56Mode(int bTwo);
    // The layout of the processor's settings value (255 one channel, else two): pictures,
    // "Link56" and the delay edits of the two positions; the crossovers stay.
    void OnCh56ModeMessage();

private:
    void ShowLayoutPictures(bool two);
    void EndSubLink();

    const CFormControls& m_Controls;
    IChannelLinkHost& m_Host;
    CChannelLinking& m_Linking;
};
