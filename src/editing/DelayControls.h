#pragma once
// The delays of the main form: the car picture's speaker positions (a picture button and
// a delay edit each, shown only for the roles the outputs carry), four hidden per-output
// delay rows, and the unit buttons that show every delay in milliseconds, centimetres or
// inches. The unit has one setter, SetDelayUnit, which sets every unit mark and every
// delay edit's kind and touches no record. A delay edit changes its output's delay, which
// the record's pending mark sends; the same delay again marks nothing. A position that
// several outputs share shows and edits one of them (SpeakerPositions.h).
// User-interface thread only.

#include <functional>
#include <string>

class CFormControls;
class CKTV_Data;
class wxWindow;

class CDelayControls {
public:
    // selectChannel makes an output the current channel (the view's channel selection).
    CDelayControls(CFormControls& controls, CKTV_Data& data, std::function<void(int)> selectChannel);

    // The delay controls' notifications on the form reach the handlers below.
    void Bind(wxWindow& form);

    // u is a DelayUnit; any other value changes nothing.
    void SetDelayUnit(int u);
    void OnDelayUnitMs();
    void OnDelayUnitCm();
    void OnDelayUnitInch();
    // A choice of the hidden unit list by its notify id; false for another list.
    bool OnDropListSelect(int notifyId);
    // The looks of the hidden unit buttons.
    void SetDelayUnitMsCheck(bool on);
    void SetDelayUnitCmCheck(bool on);
    void SetDelayUnitInchCheck(bool on);

    // The delay in the current unit and language.
    static std::string FormatDelay(int samples);
    static std::string FormatDelayMs(int samples);
    static std::string FormatDelayCm(int samples);
    static std::string FormatDelayInch(int samples);

    // Only the pictures and delay edits of the roles the outputs carry stay visible.
    void ShowSpeakerDelayControls();
    // Each position's edit shows the delay of the output it edits; marks nothing.
    void RefreshSpeakerDelaySpins();

    // The delay edit (or spin) of speaker position k was changed.
    void OnSpeakerDelay(int k);
    void SetChannelDelay(int samples, int ch);
    // The hidden delay row of output k was changed.
    void OnDelayRow(int k);
    void SetOutputDelay(int ch, int samples);

private:
    void SetHiddenUnitLook(int id, bool& flag, bool on);

    CFormControls& m_Controls;
    CKTV_Data& m_Data;
    std::function<void(int)> m_SelectChannel;
    bool m_bMsCheck = false;
    bool m_bCmCheck = false;
    bool m_bInchCheck = false;
};
