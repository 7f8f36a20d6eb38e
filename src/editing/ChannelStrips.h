#pragma once
// The channel strips of the main form: per output its mute button, its polarity button
// ("POL"), its gain edit with the hidden spin that holds the range, and its gain slider.
// Every change goes into the output record, whose pending mark sends it; a value that
// did not change marks nothing. Gain follows the link group (the record copies it, the
// strips of the group show it); mute and polarity stay with their output. The seventh
// strip ("CH7/8") edits output 6; output 7's controls exist hidden.
// User-interface thread only.

#include "model/DataDefine.h"

class CFormControls;
class CKTV_Data;
class CKTV_OutData;
class wxWindow;

class CChannelStrips {
public:
    CChannelStrips(CFormControls& controls, CKTV_Data& data);

    // The strips' notifications on the form (the controls' parent) reach the handlers below.
    void Bind(wxWindow& form);

    void ToggleChannelMute(int ch);
    void ToggleChannelPhase(int ch);
    // The edit's value (typed or stepped) into the record; the slider follows.
    void OnChannelGain(int ch);
    // The slider's value into the record; the edit follows, also while the slider moves.
    void SetGainFromSlider(int ch);
    // The other outputs of ch's link group show their (copied) gain again.
    void ShowLinkedGains(int ch);
    // Polarity, gain edit and slider of ch from its record; the mute button stays.
    void RefreshChannelStrip(int ch);
    // Mute, polarity and gain of every output from the records; marks nothing.
    void RefreshStrips();

    // A gain slider moving or settled; false for an id that is not a gain slider. A settled
    // slider hands the focus to its edit.
    bool OnSliderMoving(int id);
    bool OnSliderChanged(int id);

private:
    CKTV_OutData& Output(int ch);
    void SetGain(int ch, int value);
    void ShowGain(int ch, int value);

    CFormControls& m_Controls;
    CKTV_Data& m_Data;
};
