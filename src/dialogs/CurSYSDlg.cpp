/*
 * Shows limiter values per output channel and stores each change through CLimiterEdits. The
 * constructor makes a bare window; SetUpDialog, which DoModal calls, creates the controls, gives
 * them texts and ranges and only then binds the events. An event's control id is turned into a
 * channel number, the handler for that parameter stores the value, and a ShowLinked method reads
 * it back into the controls of the linked channels. m_pKtvData must be set before the first
 * SetUpDialog: without it m_pEdits stays null and changes are dropped.
 */
#include "dialogs/CurSYSDlg.h"

#include <wx/choice.h>

#include "controls/ControlEvents.h"
#include "controls/FontStatic.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SxGroupBox.h"
#include "model/SharedDefine.h"
#include "res/CurSYSDlgMap.h"
#include "res/SharedObjects.h"

namespace {

constexpr int LABEL_FONT_HEIGHT = 15;
constexpr int THRESHOLD_KIND = 24;  // "%0.1fdBu" from -30 dBu
constexpr int ATTACK_KIND = 5;
constexpr int MAX_THRESHOLD = 360;
constexpr int MAX_ATTACK = 106;
// The 361 positions step by 0.1 from -30 dBu: position 0 reads -30.0dBu, 300 reads 0.0dBu and 360
// reads 6.0dBu.
constexpr double THRESHOLD_OFFSET = 30.0;
constexpr double THRESHOLD_SCALE = 0.1;

// The index in this list is the value stored for the release, so the order must not change: "Atk *
// 16" is stored as 4.
const char* const RELEASE_ITEMS[] = {"Atk * 2", "Atk * 4", "Atk * 6", "Atk * 8", "Atk * 16", "Atk * 32"};

wxString Lang(const char* chinese, const char* english)
{
    return wxString::FromUTF8(LangText(chinese, english));
}

wxRect Pixels(const DialogUnitRect& place)
{
    return PixelRectOf(place);
}

}  // namespace

CCurSYSDlg::CCurSYSDlg(wxWindow* parent)
    : wxDialog(parent, IDD_CURSYS_DLG, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
}

void CCurSYSDlg::SetUpDialog()
{
    // A second run would create every control again and bind the handlers twice.
    if (m_bSetUp)
        return;
    m_bSetUp = true;
    SetBackgroundColour(g_brDialogBack.GetColour());
    // Set before the controls are made, since a child window takes its parent's font when it is
    // created.
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(SizeOf(SYS_DLG_SIZE));
    // Made here only, so data assigned after the first set-up is not picked up.
    if (m_pKtvData)
        m_pEdits = std::make_unique<CLimiterEdits>(*m_pKtvData);
    CreateControls();
    ApplyLanguage();
    SetUpLimiterControls();
    CentreOnScreen();

    // Bound after the controls have been put at 0, so a change event sent during that set-up finds
    // no handler here and cannot store zeros.
    Bind(wxEVT_CHAR_HOOK, &CCurSYSDlg::OnCharHook, this);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent&) { OnSourceSelChange(); }, IDC_SYS_SOURCE);
    Bind(
        wxEVT_CHOICE, [this](wxCommandEvent& e) { OnReleaseChanged(e.GetId() - IDC_SYS_RELEASE); }, IDC_SYS_RELEASE,
        IDC_SYS_RELEASE + SYS_DLG_CHANNELS - 1);
    const auto onThreshold = [this](CControlEvent& e) {
        // Edits and spins share one handler. The test needs the spin ids to lie above the edit
        // ids: both IDC_SYS_THRESHOLD + 4 and IDC_SYS_THRESHOLD_SPIN + 4 give channel 4.
        const int id = e.GetId();
        OnThresholdChanged(id >= IDC_SYS_THRESHOLD_SPIN ? id - IDC_SYS_THRESHOLD_SPIN : id - IDC_SYS_THRESHOLD);
    };
    Bind(EVT_NEN_CHANGED, onThreshold, IDC_SYS_THRESHOLD, IDC_SYS_THRESHOLD + SYS_DLG_CHANNELS - 1);
    Bind(EVT_NEN_CHANGED, onThreshold, IDC_SYS_THRESHOLD_SPIN, IDC_SYS_THRESHOLD_SPIN + SYS_DLG_CHANNELS - 1);
    const auto onAttack = [this](CControlEvent& e) {
        const int id = e.GetId();
        OnAttackChanged(id >= IDC_SYS_ATTACK_SPIN ? id - IDC_SYS_ATTACK_SPIN : id - IDC_SYS_ATTACK);
    };
    Bind(EVT_NEN_CHANGED, onAttack, IDC_SYS_ATTACK, IDC_SYS_ATTACK + SYS_DLG_CHANNELS - 1);
    Bind(EVT_NEN_CHANGED, onAttack, IDC_SYS_ATTACK_SPIN, IDC_SYS_ATTACK_SPIN + SYS_DLG_CHANNELS - 1);
}

int CCurSYSDlg::DoModal()
{
    SetUpDialog();
    return ShowModal();
}

void CCurSYSDlg::CreateControls()
{
    const wxRect label = Pixels(SYS_SOURCE_LABEL_RECT);
    m_pSourceLabel = new CFontStatic(this, IDC_SYS_SOURCE_LABEL, wxEmptyString, label.GetTopLeft(), label.GetSize());
    const wxRect source = Pixels(SYS_SOURCE_RECT);
    // The height is left to the toolkit; only the width comes from the layout.
    m_pSource = new wxChoice(this, IDC_SYS_SOURCE, source.GetTopLeft(), wxSize(source.width, wxDefaultCoord));
    // Frames first, so that the value controls lie over them.
    for (int ch = 0; ch < SYS_DLG_CHANNELS; ++ch) {
        const wxRect frame = Pixels(SysFrameRect(ch));
        m_frames[std::size_t(ch)] =
            new CSxGroupBox(this, IDC_SYS_FRAME + ch, wxEmptyString, frame.GetTopLeft(), frame.GetSize());
    }
    for (int k = 0; k < SYS_DLG_LABELS; ++k) {
        const wxRect rect = Pixels(SysLabelRect(k));
        m_labels[std::size_t(k)] =
            new CFontStatic(this, IDC_SYS_LABEL + k, wxEmptyString, rect.GetTopLeft(), rect.GetSize());
    }
    wxArrayString releases;
    for (const char* item : RELEASE_ITEMS)
        releases.Add(item);
    for (int ch = 0; ch < SYS_DLG_CHANNELS; ++ch) {
        const std::size_t i = std::size_t(ch);
        const wxRect threshold = Pixels(SysValueRect(ch, 0));
        m_thresholdEdits[i] = new CNumEdit(this, IDC_SYS_THRESHOLD + ch, threshold.GetTopLeft(), threshold.GetSize());
        const wxRect thresholdSpin = Pixels(SysSpinRect(ch, 0));
        m_thresholdSpins[i] =
            new CNumSpin(this, IDC_SYS_THRESHOLD_SPIN + ch, thresholdSpin.GetTopLeft(), thresholdSpin.GetSize());
        const wxRect attack = Pixels(SysValueRect(ch, 1));
        m_attackEdits[i] = new CNumEdit(this, IDC_SYS_ATTACK + ch, attack.GetTopLeft(), attack.GetSize());
        const wxRect attackSpin = Pixels(SysSpinRect(ch, 1));
        m_attackSpins[i] = new CNumSpin(this, IDC_SYS_ATTACK_SPIN + ch, attackSpin.GetTopLeft(), attackSpin.GetSize());
        const wxRect release = Pixels(SysValueRect(ch, 2));
        // There is no spin for the release, so the list takes the width of the value field and of
        // the spin's place together.
        m_releaseLists[i] = new wxChoice(
            this, IDC_SYS_RELEASE + ch, release.GetTopLeft(),
            wxSize(Pixels(SysValueRect(ch, 2)).width + Pixels(SysSpinRect(ch, 2)).width, wxDefaultCoord), releases);
    }
}

void CCurSYSDlg::ApplyLanguage()
{
    for (CFontStatic* label : {m_labels[0], m_labels[1], m_labels[2], m_pSourceLabel})
        label->SetFontHeight(LABEL_FONT_HEIGHT);
    SetTitle(Lang("设置", "Limiter"));
    m_pSourceLabel->SetText(Lang("音源", "Source"));
    m_pSource->Clear();
    m_pSource->Append("AUX");
    m_pSource->Append(Lang("高电平", "Hi.Level"));
    // Indexed by channel, so the order must match the channel numbers used in the ids; channel 4
    // is the centre.
    static const char* const FRAMES_CN[] = {"前左", "前右", "后左", "后右", "中置", "超低"};
    static const char* const FRAMES_EN[] = {"Front.Left", "Front.Right", "Rear.Left", "Rear.Right", "Center", "Sub"};
    static const char* const LABELS_CN[] = {"限幅电平", "响应时间", "释放时间", "限幅电平", "响应时间", "释放时间"};
    static const char* const LABELS_EN[] = {"DBu", "At.Time", "Re.Time", "DBu", "At.Time", "Re.Time"};
    for (int ch = 0; ch < SYS_DLG_CHANNELS; ++ch)
        m_frames[std::size_t(ch)]->SetText(Lang(FRAMES_CN[ch], FRAMES_EN[ch]), false);
    for (int k = 0; k < SYS_DLG_LABELS; ++k)
        m_labels[std::size_t(k)]->SetText(Lang(LABELS_CN[k], LABELS_EN[k]));
}

void CCurSYSDlg::SetUpLimiterControls()
{
    for (int ch = 0; ch < SYS_DLG_CHANNELS; ++ch) {
        CNumEdit& threshold = ThresholdEdit(ch);
        ThresholdSpin(ch).SetBuddy(&threshold);
        ThresholdSpin(ch).SetRange(0, MAX_THRESHOLD);
        threshold.SetKind(THRESHOLD_KIND, wxString());
        threshold.SetOffset(THRESHOLD_OFFSET);
        threshold.SetScale(THRESHOLD_SCALE);
        threshold.EnableColouring(false);
        AttackSpin(ch).SetBuddy(&AttackEdit(ch));
        AttackSpin(ch).SetRange(0, MAX_ATTACK);
        AttackEdit(ch).SetKind(ATTACK_KIND, wxString());
        AttackEdit(ch).EnableColouring(false);
        // Shown at their minimum in the kind, offset and scale now set.
        threshold.SetValue(0);
        AttackEdit(ch).SetValue(0);
    }
}

void CCurSYSDlg::OnSourceSelChange()
{
    // The source list only shows a choice: nothing in the records stands for it.
    (void)m_pSource->GetSelection();
}

void CCurSYSDlg::OnThresholdChanged(int ch)
{
    if (ch < 0 || ch >= SYS_DLG_CHANNELS || !m_pEdits)
        return;
    // The position is read from the spin even when the edit sent the event; the two were tied
    // together with SetBuddy.
    m_pEdits->SetThreshold(ch, ThresholdSpin(ch).GetPos());
    ShowLinkedThreshold(ch);
}

void CCurSYSDlg::OnAttackChanged(int ch)
{
    if (ch < 0 || ch >= SYS_DLG_CHANNELS || !m_pEdits)
        return;
    m_pEdits->SetAttack(ch, AttackSpin(ch).GetPos());
    ShowLinkedAttack(ch);
}

void CCurSYSDlg::OnReleaseChanged(int ch)
{
    if (ch < 0 || ch >= SYS_DLG_CHANNELS || !m_pEdits)
        return;
    m_pEdits->SetRelease(ch, ReleaseList(ch).GetSelection());
    ShowLinkedRelease(ch);
}

// Only the changed parameter is shown again in the linked channels, although the record
// copies all three.
void CCurSYSDlg::ShowLinkedThreshold(int ch)
{
    // Read back from the edits, not copied from the changed control, so the linked controls show
    // what is really stored.
    for (int j : CLimiterEdits::LinkedChannels(ch))
        ThresholdSpin(j).SetPos(m_pEdits->GetThreshold(j));
}

void CCurSYSDlg::ShowLinkedAttack(int ch)
{
    for (int j : CLimiterEdits::LinkedChannels(ch))
        AttackSpin(j).SetPos(m_pEdits->GetAttack(j));
}

void CCurSYSDlg::ShowLinkedRelease(int ch)
{
    for (int j : CLimiterEdits::LinkedChannels(ch))
        ReleaseList(j).SetSelection(m_pEdits->GetRelease(j));
}

// The hook sees a key before the focused control does, and returning without Skip keeps Enter and
// Esc from the toolkit's own dialog handling. Plain SetFocus could hand the focus on to a child,
// so the variant that ignores children is used; other keys go on as usual.
void CCurSYSDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE) {
        SetFocusIgnoringChildren();
        return;
    }
    event.Skip();
}
