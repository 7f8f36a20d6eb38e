#pragma once
// The EQ panel: the 31-band equaliser of the current output g_nCurChannel as 31 columns,
// each a band number, a frequency, a Q and a gain box, a vertical gain slider and a bypass
// button, over the panel's own picture. It lives in the form's tab host for the view's
// whole life and is shown from start-up on; Enter and Escape never close it.
//
// Every edit goes to the output record shown through its setters, is copied to the other
// outputs of the same link group (g_nLinkGroup), redraws the view's graph with the band
// highlighted and marks the band in the panel; the setters mark what the communication
// thread sends. All-bypass, the EQ mode switch and the EQ reset change a whole link group
// at once and queue its whole blocks under g_csComm, the outputs muted around the change;
// COutputDlgEdits does that part, and the panel shows the result.
//
// The template's channel group (crossover, limiter, gain), its all-bypass check box and
// its three picture buttons lie outside the area the host shows: they exist hidden, keep
// what was entered in them, and take no keyboard focus.
//
// The view reaches the panel only through these calls and gives it itself (m_pView) and
// the model (m_pKtvData) before every load. User-interface thread only.

#include <array>
#include <map>

#include "controls/SkinPanel.h"
#include "res/OutputDlgMap.h"

class CBitmapSlider;
class CControlEvent;
class CFilter;
class CFocusSink;
class CFontStatic;
class CKTV_Data;
class CKTV_OutData;
class CNumEdit;
class CNumSpin;
class COutputDlgEdits;
class CXPButton;
class IOutputDlgHost;
class wxCheckBox;
class CComboBox;

// The rows of a band column; the slider and the bypass button count as the gain row.
enum EqBoxRow { ROW_FREQ = 0, ROW_Q = 1, ROW_GAIN = 2 };

class COutputDlg : public CSkinPanel {
public:
    // Creates the panel and all its controls at (0, 0) of parent, the shown area's size.
    explicit COutputDlg(wxWindow* parent);

    // Once, after creation: kinds, ranges, pictures and fonts of every control.
    void InitControls();
    // After every language change and once at start-up: the picture buttons, the
    // crossover family lists (their selections kept) and the background.
    void ApplyLanguage();
    // Shows output g_nCurChannel of m_pKtvData: bands, bypass, EQ mode and all-bypass.
    // The channel group is left as it was.
    void LoadChannel();
    // The view shows and hides the panel only through this.
    virtual void ShowWindow(int nCmdShow);

    // ---- display helpers ----
    void ShowBandBypass(int bBypassed, int band);
    void EnableFreqQBoxes(int bGeq);
    void HighlightBandLabel(int band, int bOn);
    void SetFocusBox(int band, int row, int bOn);
    void RefreshAllBypass();

    // ---- band edits ----
    void OnBandFreqChanged(int band);
    void OnBandQChanged(int band);
    void OnBandGainChanged(int band);
    void OnBandSliderChanged(int band);
    void OnBandBypass(int band);
    // After a drag in the graph changed band `band` of the current record.
    void OnGraphBandChanged(int band);

    // ---- the channel group ----
    void OnLimitThresholdChanged();
    void OnLimitAttackChanged();
    void OnLimitReleaseChanged();
    void OnChannelGainChanged();
    void OnHpfFamilyChanged();
    void OnHpfSlopeChanged();
    void OnHpfFreqChanged();
    void OnLpfFamilyChanged();
    void OnLpfSlopeChanged();
    void OnLpfFreqChanged();

    // ---- whole-equaliser operations ----
    // The form's all-bypass button 2388.
    void AllBypass();
    void ToggleAllBypass();
    // PEQ <-> GEQ after the question; every output of the link group starts flat.
    void ToggleEqMode();
    // Panel button 5687: the question, then the link-group reset.
    void OnResetEq();
    // Every output of the current output's link group reset to flat bands at the ISO
    // centres, muted around the change; then the panel reloads and the graph redraws.
    void ResetLinkedEq();
    // The form's reset button 2331: after the question, the current output and, while the
    // pair link is on, its pair partner; other outputs of the link group keep theirs.
    void OnResetChannelEq();

    // ---- the panel's controls ----
    CNumEdit& FreqBox(int band) const { return *m_Bands[std::size_t(band)].freq; }
    CNumEdit& QBox(int band) const { return *m_Bands[std::size_t(band)].q; }
    CNumEdit& GainBox(int band) const { return *m_Bands[std::size_t(band)].gain; }
    CNumSpin& FreqSpin(int band) const { return *m_Bands[std::size_t(band)].freqSpin; }
    CNumSpin& QSpin(int band) const { return *m_Bands[std::size_t(band)].qSpin; }
    CNumSpin& GainSpin(int band) const { return *m_Bands[std::size_t(band)].gainSpin; }
    CBitmapSlider& Slider(int band) const { return *m_Bands[std::size_t(band)].slider; }
    CXPButton& BypassButton(int band) const { return *m_Bands[std::size_t(band)].bypass; }
    CFontStatic& Label(int band) const { return *m_Bands[std::size_t(band)].label; }
    // Any control of the panel by id, or null.
    wxWindow* FindControl(int id) const;

    IOutputDlgHost* m_pView = nullptr;   // set by the view's channel select
    CKTV_Data* m_pKtvData = nullptr;     // set together with m_pView
    CKTV_OutData* m_pRecord = nullptr;   // the output shown
    int m_bAllBypass = 0;                // every band of the shown output bypassed
    int m_nEqMode = 0;                   // 0 PEQ, 1 GEQ
    CFontStatic* m_pLitLabel = nullptr;  // the band number drawn red
    CNumEdit* m_pFocusBox = nullptr;     // the box that shows the focus look
    CFocusSink* m_pSink = nullptr;       // the panel's own focus; a child, which the panel deletes

private:
    struct BandControls {
        CFontStatic* label = nullptr;
        CNumEdit* freq = nullptr;
        CNumEdit* q = nullptr;
        CNumEdit* gain = nullptr;
        CNumSpin* freqSpin = nullptr;
        CNumSpin* qSpin = nullptr;
        CNumSpin* gainSpin = nullptr;
        CBitmapSlider* slider = nullptr;
        CXPButton* bypass = nullptr;
    };

    template <class Control>
    Control& Get(int id) const;
    void CreateControls();
    void BindHandlers();
    void InitChannelGroup();
    void InitBand(int band);

    // The closing steps of a band edit: graph, lit label, focus look.
    void MarkBand(int band, int row);
    // The band's gain shown in its box and slider (through the box's spin).
    void ShowGain(int band, int pos);
    // The gain routine after box or slider took the position.
    void ApplyGain(int band, int pos);
    // The panel has an output, the model and the view to edit through.
    bool CanEdit() const;
    // A crossover list's position (family or slope) to its node and the crossover group.
    void ApplyCrossoverList(int listId, int node, void (CFilter::*setter)(int, int));
    void ShowAllBypass(int bAllBypass);
    void ShowBandColumns();
    // After a reset: the panel loaded again and the graph redrawn.
    void ShowResetEq();
    // The edits of one action over the model and the view; both must be set.
    COutputDlgEdits Edits() const;

    void OnBoxNotify(CControlEvent& event);
    void OnSliderNotify(CControlEvent& event);
    void OnCharHook(wxKeyEvent& event);
    bool MoveSliderFocus(wxWindow* focus, int step);
    bool MoveBoxFocusOnEnter(wxWindow* focus);
    bool MoveFocusOnTab(wxWindow* focus, bool forward);

    std::array<BandControls, EQ_BAND_COUNT> m_Bands{};
    std::map<int, wxWindow*> m_Controls;
};
