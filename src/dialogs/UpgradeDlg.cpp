/*
 * Puts the firmware update's controls on the screen and passes the user's commands to an
 * IUpgradeHost; it transfers nothing itself. Construction builds and fills the controls, then
 * publishes a progress sink and a status store through two global pointers, and a timer copies
 * each new status text to its label. While g_bUpgradeMode is set, browsing, factory reset and
 * closing are refused with a notice. Button clicks find their handler through a table of ids.
 */
#include "dialogs/UpgradeDlg.h"

#include <string>
#include <vector>

#include <wx/combobox.h>
#include <wx/dcbuffer.h>
#include <wx/textctrl.h>

#include "controls/BitButton.h"
#include "controls/ButtonRadio.h"
#include "controls/GradientProgressCtrl.h"
#include "controls/Messages.h"
#include "controls/StaticText.h"
#include "controls/SxGroupBox.h"
#include "controls/TransparentStatic.h"
#include "link/ComPortChoice.h"
#include "link/ComPortList.h"
#include "link/LinkGlobals.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/ColorRef.h"
#include "res/SharedObjects.h"
#include "res/UpgradeDlgMap.h"

namespace {

// A COLORREF keeps red in its lowest byte and blue in its third, so this is red 0, green 0, blue
// 255.
constexpr COLORREF STATUS_TEXT_COLOUR = 0xFF0000;  // blue

const char* const REFUSAL_CN = "更新中 请勿关闭!";
const char* const REFUSAL_EN = "Don't close up the update!";
const char* const RESET_QUESTION_CN =
    "恢复出厂设置后，您的数据会全部丢失，这个过程是不可恢复的！ 选择'是'则清除数据，选择'否'则不进行操作";
const char* const RESET_QUESTION_EN =
    "After restoring the factory settings, all your data will be lost. This process is not recoverable!  "
    "Choose 'YES' to clear the data, and choose 'NO' to do nothing.";

wxString Lang(const char* chinese, const char* english)
{
    return wxString::FromUTF8(LangText(chinese, english));
}

wxRect RectOf(int id)
{
    return UpgradeDlgRectOf(id);
}

// Hidden before the dialog first shows, so a control the dialog keeps hidden never
// appears and never takes the focus.
template <typename Control>
Control* Placed(Control* control)
{
    // The control's own id finds its table entry, so the id given at creation also decides whether
    // it is visible.
    if (!UpgradeDlgControlOf(control->GetId()).visible)
        control->Hide();
    return control;
}

CBitButton* MakeButton(wxWindow* parent, int id)
{
    const wxRect rect = RectOf(id);
    return Placed(new CBitButton(parent, id, wxEmptyString, rect.GetTopLeft(), rect.GetSize()));
}

CTransparentStatic* MakeLabel(wxWindow* parent, int id, const wxString& text, long style = 0)
{
    const wxRect rect = RectOf(id);
    return Placed(new CTransparentStatic(parent, id, text, rect.GetTopLeft(), rect.GetSize(), style));
}

}  // namespace

CUpgradeDlg::CUpgradeDlg(wxWindow* parent, IUpgradeHost& host)
    : wxDialog(parent, IDD_UPGRADE_DLG, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_host(host)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(SizeOf(UPGRADE_DLG_SIZE));
    // OnInitDialog uses the controls, so they have to exist first. It is called directly and not
    // through wxEVT_INIT_DIALOG, so it runs once for each dialog object and not at each showing.
    CreateControls();
    OnInitDialog();
    CentreOnParent();

    Bind(wxEVT_PAINT, &CUpgradeDlg::OnPaint, this);
    Bind(wxEVT_CLOSE_WINDOW, &CUpgradeDlg::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CUpgradeDlg::OnCharHook, this);
    Bind(wxEVT_BUTTON, &CUpgradeDlg::OnButton, this);
}

CUpgradeDlg::~CUpgradeDlg()
{
    // The timer's callback uses the status store and the label, so it stops before anything else
    // is taken down.
    m_pStatusPoll.reset();
    // Only what is still ours: the view may already have withdrawn both.
    IProgressSink* bar = m_pProgressSink.get();
    // The pointer becomes null only if it still holds this dialog's sink. On a mismatch the call
    // overwrites its first argument with the value found, which is why a local copy is passed.
    g_pUpgradeProgress.compare_exchange_strong(bar, nullptr);
    IUpgradeStatus* status = &m_statusStore;
    g_pUpgradeStatus.compare_exchange_strong(status, nullptr);
}

void CUpgradeDlg::CreateControls()
{
    m_pCancel = MakeButton(this, IDC_UPG_CANCEL);
    m_pCancel->Disable();
    m_pFactoryReset = MakeButton(this, IDC_UPG_FACTORY_RESET);

    const wxRect ports = RectOf(IDC_UPG_COM_PORTS);
    // Only the width comes from the table; wxDefaultCoord lets the combo box take its natural
    // height.
    m_pComPorts = Placed(new wxComboBox(this, IDC_UPG_COM_PORTS, wxEmptyString, ports.GetTopLeft(),
                                        wxSize(ports.width, wxDefaultCoord), 0, nullptr, wxCB_DROPDOWN | wxCB_SORT));

    m_pCloseButton = MakeButton(this, IDC_UPG_CLOSE);
    m_pCloseButton->Disable();

    const wxRect fileGroup = RectOf(IDC_UPG_FILE_GROUP);
    m_pFileGroup =
        Placed(new CSxGroupBox(this, IDC_UPG_FILE_GROUP, "Hex File", fileGroup.GetTopLeft(), fileGroup.GetSize()));
    m_pFileGroup->Disable();
    const wxRect interfaceGroup = RectOf(IDC_UPG_INTERFACE_GROUP);
    m_pInterfaceGroup = Placed(new CSxGroupBox(this, IDC_UPG_INTERFACE_GROUP, "Communication interface",
                                               interfaceGroup.GetTopLeft(), interfaceGroup.GetSize()));
    m_pToolLabel = MakeLabel(this, IDC_UPG_TOOL_LABEL, "Update Tool");
    m_pStatus = MakeLabel(this, IDC_UPG_STATUS, wxEmptyString, SS_CENTER);
    m_pStatus->Disable();

    const wxRect bar = RectOf(IDC_UPG_PROGRESS);
    m_pProgress = Placed(new CGradientProgressCtrl(this, IDC_UPG_PROGRESS, bar.GetTopLeft(), bar.GetSize()));
    m_pFileLabel = MakeLabel(this, IDC_UPG_FILE_LABEL, "Hex File");

    const wxRect path = RectOf(IDC_UPG_PATH);
    m_pPath = Placed(new wxTextCtrl(this, IDC_UPG_PATH, wxEmptyString, path.GetTopLeft(), path.GetSize()));
    m_pStart = MakeButton(this, IDC_UPG_START);
    m_pBrowse = MakeButton(this, IDC_UPG_BROWSE);

    static constexpr int RADIO_IDS[] = {IDC_UPG_USB, IDC_UPG_WIFI, IDC_UPG_COM};
    static constexpr const char* RADIO_TEXTS[] = {"USB", "WIFI", "COM"};
    // wxRB_GROUP on the first button alone joins all three into one group. A button's place is
    // also its interface number: 0 USB, 1 WIFI, 2 COM.
    for (std::size_t i = 0; i < m_radios.size(); ++i) {
        const wxRect rect = RectOf(RADIO_IDS[i]);
        m_radios[i] = Placed(new CButtonRadio(this, RADIO_IDS[i], RADIO_TEXTS[i], rect.GetTopLeft(), rect.GetSize(),
                                              i == 0 ? wxRB_GROUP : 0));
    }
}

void CUpgradeDlg::OnInitDialog()
{
    // The radio group shows the interface choice: USB at every opening.
    m_radios[std::size_t(m_nInterface)]->SetValue(true);
    // Place 0 is Chinese and place 1 English, the order Background() relies on. With both loaded,
    // painting picks one by the language in force at that moment.
    m_backgrounds = {ArtBitmapIn(IDB_UPGRADE_BACK_CN, true), ArtBitmapIn(IDB_UPGRADE_BACK_EN, false)};
    FillComPortCombo();
    SetTextsAndSkins();
    ShowFirmwarePath();

    // The adapter wraps the store of the progress bar, so the bar has to exist first, and the
    // dialog keeps the adapter alive while the global pointer names it.
    m_pProgressSink = std::make_unique<CProgressSinkAdapter>(m_pProgress->Store());
    g_pUpgradeProgress = m_pProgressSink.get();
    m_pProgress->ShowPercent(true);

    g_pUpgradeStatus = &m_statusStore;
    m_pStatus->SetTextColor(WxColour(STATUS_TEXT_COLOUR));
    m_pStatus->SetLabel(wxEmptyString);
    // The label is written from this timer, so code that posts a status needs only the store and
    // never touches a window.
    m_pStatusPoll = ControlClock().MakeTimer([this] { SyncStatus(); });
    m_pStatusPoll->Start(STATUS_POLL_MS);
}

void CUpgradeDlg::SetTextsAndSkins()
{
    // The four captions set from here replace the fixed ones given in CreateControls.
    m_pInterfaceGroup->SetText(Lang("通信接口", "Communication interface"));
    m_pFileGroup->SetText(Lang("文件", "Update File"));
    m_pFileLabel->SetLabel(Lang("Hex文件", "File"));
    m_pToolLabel->SetLabel(Lang("通信接口", "Communication interface"));
    SetTitle(Lang("设备固件更新", "Device Firmware Update"));

    const bool chinese = g_bChinese != 0;
    for (const UpgradeButtonArt& art : UPGRADE_BUTTON_ART) {
        const std::array<int, 3>& ids = chinese ? art.chinese : art.english;
        // An id with no window, or with a window that is not a CBitButton, gives null and is
        // skipped.
        if (auto* button = dynamic_cast<CBitButton*>(FindWindow(art.id)))
            button->SetBitmaps(ids[0], ids[1], ids[2]);
    }
}

void CUpgradeDlg::FillComPortCombo()
{
    // The combo box's own search starts after its second item.
    constexpr int FIRST_SEARCHED = 2;
    std::vector<SComPortInfo> ports;
    ListComPorts(ports, false);
    const ComPortChoice choice = ChooseComPort(ports, m_strComName, FIRST_SEARCHED);
    m_pComPorts->Clear();
    for (const std::string& item : choice.items)
        m_pComPorts->Append(wxString::FromUTF8(item));
    // The list sorts its items, so the choice is found by its text.
    m_pComPorts->SetStringSelection(wxString::FromUTF8(choice.port));
    // The remembered name follows the choice, so it matches the selected port even when that
    // differs from the one asked for.
    m_strComName = choice.port;
}

void CUpgradeDlg::ShowFirmwarePath()
{
    // ChangeValue, unlike SetValue, sends no text event for a change made by the program.
    m_pPath->ChangeValue(wxString::FromUTF8(g_strFirmwarePath));
}

void CUpgradeDlg::ReadInterface()
{
    // With no radio button on, m_nInterface keeps its earlier value.
    for (std::size_t i = 0; i < m_radios.size(); ++i)
        if (m_radios[i]->GetValue())
            m_nInterface = int(i);
}

bool CUpgradeDlg::RefuseWhileUpdating()
{
    // True means that the user has already been told, so a caller has only to return or veto.
    if (!g_bUpgradeMode)
        return false;
    ShowNotice(LangText(REFUSAL_CN, REFUSAL_EN));
    return true;
}

void CUpgradeDlg::CloseWith(int code)
{
    // EndModal is valid only inside a modal loop. A modeless dialog is hidden instead, with its
    // code kept for the owner; neither way destroys the object.
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

// ---- handlers -----------------------------------------------------------------------------

namespace {

struct ButtonRoute {
    int id;
    void (CUpgradeDlg::*handler)();
};

// The handlers share one signature without arguments, so a new button needs only a row here and a
// handler of that form.
constexpr ButtonRoute BUTTON_ROUTES[] = {
    {IDC_UPG_START, &CUpgradeDlg::OnStart},         {IDC_UPG_BROWSE, &CUpgradeDlg::OnBrowse},
    {IDC_UPG_CLOSE, &CUpgradeDlg::OnCloseButton},   {IDC_UPG_FACTORY_RESET, &CUpgradeDlg::OnFactoryReset},
    {IDC_UPG_CANCEL, &CUpgradeDlg::OnCancelButton},
};

}  // namespace

void CUpgradeDlg::OnButton(wxCommandEvent& event)
{
    // An id without a row ends here with no Skip, so wxDialog's standard button handling does not
    // see it either.
    for (const ButtonRoute& route : BUTTON_ROUTES)
        if (route.id == event.GetId()) {
            (this->*route.handler)();
            return;
        }
}

void CUpgradeDlg::OnStart()
{
    // A second start is ignored without the notice that the other commands show.
    if (g_bUpgradeMode)
        return;
    // A path typed into the edit is used as it stands.
    g_strFirmwarePath = m_pPath->GetValue().utf8_string();
    ReadInterface();
    // Both values are taken before StartUpgrade, which may change them, so that the old link can
    // be compared with the chosen interface afterwards.
    const int bWasOpen = m_host.IsDeviceOpen();
    const int previousType = g_nConnectType;
    m_bConnected = m_host.StartUpgrade();
    if (!m_bConnected) {
        // A file that failed to open has emptied the remembered path.
        ShowFirmwarePath();
        return;
    }
    // The condition binds before the question mark: a device that was open on type 0 with WIFI (1)
    // chosen gives 1, while a device that was not open gives 0 whatever was chosen.
    g_bInterfaceChanged = bWasOpen && previousType != m_nInterface ? 1 : 0;
}

void CUpgradeDlg::OnBrowse()
{
    if (RefuseWhileUpdating())
        return;
    m_host.ChooseFirmwareFile();
    // The edit shows the remembered path again whatever the host did, so text typed there without
    // a start is replaced.
    ShowFirmwarePath();
}

void CUpgradeDlg::OnFactoryReset()
{
    if (RefuseWhileUpdating())
        return;
    // Answering no leaves the dialog open. After a yes it closes with wxID_OK even if no device
    // was open and only the notice was shown.
    if (!TheMessages().Confirm(LangText(RESET_QUESTION_CN, RESET_QUESTION_EN), ConfirmButtons::YesNo))
        return;
    if (m_host.IsDeviceOpen())
        m_host.SendFactoryReset();
    else
        ShowNotice(LangText("设备未连接", "The device is not connected"));
    CloseWith(wxID_OK);
}

void CUpgradeDlg::OnCloseButton()
{
    if (!RefuseWhileUpdating())
        CloseWith(wxID_CANCEL);
}

void CUpgradeDlg::OnCancelButton()
{
    if (!RefuseWhileUpdating())
        CloseWith(wxID_CANCEL);
}

void CUpgradeDlg::OnClose(wxCloseEvent& event)
{
    // CanVeto is tested first: a close that cannot be vetoed goes through during an update too,
    // and without the notice.
    if (event.CanVeto() && RefuseWhileUpdating()) {
        event.Veto();
        return;
    }
    // The event is not skipped, so the default close handling does not run and CloseWith alone
    // decides what happens to the window.
    CloseWith(wxID_CANCEL);
}

void CUpgradeDlg::SyncStatus()
{
    // With nothing new in the store the label is left alone, which spares a repaint at each tick.
    if (const std::optional<std::string> text = m_statusStore.TakeNew())
        m_pStatus->SetLabel(wxString::FromUTF8(*text));
}

// Enter and Escape neither start nor close anything: they only put the focus on the
// dialog. Every other key goes its normal way.
void CUpgradeDlg::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE: SetFocus(); return;
    // Without Skip the hook would swallow the key, and nothing could be typed into the path edit.
    default: event.Skip(); return;
    }
}

// ---- the picture ------------------------------------------------------------------------------

const wxBitmap& CUpgradeDlg::Background() const
{
    return m_backgrounds[g_bChinese ? 0 : 1];
}

void CUpgradeDlg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(g_brDialogBack);
    // The brush fills the whole area first, so a missing picture, or one smaller than the window,
    // leaves no unpainted part.
    dc.Clear();
    if (Background().IsOk())
        dc.DrawBitmap(Background(), 0, 0);
}

void CUpgradeDlg::PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent)
{
    // Uses the same picture and brush as OnPaint, so a control that paints its background through
    // this call matches the dialog around it.
    PaintPictureUnder(dc, rectInParent, Background(), g_brDialogBack);
}
