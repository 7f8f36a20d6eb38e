/*
 * Builds the equaliser panel of one output channel and keeps its controls, the channel's record
 * and the host's graph and buttons in step. Construction comes first, then InitControls, then
 * LoadChannel, which fetches the record the edit handlers work on. A band edit arrives from a box,
 * spin or slider, goes into the record through COutputDlgEdits, is shown on the related controls
 * and ends with a redraw through m_pView. Mode changes and resets load the bands again from the
 * record.
 */
#include "editing/OutputDlg.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include <wx/checkbox.h>

#include "controls/BitmapSlider.h"
#include "controls/ComboBox.h"
#include "controls/ControlEvents.h"
#include "controls/FocusSink.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "controls/logic/ValueKinds.h"
#include "editing/OutputDlgEdits.h"
#include "editing/OutputDlgHost.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/SharedObjects.h"

namespace {

constexpr int FREQ_MIN = 20, FREQ_MAX = 20000;
constexpr int Q_INDEX_MAX = 295;
// Gain positions are tenths of a dB with an offset of 20: the middle, 200, gives 200 * 0.1 - 20 =
// 0 dB, and 400 gives +20 dB.
constexpr int GAIN_POS_MAX = 400;
constexpr int LIMIT_THRESHOLD_MAX = 360;
constexpr int LIMIT_ATTACK_MAX = 106;
constexpr int CHANNEL_GAIN_MAX = 60;
constexpr int CHANNEL_GAIN_CHARS = 6;

const wxColour LABEL_GREY(200, 200, 200);
const wxColour LABEL_LIT(255, 0, 0);
constexpr int LABEL_HEIGHT = 15;
// The boxes are 27 pixels wide: the template's small font holds "20000" and "7.208".
constexpr int BOX_FONT_HEIGHT = 10;

struct TextPair {
    const char* chinese;
    const char* english;
};
// The row order matters: ApplyCrossoverList hands the selected row number itself to
// CFilter::SetFamily, so both languages and TEMPLATE_FAMILY_NAMES must keep the same order.
constexpr std::array<TextPair, 3> FAMILY_NAMES = {
    {{"宁克", "Link_Ril"}, {"贝塞尔", "Bessel"}, {"巴特沃斯", "Butter_W"}}};
constexpr std::array<const char*, 3> TEMPLATE_FAMILY_NAMES = {"Link_Ril", "Bessel", "BTWorth"};
constexpr std::array<const char*, 7> SLOPE_NAMES = {"12dB/Oct", "18dB/Oct", "24dB/Oct", "30dB/Oct",
                                                    "36dB/Oct", "42dB/Oct", "48dB/Oct"};
constexpr std::array<const char*, 6> RELEASE_NAMES = {"Atk × 2", "Atk × 4",  "Atk × 6",
                                                      "Atk × 8", "Atk × 16", "Atk × 32"};

constexpr TextPair TO_GEQ_QUESTION = {"是否把参量均衡模式转换为图示均衡模式?",
                                      "Whether the PEQMode convert to GEQMode?"};
constexpr TextPair TO_PEQ_QUESTION = {"是否把图示均衡模式转换为参量均衡模式?",
                                      "Whether the GEQMode convert to PEQMode?"};
constexpr TextPair RESET_QUESTION = {"是否恢复所有EQ的初始值", "Whether the reset all EQ?"};

std::string Ask(const TextPair& text)
{
    return LangText(text.chinese, text.english);
}

wxWindow* CreateControl(wxWindow& panel, const PanelControl& row)
{
    const bool placed = row.rect.width > 0 && row.rect.height > 0;
    const wxRect rect = placed ? PanelPixelRectOf(row.rect) : wxRect(wxDefaultPosition, wxDefaultSize);
    switch (row.cls) {
    case PanelControlClass::CFontStatic:
        return new CFontStatic(&panel, row.id, std::to_string(row.id - IDC_BAND_LABEL + 1), rect.GetPosition(),
                               rect.GetSize());
    case PanelControlClass::CNumEdit: return new CNumEdit(&panel, row.id, rect.GetPosition(), rect.GetSize());
    case PanelControlClass::CNumSpin: return new CNumSpin(&panel, row.id);
    case PanelControlClass::CBitmapSlider: return new CBitmapSlider(&panel, row.id, rect.GetPosition(), rect.GetSize());
    case PanelControlClass::CXPButton: {
        auto* button = new CXPButton(&panel, row.id, rect.GetPosition(), rect.GetSize());
        if (row.id == IDC_ALL_BYPASS_BUTTON)
            button->SetLabel("ALLBYPASS");
        return button;
    }
    case PanelControlClass::CComboBox: return new CComboBox(&panel, row.id, rect.GetPosition(), rect.GetSize());
    case PanelControlClass::CheckBox:
        return new wxCheckBox(&panel, row.id, "All ByPass", rect.GetPosition(), rect.GetSize());
    }
    return nullptr;
}

void FillList(CComboBox& list, const auto& names)
{
    for (const char* name : names)
        list.Append(wxString::FromUTF8(name));
}

// Spin and box of one value: the box's scale and offset, then its kind, then the range
// through the spin (the spin steps by the kind the box has when it takes the range).
void SetUpBox(CNumSpin& spin, CNumEdit& box, int kind, double scale, double offset, int min, int max)
{
    box.SetFont(FontOfHeight(BOX_FONT_HEIGHT));
    box.SetWindowStyleFlag(box.GetWindowStyleFlag() | wxTE_CENTRE);
    spin.SetBuddy(&box);
    box.SetScale(scale);
    box.SetOffset(offset);
    box.SetKind(kind);
    spin.SetRange(min, max);
    // Last, so that the text is written with the scale, offset, kind and range already in place.
    box.UpdateText();
}

}  // namespace

// Only creates and binds: the boxes get their kinds and ranges from InitControls and their values
// from LoadChannel, so those two must follow in that order.
COutputDlg::COutputDlg(wxWindow* parent)
    : CSkinPanel(parent, wxID_ANY, wxPoint(0, 0), wxSize(OUTPUT_DLG_SHOWN_WIDTH, OUTPUT_DLG_SHOWN_HEIGHT))
{
    // The picture first: the boxes take the colour of what lies under them when made.
    SetPicture(ArtBitmap(g_bChinese ? PIC_BACK_CN : PIC_BACK_EN));
    CreateControls();
    m_pSink = new CFocusSink(*this);
    BindHandlers();
    m_pLitLabel = nullptr;
    m_pFocusBox = nullptr;
}

// ---- controls ---------------------------------------------------------------------------------

void COutputDlg::CreateControls()
{
    // Made in the map's order, which is the panel's tab order. Hidden ones never take the
    // focus: the toolkit skips a hidden window.
    for (const PanelControl& row : OutputDlgControls()) {
        wxWindow* control = CreateControl(*this, row);
        if (!control)
            continue;
        // Hidden controls are still created, because m_Bands and the handlers look controls up by
        // id and need them to exist.
        if (!row.shown)
            control->Hide();
        m_Controls.emplace(row.id, control);
    }
    // The ids of a row are consecutive, so base + n is band n's control. Looking them up here lets
    // the assert in Get report a missing one at construction.
    for (int n = 0; n < EQ_BAND_COUNT; ++n) {
        BandControls& band = m_Bands[std::size_t(n)];
        band.label = &Get<CFontStatic>(IDC_BAND_LABEL + n);
        band.freq = &Get<CNumEdit>(IDC_BAND_FREQ + n);
        band.q = &Get<CNumEdit>(IDC_BAND_Q + n);
        band.gain = &Get<CNumEdit>(IDC_BAND_GAIN + n);
        band.freqSpin = &Get<CNumSpin>(IDC_BAND_FREQ_SPIN + n);
        band.qSpin = &Get<CNumSpin>(IDC_BAND_Q_SPIN + n);
        band.gainSpin = &Get<CNumSpin>(IDC_BAND_GAIN_SPIN + n);
        band.slider = &Get<CBitmapSlider>(IDC_BAND_SLIDER + n);
        band.bypass = &Get<CXPButton>(IDC_BAND_BYPASS + n);
    }
    FillList(Get<CComboBox>(IDC_HPF_FAMILY), TEMPLATE_FAMILY_NAMES);
    FillList(Get<CComboBox>(IDC_LPF_FAMILY), TEMPLATE_FAMILY_NAMES);
    FillList(Get<CComboBox>(IDC_HPF_SLOPE), SLOPE_NAMES);
    FillList(Get<CComboBox>(IDC_LPF_SLOPE), SLOPE_NAMES);
    FillList(Get<CComboBox>(IDC_LIMIT_RELEASE), RELEASE_NAMES);
}

wxWindow* COutputDlg::FindControl(int id) const
{
    const auto found = m_Controls.find(id);
    return found != m_Controls.end() ? found->second : nullptr;
}

// The id must be in the control map with this class or one derived from it; FindControl is the
// lookup that may return null.
template <class Control>
Control& COutputDlg::Get(int id) const
{
    auto* control = dynamic_cast<Control*>(FindControl(id));
    assert(control && "no panel control of that id and class");
    return *control;
}

void COutputDlg::BindHandlers()
{
    // The box rows and their spins, ids base + band.
    for (int base : {IDC_BAND_FREQ, IDC_BAND_FREQ_SPIN, IDC_BAND_Q, IDC_BAND_Q_SPIN, IDC_BAND_GAIN, IDC_BAND_GAIN_SPIN})
        Bind(EVT_NEN_CHANGED, &COutputDlg::OnBoxNotify, this, base, base + EQ_BAND_COUNT - 1);
    Bind(EVT_SLIDER_MOVING, &COutputDlg::OnSliderNotify, this);
    Bind(EVT_SLIDER_MOVED, &COutputDlg::OnSliderNotify, this);
    // A press on the panel's own ground is taken here and does nothing more: the window the
    // panel lies in has moved the focus to itself, and the toolkit would give the focus of a
    // press nobody took to the panel, which hands it on to its first box.
    Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent&) {});
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& e) { OnBandBypass(e.GetId() - IDC_BAND_BYPASS); }, IDC_BAND_BYPASS,
        IDC_BAND_BYPASS + EQ_BAND_COUNT - 1);

    // The channel group: each box with its spin, each list.
    struct BoxHandler {
        int box, spin;
        void (COutputDlg::*handler)();
    };
    // A box and its spin share one handler, because either may report the change and the handler
    // reads the value from the spin.
    static constexpr BoxHandler BOXES[] = {
        {IDC_LIMIT_THRESHOLD, IDC_LIMIT_THRESHOLD_SPIN, &COutputDlg::OnLimitThresholdChanged},
        {IDC_LIMIT_ATTACK, IDC_LIMIT_ATTACK_SPIN, &COutputDlg::OnLimitAttackChanged},
        {IDC_CHANNEL_GAIN, IDC_CHANNEL_GAIN_SPIN, &COutputDlg::OnChannelGainChanged},
        {IDC_HPF_FREQ, IDC_HPF_FREQ_SPIN, &COutputDlg::OnHpfFreqChanged},
        {IDC_LPF_FREQ, IDC_LPF_FREQ_SPIN, &COutputDlg::OnLpfFreqChanged},
    };
    for (const BoxHandler& box : BOXES)
        for (int id : {box.box, box.spin})
            Bind(
                EVT_NEN_CHANGED, [this, handler = box.handler](CControlEvent&) { (this->*handler)(); }, id);
    struct ListHandler {
        int list;
        void (COutputDlg::*handler)();
    };
    static constexpr ListHandler LISTS[] = {
        {IDC_LIMIT_RELEASE, &COutputDlg::OnLimitReleaseChanged}, {IDC_HPF_FAMILY, &COutputDlg::OnHpfFamilyChanged},
        {IDC_HPF_SLOPE, &COutputDlg::OnHpfSlopeChanged},         {IDC_LPF_FAMILY, &COutputDlg::OnLpfFamilyChanged},
        {IDC_LPF_SLOPE, &COutputDlg::OnLpfSlopeChanged},
    };
    for (const ListHandler& list : LISTS)
        Bind(
            wxEVT_CHOICE, [this, handler = list.handler](wxCommandEvent&) { (this->*handler)(); }, list.list);

    // The panel's own all-bypass, mode and reset controls.
    Bind(
        wxEVT_CHECKBOX, [this](wxCommandEvent&) { ToggleAllBypass(); }, IDC_ALL_BYPASS_CHECK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleAllBypass(); }, IDC_ALL_BYPASS_BUTTON);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleEqMode(); }, IDC_EQ_MODE);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnResetEq(); }, IDC_EQ_RESET);

    // The hook sees a key before the focused control does, which lets the panel move the focus
    // itself and keep the key from that control.
    Bind(wxEVT_CHAR_HOOK, &COutputDlg::OnCharHook, this);
}

void COutputDlg::InitControls()
{
    InitChannelGroup();
    for (int n = 0; n < EQ_BAND_COUNT; ++n)
        InitBand(n);
}

void COutputDlg::InitChannelGroup()
{
    SetUpBox(Get<CNumSpin>(IDC_LIMIT_THRESHOLD_SPIN), Get<CNumEdit>(IDC_LIMIT_THRESHOLD), NK_LEVEL_DBU, 0.1, 30, 0,
             LIMIT_THRESHOLD_MAX);
    SetUpBox(Get<CNumSpin>(IDC_LIMIT_ATTACK_SPIN), Get<CNumEdit>(IDC_LIMIT_ATTACK), NK_TIME_MS, 1, 0, 0,
             LIMIT_ATTACK_MAX);
    SetUpBox(Get<CNumSpin>(IDC_CHANNEL_GAIN_SPIN), Get<CNumEdit>(IDC_CHANNEL_GAIN), NK_LEVEL_DB, 1, 60, 0,
             CHANNEL_GAIN_MAX);
    Get<CNumEdit>(IDC_CHANNEL_GAIN).SetMaxLength(CHANNEL_GAIN_CHARS);
    // Both crossover spins take the full 20 to 20000; how the two frequencies limit each other is
    // left to LimitHpfFreq and LimitLpfFreq at each edit.
    SetUpBox(Get<CNumSpin>(IDC_LPF_FREQ_SPIN), Get<CNumEdit>(IDC_LPF_FREQ), NK_FREQ_HZ, 1, 0, FREQ_MIN, FREQ_MAX);
    SetUpBox(Get<CNumSpin>(IDC_HPF_FREQ_SPIN), Get<CNumEdit>(IDC_HPF_FREQ), NK_FREQ_HZ, 1, 0, FREQ_MIN, FREQ_MAX);
}

void COutputDlg::InitBand(int n)
{
    SetUpBox(FreqSpin(n), FreqBox(n), NK_FREQ, 1, 0, FREQ_MIN, FREQ_MAX);
    SetUpBox(QSpin(n), QBox(n), NK_Q, 1, 0, 0, Q_INDEX_MAX);
    SetUpBox(GainSpin(n), GainBox(n), NK_SCALED, 0.1, 20, 0, GAIN_POS_MAX);
    CBitmapSlider& slider = Slider(n);
    slider.SetChannelBitmaps(PIC_SLIDER, PIC_SLIDER_ACTIVE, false);
    slider.SetThumbBitmaps(PIC_THUMB, PIC_THUMB_ACTIVE, true, CBitmapSlider::KEY_FROM_PIXEL, 0, 0);
    // The same 0..400 as the gain spin, so positions are copied between slider and spin without
    // conversion.
    slider.SetRange(0, GAIN_POS_MAX, false);
    slider.SetMargins(6, 5, 1, 1);
    GainBox(n).SetBuddySlider(&slider);
    Label(n).SetFontStyle(wxString(), LABEL_HEIGHT, LABEL_GREY, FS_NOT_BOLD);
    BypassButton(n).SetBitmaps(PIC_BYPASSED, PIC_BYPASSED_HOT, PIC_BYPASSED_HOT, PIC_ACTIVE, PIC_ACTIVE_HOT,
                               PIC_ACTIVE_HOT);
}

void COutputDlg::ApplyLanguage()
{
    for (const PanelButtonPictures& set : OUTPUT_DLG_BUTTON_PICTURES) {
        const std::array<int, 6>& p = g_bChinese ? set.chinese : set.english;
        Get<CXPButton>(set.id).SetBitmaps(p[0], p[1], p[2], p[3], p[4], p[5]);
    }
    for (int id : {IDC_LPF_FAMILY, IDC_HPF_FAMILY}) {
        CComboBox& list = Get<CComboBox>(id);
        // Clear drops the selection, so the row number is saved first and set again once the list
        // is refilled; it still means the same family, as the order does not change with the
        // language.
        const int selected = list.GetSelection();
        list.Clear();
        for (const TextPair& name : FAMILY_NAMES)
            list.Append(wxString::FromUTF8(LangText(name.chinese, name.english)));
        list.SetSelection(selected);
    }
    SetPicture(ArtBitmap(g_bChinese ? PIC_BACK_CN : PIC_BACK_EN));
}

void COutputDlg::ShowWindow(int nCmdShow)
{
    Show(nCmdShow != 0);
}

// ---- loading and display ----------------------------------------------------------------------

void COutputDlg::LoadChannel()
{
    // m_pRecord is assigned inside the test: when the channel has no output it becomes null, which
    // makes the edit handlers do nothing, while without a data object it keeps its old value.
    if (!m_pKtvData || !(m_pRecord = m_pKtvData->GetOutput(g_nCurChannel)))
        return;
    ShowAllBypass(m_pRecord->UpdateAllBypassed());

    m_nEqMode = m_pRecord->GetEqMode();
    Get<CXPButton>(IDC_EQ_MODE).SetState(unsigned(m_nEqMode));
    if (m_pView)
        m_pView->SetEqModeButton(m_nEqMode);
    EnableFreqQBoxes(m_nEqMode);

    for (int n = 0; n < EQ_BAND_COUNT; ++n) {
        const CFilter& band = *m_pRecord->GetBand(n);
        FreqSpin(n).SetPos(band.GetFreq());
        QSpin(n).SetPos(band.GetQIndex());
        // The kept gain goes on show before the bypass state, because ShowBandBypass moves a
        // bypassed band to the flat position; the other way round a bypassed band would show its
        // kept gain.
        ShowGain(n, band.GetGainPos());
        ShowBandBypass(band.IsBypassed(), n);
    }
    HighlightBandLabel(0, false);
    SetFocusBox(0, ROW_FREQ, false);
}

void COutputDlg::ShowAllBypass(int bAllBypass)
{
    m_bAllBypass = bAllBypass;
    Get<wxCheckBox>(IDC_ALL_BYPASS_CHECK).SetValue(m_bAllBypass != 0);
    Get<CXPButton>(IDC_ALL_BYPASS_BUTTON).SetState(unsigned(m_bAllBypass));
    if (m_pView)
        m_pView->SetAllBypassButton(m_bAllBypass);
}

void COutputDlg::RefreshAllBypass()
{
    if (m_pRecord)
        ShowAllBypass(m_pRecord->UpdateAllBypassed());
}

// The gain box is not set here: it is the spin's buddy, tied to it in SetUpBox. Nothing is written
// to the record, so a bypassed band can be shown flat and keep its gain.
void COutputDlg::ShowGain(int band, int pos)
{
    GainSpin(band).SetPos(pos);
    Slider(band).SetPos(pos);
}

// For an active band this resets the button alone, so the caller must have put the band's real
// gain on the controls first, as LoadChannel and ShowBandColumns do.
void COutputDlg::ShowBandBypass(int bBypassed, int band)
{
    if (!bBypassed) {
        BypassButton(band).SetState(0);
        return;
    }
    // A bypassed band shows 0 dB with its slider in the middle, whatever gain it keeps.
    BypassButton(band).SetState(1);
    ShowGain(band, GAIN_POS_FLAT);
}

void COutputDlg::EnableFreqQBoxes(int bGeq)
{
    for (int n = 0; n < EQ_BAND_COUNT; ++n) {
        FreqBox(n).Enable(!bGeq);
        QBox(n).Enable(!bGeq);
    }
}

// At most one label is lit: the old one goes grey before the new band is looked at, so a band
// outside the range, or bOn false, leaves none lit.
void COutputDlg::HighlightBandLabel(int band, int bOn)
{
    if (m_pLitLabel)
        m_pLitLabel->SetFontStyle(wxString(), LABEL_HEIGHT, LABEL_GREY, FS_NOT_BOLD);
    m_pLitLabel = nullptr;
    if (!bOn || band < 0 || band >= EQ_BAND_COUNT)
        return;
    m_pLitLabel = &Label(band);
    m_pLitLabel->SetFontStyle(wxString(), LABEL_HEIGHT, LABEL_LIT, FS_NOT_BOLD);
}

// Works like HighlightBandLabel; a row that is neither ROW_FREQ nor ROW_Q means the gain box.
void COutputDlg::SetFocusBox(int band, int row, int bOn)
{
    if (m_pFocusBox)
        m_pFocusBox->SetFocusLook(false);
    m_pFocusBox = nullptr;
    if (!bOn || band < 0 || band >= EQ_BAND_COUNT)
        return;
    m_pFocusBox = row == ROW_FREQ ? &FreqBox(band) : row == ROW_Q ? &QBox(band) : &GainBox(band);
    m_pFocusBox->SetFocusLook(true);
}

// ---- band edits -------------------------------------------------------------------------------

void COutputDlg::MarkBand(int band, int row)
{
    if (m_pView)
        m_pView->RedrawGraph(band);
    HighlightBandLabel(band, true);
    SetFocusBox(band, row, true);
}

// A row's boxes and its spins have separate id ranges that lead to one handler: IDC_BAND_Q + 3 and
// IDC_BAND_Q_SPIN + 3 both end in OnBandQChanged(3). Ids outside the six ranges do nothing.
void COutputDlg::OnBoxNotify(CControlEvent& event)
{
    const int id = event.GetId();
    const auto inRow = [id](int base) { return id >= base && id < base + EQ_BAND_COUNT; };
    if (inRow(IDC_BAND_FREQ) || inRow(IDC_BAND_FREQ_SPIN))
        OnBandFreqChanged(id - (inRow(IDC_BAND_FREQ) ? IDC_BAND_FREQ : IDC_BAND_FREQ_SPIN));
    else if (inRow(IDC_BAND_Q) || inRow(IDC_BAND_Q_SPIN))
        OnBandQChanged(id - (inRow(IDC_BAND_Q) ? IDC_BAND_Q : IDC_BAND_Q_SPIN));
    else if (inRow(IDC_BAND_GAIN) || inRow(IDC_BAND_GAIN_SPIN))
        OnBandGainChanged(id - (inRow(IDC_BAND_GAIN) ? IDC_BAND_GAIN : IDC_BAND_GAIN_SPIN));
}

void COutputDlg::OnSliderNotify(CControlEvent& event)
{
    // The slider's id is read from the event's wParam, and one outside the band sliders is
    // ignored, as the binding has no id filter of its own.
    const long id = event.GetWParam();
    if (id >= IDC_BAND_SLIDER && id < IDC_BAND_SLIDER + EQ_BAND_COUNT)
        OnBandSliderChanged(int(id - IDC_BAND_SLIDER));
}

void COutputDlg::OnBandFreqChanged(int band)
{
    if (!m_pRecord)
        return;
    COutputDlgEdits::SetBandFreq(*m_pRecord, band, FreqSpin(band).GetPos());
    MarkBand(band, ROW_FREQ);
}

void COutputDlg::OnBandQChanged(int band)
{
    if (!m_pRecord)
        return;
    COutputDlgEdits::SetBandQ(*m_pRecord, band, QSpin(band).GetPos());
    MarkBand(band, ROW_Q);
}

void COutputDlg::OnBandGainChanged(int band)
{
    if (!m_pRecord)
        return;
    const int pos = GainSpin(band).GetPos();
    // The change came from the box or its spin, so the slider is the control to bring along;
    // OnBandSliderChanged does the reverse and moves the spin.
    Slider(band).SetPos(pos);
    ApplyGain(band, pos);
}

void COutputDlg::OnBandSliderChanged(int band)
{
    if (!m_pRecord)
        return;
    const int pos = Slider(band).GetPos();
    GainSpin(band).SetPos(pos);
    ApplyGain(band, pos);
}

void COutputDlg::ApplyGain(int band, int pos)
{
    COutputDlgEdits::SetBandGain(*m_pRecord, band, pos);
    // The bypass state is read back from the record after the gain is stored, not assumed; if the
    // band is bypassed, slider and spin go to the flat position.
    ShowBandBypass(m_pRecord->GetBand(band)->IsBypassed(), band);
    RefreshAllBypass();
    MarkBand(band, ROW_GAIN);
}

void COutputDlg::OnBandBypass(int band)
{
    if (!m_pRecord)
        return;
    // The request is the opposite of what the button shows, but the display follows the value
    // SetBandBypass returns: nonzero shows the band as bypassed, whatever was asked for.
    const int want = BypassButton(band).GetState() ? 0 : 1;
    if (COutputDlgEdits::SetBandBypass(*m_pRecord, band, want)) {
        ShowBandBypass(1, band);
    } else {
        ShowGain(band, m_pRecord->GetBand(band)->GetGainPos());  // the gain the band kept shows again
        BypassButton(band).SetState(0);
    }
    RefreshAllBypass();
    MarkBand(band, ROW_GAIN);
}

void COutputDlg::OnGraphBandChanged(int band)
{
    if (!m_pRecord || band < 0 || band >= EQ_BAND_COUNT)
        return;
    // Here the data flows the other way: the record already holds the band's new values, and the
    // boxes, slider and button are set from it.
    const CFilter& node = *m_pRecord->GetBand(band);
    FreqSpin(band).SetPos(node.GetFreq());
    QSpin(band).SetPos(node.GetQIndex());
    ShowGain(band, node.GetGainPos());
    ShowBandBypass(node.IsBypassed(), band);
    m_pRecord->CopyBandToGroup(band);
    if (m_pView)
        m_pView->RedrawGraph(-1);
    RefreshAllBypass();
    HighlightBandLabel(band, true);
    SetFocusBox(band, ROW_GAIN, true);
}

// ---- the channel group ------------------------------------------------------------------------

bool COutputDlg::CanEdit() const
{
    // The crossover handlers need all three, since they use the view directly and Edits()
    // dereferences both the data and the view.
    return m_pRecord && m_pKtvData && m_pView;
}

void COutputDlg::OnLimitThresholdChanged()
{
    if (m_pRecord)
        m_pRecord->SetLimitThreshold(std::uint16_t(Get<CNumSpin>(IDC_LIMIT_THRESHOLD_SPIN).GetPos()));
}

void COutputDlg::OnLimitAttackChanged()
{
    if (m_pRecord)
        m_pRecord->SetLimitAttack(std::uint8_t(Get<CNumSpin>(IDC_LIMIT_ATTACK_SPIN).GetPos()));
}

void COutputDlg::OnLimitReleaseChanged()
{
    const int index = Get<CComboBox>(IDC_LIMIT_RELEASE).GetSelection();
    // With nothing selected the index is -1, which the cast would turn into 255; the test keeps
    // that out of the record.
    if (m_pRecord && index >= 0)
        m_pRecord->SetLimitRelease(std::uint8_t(index));
}

void COutputDlg::OnChannelGainChanged()
{
    if (!m_pRecord)
        return;
    m_pRecord->SetGain(std::uint16_t(Get<CNumSpin>(IDC_CHANNEL_GAIN_SPIN).GetPos()));
    if (m_pView)
        m_pView->RedrawGraph(-1);
}

// Shared by the four crossover lists: node picks the filter, and setter decides whether the row
// number becomes its family or its slope.
void COutputDlg::ApplyCrossoverList(int listId, int node, void (CFilter::*setter)(int, int))
{
    const int position = Get<CComboBox>(listId).GetSelection();
    if (!CanEdit() || position < 0)
        return;
    Edits().EditCrossover(node, [setter, position](CFilter& f) { (f.*setter)(position, MARK_EDIT); });
    m_pView->RedrawGraph(node);
}

void COutputDlg::OnHpfFamilyChanged()
{
    ApplyCrossoverList(IDC_HPF_FAMILY, CKTV_OutData::kHpfNode, &CFilter::SetFamily);
}

void COutputDlg::OnHpfSlopeChanged()
{
    ApplyCrossoverList(IDC_HPF_SLOPE, CKTV_OutData::kHpfNode, &CFilter::SetSlope);
}

void COutputDlg::OnLpfFamilyChanged()
{
    ApplyCrossoverList(IDC_LPF_FAMILY, CKTV_OutData::kLpfNode, &CFilter::SetFamily);
}

void COutputDlg::OnLpfSlopeChanged()
{
    ApplyCrossoverList(IDC_LPF_SLOPE, CKTV_OutData::kLpfNode, &CFilter::SetSlope);
}

void COutputDlg::OnHpfFreqChanged()
{
    if (!CanEdit())
        return;
    CNumSpin& hpf = Get<CNumSpin>(IDC_HPF_FREQ_SPIN);
    const int hz = COutputDlgEdits::LimitHpfFreq(hpf.GetPos(), Get<CNumSpin>(IDC_LPF_FREQ_SPIN).GetPos());
    // A limited value is written back to the spin, so that the spin and the filter get the same
    // frequency; an accepted one leaves the spin alone.
    if (hz != hpf.GetPos())
        hpf.SetPos(hz);
    Edits().EditCrossover(CKTV_OutData::kHpfNode, [hz](CFilter& f) { f.SetFreq(hz, MARK_EDIT); });
    m_pView->RedrawGraph(CKTV_OutData::kHpfNode);
}

void COutputDlg::OnLpfFreqChanged()
{
    if (!CanEdit())
        return;
    CNumSpin& lpf = Get<CNumSpin>(IDC_LPF_FREQ_SPIN);
    const int hz = COutputDlgEdits::LimitLpfFreq(lpf.GetPos(), Get<CNumSpin>(IDC_HPF_FREQ_SPIN).GetPos());
    if (hz != lpf.GetPos())
        lpf.SetPos(hz);
    Edits().EditCrossover(CKTV_OutData::kLpfNode, [hz](CFilter& f) { f.SetFreq(hz, MARK_EDIT); });
    m_pView->RedrawGraph(CKTV_OutData::kLpfNode);
}

// ---- all-bypass, EQ mode and reset --------------------------------------------------------------

void COutputDlg::AllBypass()
{
    ToggleAllBypass();
}

void COutputDlg::ShowBandColumns()
{
    for (int n = 0; n < EQ_BAND_COUNT; ++n) {
        const CFilter& band = *m_pRecord->GetBand(n);
        // With the whole channel bypassed the kept gains are not put up first, since
        // ShowBandBypass moves bypassed bands to flat anyway. The caller must have tested
        // m_pRecord.
        if (!m_bAllBypass)
            ShowGain(n, band.GetGainPos());
        ShowBandBypass(band.IsBypassed(), n);
    }
}

COutputDlgEdits COutputDlg::Edits() const
{
    assert(m_pKtvData && m_pView);
    return COutputDlgEdits(*m_pKtvData, *m_pView);
}

void COutputDlg::ToggleAllBypass()
{
    if (!m_pRecord || !m_pKtvData || !m_pView)
        return;
    // The direction comes from the host's button, not from m_bAllBypass: checked asks for bypass
    // off. On a zero result that button is set to on and the band columns are not refreshed.
    if (!Edits().SwitchAllBypass(m_pView->IsAllBypassButtonChecked() ? 0 : 1)) {
        m_pView->SetAllBypassButton(1);
        return;
    }
    // Set before ShowBandColumns, which reads m_bAllBypass to decide whether to show the kept
    // gains.
    m_bAllBypass = m_pRecord->UpdateAllBypassed();
    ShowBandColumns();
    m_pView->SetAllBypassButton(m_bAllBypass);
    m_pView->RedrawGraph(-1);
}

void COutputDlg::ToggleEqMode()
{
    if (!m_pRecord || !m_pKtvData || !m_pView)
        return;
    CXPButton& modeButton = Get<CXPButton>(IDC_EQ_MODE);
    const int geq = modeButton.GetState() ? 0 : 1;
    // The question names the mode to come, and a refusal returns before any button, box or record
    // has changed.
    if (!m_pView->Confirm(Ask(geq ? TO_GEQ_QUESTION : TO_PEQ_QUESTION)))
        return;
    modeButton.SetState(unsigned(geq));
    m_pView->SetEqModeButton(geq);
    EnableFreqQBoxes(geq);
    Edits().SwitchEqMode(geq);
    ShowResetEq();
    m_pView->RedrawGraph(-1);
}

void COutputDlg::OnResetEq()
{
    if (!m_pView || !m_pView->Confirm(Ask(RESET_QUESTION)))
        return;
    ResetLinkedEq();
    m_pView->RedrawGraph(-1);
}

// Resets without asking, so a caller that wants the user's consent asks first, as OnResetEq does.
void COutputDlg::ResetLinkedEq()
{
    if (!m_pKtvData || !m_pView)
        return;
    Edits().ResetLinkGroupEq();
    ShowResetEq();
}

// Acts on the current channel instead of the link group, and takes the pair link's state from the
// host at the moment of the reset.
void COutputDlg::OnResetChannelEq()
{
    if (!m_pKtvData || !m_pView || !m_pView->Confirm(Ask(RESET_QUESTION)))
        return;
    Edits().ResetCurrentEq(m_pView->IsPairLinkOn());
    ShowResetEq();
}

void COutputDlg::ShowResetEq()
{
    // Loaded once the lock is free: a value a box refused would open a message box.
    LoadChannel();
    // m_pView is used without a test, so callers must have made sure of it.
    m_pView->RedrawGraph(-1);
}

// ---- keyboard -----------------------------------------------------------------------------------

namespace {

// The band of a control of a row, or -1.
int BandOf(const wxWindow* window, int base)
{
    if (!window)
        return -1;
    const int band = window->GetId() - base;
    // An id below the base gives a negative number and one past the row gives EQ_BAND_COUNT or
    // more; both come back as -1. The window's class is not looked at.
    return band >= 0 && band < EQ_BAND_COUNT ? band : -1;
}

bool IsEnter(int key)
{
    return key == WXK_RETURN || key == WXK_NUMPAD_ENTER;
}

}  // namespace

// The tests run in order, and the first that takes the key returns without Skip, so the key goes
// no further. What none of them takes is passed on: a left arrow in a box, for example, is refused
// by MoveSliderFocus and goes on to the edit.
void COutputDlg::OnCharHook(wxKeyEvent& event)
{
    // The window the key is for: the one with the focus.
    auto* focus = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!focus)
        focus = wxWindow::FindFocus();
    if (focus)
        focus = focus->GetMainWindowOfCompositeControl();  // an edit, not the entry inside it
    const int key = event.GetKeyCode();
    if ((key == WXK_LEFT || key == WXK_RIGHT) && MoveSliderFocus(focus, key == WXK_LEFT ? -1 : 1))
        return;
    if (IsEnter(key) && MoveBoxFocusOnEnter(focus))
        return;
    if (key == WXK_TAB && MoveFocusOnTab(focus, !event.ShiftDown()))
        return;
    // Space on a bypass button toggles the band here; as the event is not skipped, the button gets
    // no key press of its own from it.
    if (key == WXK_SPACE && dynamic_cast<CXPButton*>(focus) && BandOf(focus, IDC_BAND_BYPASS) >= 0) {
        OnBandBypass(BandOf(focus, IDC_BAND_BYPASS));
        return;
    }
    if (IsEnter(key) || key == WXK_ESCAPE) {
        // Neither presses a button nor closes anything: the focus leaves the control (an
        // edit takes its typed text) for the panel itself, and the key goes on to the
        // window the panel lies in, whose own rules may take the focus on.
        m_pSink->TakeFocus();
    }
    event.Skip();
}

bool COutputDlg::MoveSliderFocus(wxWindow* focus, int step)
{
    const int band = BandOf(focus, IDC_BAND_SLIDER);
    if (band < 0 || !dynamic_cast<CBitmapSlider*>(focus))
        return false;
    // Wraps round at both ends. EQ_BAND_COUNT is added because % keeps the sign of a negative
    // number in C++: from band 0 a step of -1 gives EQ_BAND_COUNT - 1.
    const int next = (band + step + EQ_BAND_COUNT) % EQ_BAND_COUNT;
    // Queued, not sent: the next slider handles it after this key event is over. wxQueueEvent
    // takes ownership of the event object.
    wxQueueEvent(&Slider(next), new CControlEvent(EVT_SLIDER_FOCUS, IDC_BAND_SLIDER + next));
    return true;
}

bool COutputDlg::MoveBoxFocusOnEnter(wxWindow* focus)
{
    if (!dynamic_cast<CNumEdit*>(focus))
        return false;
    // Along the row; from the end of a row to the start of the next, the gain row to the
    // frequency row.
    struct Row {
        int base;
        int nextBase;
    };
    // Each row names the one after it and the last leads back to the first, so Enter can circle
    // through all three: the last frequency box goes on to the first Q box.
    static constexpr Row ROWS[] = {
        {IDC_BAND_FREQ, IDC_BAND_Q}, {IDC_BAND_Q, IDC_BAND_GAIN}, {IDC_BAND_GAIN, IDC_BAND_FREQ}};
    for (const Row& row : ROWS) {
        const int band = BandOf(focus, row.base);
        if (band < 0)
            continue;
        const int next = band + 1 < EQ_BAND_COUNT ? row.base + band + 1 : row.nextBase;
        FindControl(next)->SetFocus();
        return true;
    }
    return false;
}

bool COutputDlg::MoveFocusOnTab(wxWindow* focus, bool forward)
{
    // Tab out of the last gain box leaves the panel and does not go on to the bypass buttons. The
    // key counts as taken even when there is no host.
    if (forward && focus == &GainBox(EQ_BAND_COUNT - 1)) {
        if (m_pView)
            m_pView->FocusFormAfterPanel();
        return true;
    }
    // The panel's tab stops: the three boxes band by band, then the bypass buttons; a
    // slider stands for its gain box.
    std::vector<wxWindow*> stops;
    // Band b's frequency, Q and gain boxes land at 3b, 3b + 1 and 3b + 2, and its bypass button at
    // 3 * EQ_BAND_COUNT + b.
    for (int n = 0; n < EQ_BAND_COUNT; ++n)
        for (wxWindow* box : {static_cast<wxWindow*>(&FreqBox(n)), static_cast<wxWindow*>(&QBox(n)),
                              static_cast<wxWindow*>(&GainBox(n))})
            stops.push_back(box);
    for (int n = 0; n < EQ_BAND_COUNT; ++n)
        stops.push_back(&BypassButton(n));
    wxWindow* from = focus;
    // A slider is not a stop, so Tab goes on from its gain box, forward to the next band's boxes.
    // The test at the top looks at focus, not from, so the last band's slider leads to the first
    // bypass button and not out of the panel.
    if (const int band = BandOf(focus, IDC_BAND_SLIDER); band >= 0 && dynamic_cast<CBitmapSlider*>(focus))
        from = &GainBox(band);
    const auto at = std::find(stops.begin(), stops.end(), from);
    if (at == stops.end())
        return false;
    const std::size_t count = stops.size();
    std::size_t index = std::size_t(at - stops.begin());
    // Boxes disabled in GEQ mode are passed over.
    for (std::size_t tries = 0; tries < count; ++tries) {
        // Going back adds count - 1 in place of subtracting 1, because the index is unsigned: from
        // 0 it becomes count - 1, the last bypass button.
        index = (index + (forward ? 1 : count - 1)) % count;
        if (stops[index]->IsEnabled())
            break;
    }
    stops[index]->SetFocus();
    return true;
}
