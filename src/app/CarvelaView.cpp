/*
 * Runs the program's main form: it builds the graph and the helper objects around one document,
 * routes button, menu and mouse events to them, and passes what they want sent to the device on to
 * the link. Start-up runs from the constructor through OnInitialUpdate, which fills the controls
 * and ends by posting the first connect message. Device replies come back as queued events, and
 * OnDeviceMessage hands each to the session, the firmware updater or a method of the view. Device
 * tables such as g_CurImage and g_ChannelType are globals guarded by g_csComm, so several methods
 * copy under the lock and work on the copy. Closing has a fixed order: drop messages, stop the
 * thread, release the claim, then close the window.
 */
#include "app/CarvelaView.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <filesystem>
#include <utility>

#include <wx/filefn.h>
#include <wx/toplevel.h>

#include "app/AboutSoftDlg.h"
#include "app/Carvela.h"
#include "app/DeviceMessageEvent.h"
#include "controls/BitButton.h"
#include "controls/ButtonEvents.h"
#include "controls/Edit.h"
#include "controls/FileDialogST.h"
#include "controls/Messages.h"
#include "controls/PopupMenu.h"
#include "controls/XPButton.h"
#include "dialogs/All_Link_Dlg.h"
#include "dialogs/CH_Link_Dlg.h"
#include "dialogs/DataViewDlg.h"
#include "dialogs/DisplayDlg.h"
#include "dialogs/LimiterDlg.h"
#include "dialogs/ProgramDlg.h"
#include "dialogs/SPEKDlg.h"
#include "dialogs/SelectModalDlg.h"
#include "dialogs/SourceChangeDlg.h"
#include "dialogs/SourceLoadDlg.h"
#include "dialogs/SourceSaveDlg.h"
#include "dialogs/UpgradeDlg.h"
#include "dialogs/VersionDlg.h"
#include "editing/FStatic.h"
#include "editing/FormKeys.h"
#include "editing/FormLanguage.h"
#include "editing/FormSetup.h"
#include "editing/LinkPairs.h"
#include "editing/OutputDlg.h"
#include "editing/SeatDelays.h"
#include "editing/SpeakerRoles.h"
#include "editing/ViewMenus.h"
#include "link/DeviceMessages.h"
#include "link/LinkGlobals.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/PresetFiles.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/FormIds.h"
#include "res/FormMap.h"
#include "res/SharedObjects.h"

// Set by OnInitialUpdate, not by the constructor, and cleared by the destructor only while it
// still points to the view being destroyed.
CCarvelaView* g_pMainView = nullptr;

namespace {

constexpr int BACKGROUND_EN = 284;
constexpr int BACKGROUND_CN = 285;

}  // namespace

// The callbacks given to the helpers here end in the view, and those that redraw use m_pGraph,
// which the body makes only after every helper exists. A helper must therefore store its callback
// and not call it from its own constructor.
CCarvelaView::CCarvelaView(wxWindow* parent, CCarvelaDoc& document, ILinkPlatform& platform)
    : CSkinPanel(parent, wxID_ANY, wxDefaultPosition, wxSize(FORM_WIDTH, FORM_HEIGHT)),
      m_pDocument(&document),
      m_Controls(*this),
      m_Strips(m_Controls, document.m_KtvData),
      m_Delays(m_Controls, document.m_KtvData, [this](int ch) { SelectChannel(ch); }),
      m_Crossover(m_Controls, document.m_KtvData, [this](int node) { RedrawGraph(node); }),
      m_Curves(m_Controls, document.m_KtvData, m_nCurChannel, [this](int node) { RedrawGraph(node); }),
      m_TenBandRows(m_Controls, document.m_KtvData, [this](int node) { RedrawGraph(node); }),
      m_Roles(m_Controls, document.m_KtvData, *this, m_nCurChannel),
      m_Link(platform, document.m_KtvData, *this, [this](const std::string& text) { m_MsgBox.Show(text); }),
      m_PresetFiles(document, *this)
{
    SetBackgroundColour(g_brDialogBack.GetColour());
    // The one control of the form its owner makes: at the map's place, among the others.
    const wxRect graph = PixelRectOf(FindFormControl(ID_GRAPH)->rect);
    m_pGraph = new CFStatic(this, ID_GRAPH, graph.GetPosition(), graph.GetSize());
    // Registered under its id like the controls made from the map, so that lookups through
    // m_Controls find it too.
    m_Controls.Add(ID_GRAPH, *m_pGraph);
    BindHandlers();
}

CCarvelaView::~CCarvelaView()
{
    // The key handler was given references to the view and its controls, so it goes first, while
    // both are still whole.
    m_pKeys.reset();
    // Closing other than by the close button (the frame's close, the task bar): the
    // thread must be gone before anything of the view, and the claim goes exactly once.
    if (!m_bClosing) {
        StopCommThread(KEEP_LINK_OPEN);
        ReleaseDeviceClaim();
    }
    // The thread that moves the popup's bar is gone by now; the popup withdraws the
    // pointers to itself.
    delete g_pDisplayDlg;
    // A view made later may already have put itself here; its pointer must survive the end of this
    // one.
    if (g_pMainView == this)
        g_pMainView = nullptr;
}

void CCarvelaView::BindHandlers()
{
    Bind(EVT_DEVICE_MESSAGE, &CCarvelaView::OnDeviceMessage, this);
    Bind(wxEVT_LEFT_DOWN, &CCarvelaView::OnLButtonDown, this);
    Bind(wxEVT_MOTION, &CCarvelaView::OnMouseMove, this);
    Bind(wxEVT_LEFT_UP, &CCarvelaView::OnLButtonUp, this);
    // wxWidgets requires a window that captures the mouse to handle the loss of that capture, so
    // this binding belongs with the CaptureMouse call in OnLButtonDown.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CCarvelaView::OnCaptureLost, this);

    // Button events are command events and travel up from the child control to its parent, so one
    // binding per id on the view is enough and the controls need no pointer back to it.
    const auto button = [this](int id, void (CCarvelaView::*handler)()) {
        Bind(
            wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    button(ID_CONNECT, &CCarvelaView::OnConnectButton);
    button(ID_MINIMIZE, &CCarvelaView::OnMinimizeButton);
    button(ID_CLOSE, &CCarvelaView::OnCloseButton);
    button(ID_LANGUAGE, &CCarvelaView::OnLanguageButton);
    button(ID_ALL_BYPASS, &CCarvelaView::OnAllBypassButton);
    button(ID_EQ_RESET, &CCarvelaView::OnResetChannelEq);
    button(ID_PANEL_ALL_BYPASS, &CCarvelaView::OnPanelAllBypassButton);
    button(ID_EQ_MODE, &CCarvelaView::OnPanelEqModeButton);
    button(ID_GROUP_EQ_RESET, &CCarvelaView::OnResetLinkedEqButton);
    button(ID_REPORT, &CCarvelaView::OnReportButton);
    button(ID_SETTINGS_MENU, &CCarvelaView::OnSettingsButton);
    button(ID_PRESET_MENU, &CCarvelaView::OnPresetMenuButton);
    button(ID_PROGRAM, &CCarvelaView::OnProgramButton);
    button(ID_HELP_OPENER, &CCarvelaView::OnHelpButton);
    button(ID_PALETTE, &CCarvelaView::ShowSourcePalette);
    button(ID_MODE_OPEN, &CCarvelaView::LoadModeFile);
    button(ID_MODE_SAVE, &CCarvelaView::SaveModeFile);
    // The same for menu commands: the popup menus are tracked with the view as their window, so
    // the chosen item's id arrives here.
    const auto command = [this](int id, void (CCarvelaView::*handler)()) {
        Bind(
            wxEVT_MENU, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    command(ID_FIRMWARE_COMMAND, &CCarvelaView::OnFirmwareUpdate);
    command(ID_LANGUAGE_COMMAND, &CCarvelaView::OnLanguageCommand);
    command(ID_ABOUT_COMMAND, &CCarvelaView::OnAboutDevice);
    // The Chinese and the English preset menu use different ids for the same command, so both ids
    // must be bound to the same handler.
    command(ID_PRESET_RECALL_CN, &CCarvelaView::OnPresetRecall);
    command(ID_PRESET_RECALL_EN, &CCarvelaView::OnPresetRecall);
    command(ID_PRESET_SAVE_CN, &CCarvelaView::OnPresetSave);
    command(ID_PRESET_SAVE_EN, &CCarvelaView::OnPresetSave);
    button(ID_MIXER, &CCarvelaView::OnMixerButton);
    button(ID_MIXER2, &CCarvelaView::ShowMixerPanel);
    button(ID_SYSTEM, &CCarvelaView::OnSystemButton);
    button(ID_DELAY_MANAGER, &CCarvelaView::OnDelayManagerButton);
    Bind(EVT_MIXER_CLOSED, [this](wxCommandEvent&) { OnMixerClosed(); });
    // The id range includes both ends, hence the minus 1. The handler gets a zero-based number: a
    // click on ID_SELECT_FIRST + 2 calls OnChannelButton(2).
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& e) { m_Selection.OnChannelButton(e.GetId() - ID_SELECT_FIRST); },
        ID_SELECT_FIRST, ID_SELECT_FIRST + SELECT_BUTTONS - 1);
    // Unlike the channel buttons above, the picture buttons pass their whole id on, not an index.
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& e) { m_Selection.OnSpeakerPictureButton(e.GetId()); }, ID_PICTURE_FIRST,
        ID_PICTURE_FIRST + SPEAKER_POSITIONS - 1);
    m_Strips.Bind(*this);
    m_Master.Bind(*this);
    m_Delays.Bind(*this);
    m_Crossover.Bind(*this);
    m_Curves.Bind(*this);
    m_TenBandRows.Bind(*this);
    m_Roles.Bind(*this);
    m_Linking.Bind(*this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnModelSelect(); }, ID_MODEL_SELECT_COMMAND);
    m_Positions.Bind(*this);
    m_Curves.SetMixerReload([this] { ReloadMixerPanel(); });
    // The first value is the node that was moved, the second the channel code; OnEqCurveChanged
    // takes them in that order.
    Bind(EVT_EQ_CURVE_CHANGED, [this](CControlEvent& e) { OnEqCurveChanged(int(e.GetWParam()), int(e.GetLParam())); });
}

// Called at start and again by each full refresh, so m_pKtvData points to the current document's
// data before the controls are filled from it.
void CCarvelaView::BindDocumentData()
{
    m_pKtvData = &m_pDocument->m_KtvData;
}

// The order matters: the directory is needed by ApplyWorkMode and LoadUpgradeSettings, the data
// pointer by the graph, and the controls must be set up before the language, the outputs and the
// refresh touch them.
void CCarvelaView::OnInitialUpdate()
{
    // Read once and kept, so the data paths built from it stay the same even if the working
    // directory changes later.
    m_szAppDir = wxGetCwd().utf8_string();
    m_bClosing = 0;
    g_pMainView = this;
    m_Link.SetOwner(this);
    BindDocumentData();
    m_nOpenSourceDlg = 0;
    m_pGraph->SetOwner(this);
    m_pGraph->AttachData(m_pKtvData);
    // From here to the refresh the controls are set up, labelled, and then filled from the outputs
    // just loaded out of the live image.
    m_bCh56Two = 0;
    InitControls();
    ApplyLanguage();
    LoadOutputsFromLiveImage();
    RefreshAllControls();
    m_Link.StartDeviceNotices([this] { UpdateConnectButton(); });
    ApplyWorkMode();
    m_MsgBox.Create(this);
    m_Link.LoadUpgradeSettings(m_szAppDir);
    // The whole form drags the window; the rectangle stays as the form was laid out.
    m_rcDrag = wxRect(0, 0, FORM_WIDTH, FORM_HEIGHT);
    m_bDragging = 0;
    // The panel is fetched through a callback each time it is wanted, so the key handler keeps no
    // panel pointer of its own.
    m_pKeys = std::make_unique<CFormKeys>(*this, m_Controls, [this]() -> wxWindow* { return m_OutputDlg; });
    CreateProgressPopup();
    // Queued last, so the first connection attempt runs from the event loop, when the message box
    // and the progress popup already exist.
    Post(WM_AUTO_CONNECT, 0, 0);
}

// The panel and the selection callback are put in place before channel 0 is selected, because
// OnChannelSelected loads the panel for the chosen channel.
void CCarvelaView::InitControls()
{
    InitFormControls(m_Controls, *this);
    m_TenBandRows.InitRows();
    CreateOutputDlg();
    m_Selection.SetOnSelected([this](int channel) { OnChannelSelected(channel); });
    SetDelayUnit(g_nDelayUnit);
    m_nCurChannel = 0;
    SelectChannel(0);
}

// Makes the equaliser panel once, as a child filling the EQ host; a second call returns at once.
// It stays hidden until LoadOutputDlg has given it its data and a channel.
void CCarvelaView::CreateOutputDlg()
{
    if (m_OutputDlg)
        return;
    wxWindow& host = *m_Controls.Find(ID_EQ_HOST);
    m_OutputDlg = new COutputDlg(&host);
    m_OutputDlg->InitControls();
    m_OutputDlg->ShowWindow(0);
    m_OutputDlg->SetSize(wxRect(wxPoint(0, 0), host.GetClientSize()));
}

// Runs after a channel has been selected: the graph is moved to that output first, then the panel
// and the crossover controls are filled to match it.
void CCarvelaView::OnChannelSelected(int channel)
{
    m_pGraph->SelectOutputChannel(channel);
    m_pGraph->SetMode(EQ_GRAPH_OUTPUT);
    LoadOutputDlg();
    UpdateCrossoverControls();
}

// Carries a change made on the graph over to the controls. The two filter nodes go to the
// crossover; nodes from 0 up to just below EQ_NODE_HPF are equaliser bands; other values are
// ignored. With code EQ_GRAPH_CHANNEL_BASE + 3 and node 2, band 2 is reloaded in the panel and
// output 3's band 2 goes to the pair-partner copy.
void CCarvelaView::OnEqCurveChanged(int node, int code)
{
    if (node == EQ_NODE_HPF || node == EQ_NODE_LPF) {
        m_Crossover.OnGraphCrossoverChanged(node);
    } else if (node >= 0 && node < EQ_NODE_HPF) {
        if (m_OutputDlg)
            m_OutputDlg->OnGraphBandChanged(node);
        m_TenBandRows.CopyBandToPairPartnerOf(code - EQ_GRAPH_CHANNEL_BASE, node);
    }
}

void CCarvelaView::LoadOutputDlg()
{
    if (!m_OutputDlg)
        return;
    // The view and data pointers are handed over before every load, since LoadChannel works from
    // them and BindDocumentData may have set the data pointer again.
    m_OutputDlg->m_pView = this;
    m_OutputDlg->m_pKtvData = m_pKtvData;
    m_OutputDlg->LoadChannel();
    m_OutputDlg->ShowWindow(1);
}

// Fills the document's outputs from the live device image, one block at a time.
void CCarvelaView::LoadOutputsFromLiveImage()
{
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        std::array<std::uint8_t, OUTPUT_BLOCK_SIZE> block{};
        {
            // Held only while the block is copied; LoadChannel then parses the copy without making
            // the communication side wait. Each block is consistent in itself, but the lock is
            // given up between one output and the next.
            CommLock lock(g_csComm);
            const auto live = OutputBlockOf(std::as_const(g_CurImage), i);
            std::copy(live.begin(), live.end(), block.begin());
        }
        m_pKtvData->GetOutRoute().LoadChannel(block, i);
    }
}

// Sets the title, the file dialogs' start paths and the fixed filter settings, then selects the
// current channel again so that the controls show the result. It runs at start and again from
// OnSettingChange, so it must stay repeatable.
void CCarvelaView::ApplyWorkMode()
{
    if (wxWindow* mainWindow = wxGetTopLevelParent(this))
        mainWindow->SetLabel(wxString::FromUTF8(g_strTitle));
    InitDataFilePaths();
    ApplyWorkMode1Defaults();
    SelectChannel(m_nCurChannel);
    m_pGraph->Redraw(EQ_NODE_NONE);
}

void CCarvelaView::InitDataFilePaths()
{
    const auto startPath = [this](const char* extension) {
        return (std::filesystem::path(m_szAppDir) / "DataFile" / (std::string("*") + extension)).string();
    };
    m_szDspsSavePath = m_szDspsOpenPath = startPath(EXT_PRESET);
    m_szDspaSavePath = m_szDspaOpenPath = startPath(EXT_ALL_PRESETS);
    // Listening positions are kept in mode files; a start on any other pattern would
    // show none of them.
    m_szModeOpenPath = m_szModeSavePath = startPath(EXT_MODE);
    // Within each pair the save path comes before the open path. All six are plain strings, so the
    // compiler would not notice a swap.
    m_PresetFiles.SetStartPaths(m_szDspsSavePath, m_szDspsOpenPath, m_szDspaSavePath, m_szDspaOpenPath,
                                m_szModeSavePath, m_szModeOpenPath);
}

// Acts only on a change of the work area or on a notice with flags 0. The whole of ApplyWorkMode
// runs again, so the file dialogs' start paths return to the DataFile patterns as well.
void CCarvelaView::OnSettingChange(unsigned flags, const wxString& /*section*/)
{
    if (flags != SPI_SETWORKAREA && flags != 0)
        return;
    ApplyWorkMode();
    if (wxWindow* mainWindow = wxGetTopLevelParent(this))
        mainWindow->Update();
}

// Writes straight into the document's data, so the controls show it only after the reselection
// that follows in ApplyWorkMode.
void CCarvelaView::ApplyWorkMode1Defaults()
{
    CMusic_InData* music = m_pKtvData->GetMusicIn(0);
    music->GetBand(6)->SetType(FILTER_PEAKING);
    music->GetBand(8)->SetType(FILTER_HIGH_SHELF);
    // Outputs 0..5 offer every slope on both crossover filters.
    constexpr int FULL_SLOPE_LIST = 0, OUTPUTS_WITH_SLOPE_LIST = 6;
    for (int k = 0; k < OUTPUTS_WITH_SLOPE_LIST; ++k) {
        CKTV_OutData* out = m_pKtvData->GetOutput(k);
        out->GetHpf()->SetSlopeList(FULL_SLOPE_LIST);
        out->GetLpf()->SetSlopeList(FULL_SLOPE_LIST);
    }
}

// ---- language -------------------------------------------------------------------------------

void CCarvelaView::ApplyLanguage()
{
    // The flag for messages is brought in line with the form's, so a caller has only to change
    // g_bChinese before calling.
    g_bChineseMsg = g_bChinese;
    ApplyFormLanguage(m_Controls, *this, g_bChinese != 0);
    ShowListeningPositionName(CurrentListeningPosition());
    if (m_OutputDlg)
        m_OutputDlg->ApplyLanguage();
    SetPicture(Background());
    // The controls that look transparent paint the new background under themselves.
    for (wxWindow* child : GetChildren())
        child->Refresh();
}

const wxBitmap& CCarvelaView::Background()
{
    // Each picture is drawn when its language is first shown: most runs never show the other.
    wxBitmap& background = g_bChinese ? m_bmpBackCn : m_bmpBackEn;
    // A default-made wxBitmap is not OK, which is what marks a picture that has not been drawn
    // yet; afterwards the stored one is returned.
    if (!background.IsOk())
        background = ArtBitmap(g_bChinese ? BACKGROUND_CN : BACKGROUND_EN);
    return background;
}

void CCarvelaView::OnLanguageButton()
{
    g_bChinese = !g_bChinese;
    g_bChineseMsg = g_bChinese;
    ApplyLanguage();
    // Paints at once instead of waiting for the event loop to get to the refreshes that
    // ApplyLanguage asked for.
    Update();
}

void CCarvelaView::OnLanguageCommand()
{
    g_bChinese = !g_bChinese;
    ApplyLanguage();
}

// ---- refresh and channel selection ------------------------------------------------------------

void CCarvelaView::RefreshAllControls()
{
    // The guard lives to the end of the function, so every refresh below falls inside it.
    CSkinControl::BatchedRedraws batch(*this);
    // Comes before the refreshes, which take their values from the document's data.
    BindDocumentData();
    m_Master.RefreshMaster();  // with the input source and the extra levels
    m_Strips.RefreshStrips();
    m_Refresh.RefreshCurveButtons();
    RefreshSpeakerDelaySpins();
    if (g_nCurPage == 3)
        m_Controls.Get<CXPButton>(ID_CURVE_FIRST + g_nCurChannel).SetState(1);
    ResetLinkControls();
    UpdateCrossoverControls();
    m_pGraph->Redraw(EQ_NODE_NONE);
    RefreshRoutingMatrix();
    RefreshChannelTypeButtons();
    ShowSpeakerDelayControls();
    DoSelectChannel(g_nCurChannel);
    // The records may hold other levels now: after a read-back, a role change, a file.
    ReloadMixerPanel();
}

std::optional<int> CCarvelaView::FindChannelByType(std::uint8_t role) const
{
    // The leading :: is needed: without it the member would be found first. The span ends at
    // OUTPUT_COUNT, so entries of the table beyond the outputs can never match.
    return ::FindChannelByType(role, std::span<const std::uint8_t>(g_ChannelType.data(), OUTPUT_COUNT));
}

int CCarvelaView::GetPictureButtonId(std::uint8_t role)
{
    return ::GetPictureButtonId(role);
}

int CCarvelaView::GetDelaySpinId(std::uint8_t role)
{
    return ::GetDelaySpinId(role);
}

int CCarvelaView::IsLinkModeButtonOn(int mode)
{
    // In the order of the link's modes.
    static constexpr int LINK_MODE_BUTTONS[] = {ID_LINK_PAIRS, ID_LINK_34, ID_LINK_56, ID_LINK_ALL};
    // The mode is used directly as an index into the table above, so the table has to keep the
    // order of the mode constants. A wrong mode stops a debug build here; where asserts are
    // compiled out, the test below answers 0, as for a button that is off.
    assert(mode >= LINK_MODE_PAIR && mode <= LINK_MODE_ALL);
    if (mode < LINK_MODE_PAIR || mode > LINK_MODE_ALL)
        return 0;
    return m_Controls.Get<CXPButton>(LINK_MODE_BUTTONS[mode]).GetState() ? 1 : 0;
}

// ---- the title area ---------------------------------------------------------------------------

void CCarvelaView::OnLButtonDown(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    if (m_rcDrag.Contains(at)) {
        // The capture keeps motion events coming when the pointer runs ahead of the window.
        // wxWidgets objects to a second capture by the same window, hence the test.
        if (!HasCapture())
            CaptureMouse();
        m_ptDragStart = at;
        // The form need not start at the frame's corner; the distance between the two is kept so
        // that OnMouseMove can work out the frame's position from the pointer's.
        if (wxWindow* mainWindow = wxGetTopLevelParent(this))
            m_ptFormOffset = GetScreenPosition() - mainWindow->GetScreenPosition();
        m_bDragging = 1;
    }
    event.Skip();
}

void CCarvelaView::OnMouseMove(wxMouseEvent& event)
{
    // Keeps the grabbed point under the pointer. With the frame at (95, 90) and the form at (100,
    // 100) the offset is (5, 10). A press at (20, 10) and a move to (25, 12) puts the pointer at
    // (125, 112) on the screen; less (20, 10) and (5, 10) that is (100, 92), so the frame moves by
    // (5, 2).
    if (m_bDragging)
        if (wxWindow* mainWindow = wxGetTopLevelParent(this))
            mainWindow->Move(ClientToScreen(event.GetPosition()) - m_ptDragStart - m_ptFormOffset);
    event.Skip();
}

void CCarvelaView::OnLButtonUp(wxMouseEvent& event)
{
    m_bDragging = 0;
    // The capture may already have been lost to another window, and releasing one that is not held
    // is an error in wxWidgets.
    if (HasCapture())
        ReleaseMouse();
    event.Skip();
}

void CCarvelaView::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Whatever took the mouse (a message box opening) ends the drag: later moves over
    // the form must not move the window.
    m_bDragging = 0;
}

void CCarvelaView::OnMinimizeButton()
{
    // Iconize belongs to top-level windows, while wxGetTopLevelParent returns a plain window
    // pointer; with no such parent the click does nothing.
    if (auto* mainWindow = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this)))
        mainWindow->Iconize(true);
}

// Messages are cut off before the thread is stopped, so replies still in the queue cannot start
// new work on a link that is going down. The claim is released only once the thread has been
// stopped.
void CCarvelaView::OnCloseButton()
{
    BeginClose();
    StopCommThread(KEEP_LINK_OPEN);
    ReleaseDeviceClaim();
    // Tells the destructor that the thread and the claim are dealt with, so it does neither a
    // second time.
    m_bClosing = 1;
    // The view may be gone once the close request has been handled: touch nothing after.
    if (wxWindow* mainWindow = wxGetTopLevelParent(this))
        mainWindow->Close();
}

// Marks the start of closing: from here OnDeviceMessage drops whatever arrives. m_bClosing is a
// separate flag, set only after the thread and the claim are done with.
void CCarvelaView::BeginClose()
{
    m_bCloseBegun = true;
    m_Link.StopDeviceNotices();
}

// ---- the link ---------------------------------------------------------------------------------

int CCarvelaView::StopCommThread(int bClose)
{
    // Goes through m_pLinkControl rather than m_Link, so a control installed by SetLinkControl
    // takes over stopping the thread and releasing the claim.
    return m_pLinkControl->StopCommThread(bClose);
}

int CCarvelaView::ReleaseDeviceClaim()
{
    return m_pLinkControl->ReleaseDeviceClaim();
}

// Takes ownership of the given control; null puts the view's own m_Link back in charge.
void CCarvelaView::SetLinkControl(std::unique_ptr<ILinkControl> link)
{
    // The assignment destroys the control installed before, so m_pLinkControl must be set again
    // straight after it.
    m_pLinkControlInPlace = std::move(link);
    m_pLinkControl = m_pLinkControlInPlace ? m_pLinkControlInPlace.get() : &m_Link;
}

void CCarvelaView::OnConnectButton()
{
    m_Link.Session().OnConnect();
    UpdateConnectButton();
}

void CCarvelaView::UpdateConnectButton()
{
    // Only the value 1 counts as online; any other value shows the button as not connected.
    ShowConnectState(m_Controls, g_bChinese != 0, g_bOnline == 1);
}

// ---- device messages ----------------------------------------------------------------------

void CCarvelaView::Post(unsigned message, WPARAM_T wParam, LPARAM_T lParam)
{
    // Queued, never handled at once: the poster may be the communication thread.
    wxQueueEvent(this, new CDeviceMessageEvent(message, wParam, lParam));
}

// Looks the message up in a table and runs its handler on the thread of the event loop. A message
// without a row is ignored, though the connect button is still updated. To handle a new message,
// add a row.
void CCarvelaView::OnDeviceMessage(CDeviceMessageEvent& event)
{
    // Messages posted before closing began may still be in the queue; their handlers would use the
    // link while it is being taken down.
    if (m_bCloseBegun)
        return;
    using Handler = void (*)(CCarvelaView&, WPARAM_T, LPARAM_T);
    // The handlers are lambdas without captures, which convert to plain function pointers; that is
    // why the view is passed in and the table can be constexpr.
    struct Route {
        unsigned message;
        Handler handler;
    };
    static constexpr Route ROUTES[] = {
        {WM_AUTO_CONNECT, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.Session().OnAutoConnect(w, l); }},
        {WM_DEVICE_ID_READ, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.Session().OnDeviceId(w, l); }},
        {WM_TRANSFER_DONE, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.Session().OnTransferDone(w, l); }},
        {WM_LIVE_SETTINGS_READ,
         [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.Session().OnLiveSettingsRead(w, l); }},
        {WM_DEVICE_NO_DATA, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.Session().OnNoDataReply(w, l); }},
        {WM_LINK_LOST, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.Session().OnLinkLost(w, l); }},
        {WM_UPGRADE_SEARCH_END, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.Firmware().OnSearchEnd(w, l); }},
        {WM_UPGRADE_DONE, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.Firmware().OnUpgradeDone(w, l); }},
        {WM_SOCKET_TIMEOUT,
         [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.SocketLink().OnSocketTimeout(w, l); }},
        {WM_SOCKET_RECEIVED,
         [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.m_Link.TimerSender().OnSocketReceived(w, l); }},
        {WM_DEVICE_INPUT_SOURCE, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.OnDeviceInputSource(w, l); }},
        {WM_DEVICE_MASTER_VOLUME, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.OnDeviceMasterVolume(w, l); }},
        {WM_DEVICE_MASTER_MUTE, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.OnDeviceMasterMute(w, l); }},
        {WM_SYS_AUX_READ, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.OnSysAuxRead(w, l); }},
        {WM_EFFECT_PRESET_READ, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.OnEffectPresetRead(w, l); }},
        {WM_EFFECT_STORE_READ, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.OnEffectStoreRead(w, l); }},
        {WM_PRESET_NAME_READ, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.OnPresetNameRead(w, l); }},
        {WM_PRESET_STORE_READ, [](CCarvelaView& v, WPARAM_T w, LPARAM_T l) { v.OnPresetStoreRead(w, l); }},
    };
    for (const Route& route : ROUTES)
        if (route.message == event.Message()) {
            route.handler(*this, event.WParam(), event.LParam());
            break;
        }
    // Connecting, identifying, reading back and losing the link all move the program
    // online or offline.
    UpdateConnectButton();
}

void CCarvelaView::OnSysAuxRead(WPARAM_T, LPARAM_T)
{
    {
        CommLock lock(g_csComm);
        // A reference into the table, so the limited value is written back: a byte above
        // LAST_LISTENING_POSITION becomes LAST_LISTENING_POSITION and a smaller one stays. The
        // buttons are switched off after the lock has been released.
        std::uint8_t& position = g_SeatTable[SEAT_CURRENT_POSITION];
        position = std::min<std::uint8_t>(position, LAST_LISTENING_POSITION);
    }
    for (int id = ID_POSITION_FIRST; id < ID_POSITION_FIRST + LISTENING_POSITIONS; ++id)
        m_Controls.Get<CXPButton>(id).SetState(0);
}

void CCarvelaView::OnEffectPresetRead(WPARAM_T, LPARAM_T)
{
    // Held for the whole load, because the effect is read straight from the live image and not
    // from a copy as the outputs are.
    CommLock lock(g_csComm);
    m_pKtvData->GetEffect()->LoadFromImage(EffectBlockOf(g_CurImage));
}

// ---- the transfer-progress popup ----------------------------------------------------------

void CCarvelaView::CreateProgressPopup()
{
    // Null while the popup is being built, so ShowProgress and HideProgress do nothing until it is
    // complete. The progress sink is published last, once there is a popup behind it.
    g_pDisplayDlg = nullptr;
    g_pDisplayDlg = new CDisplayDlg(this);
    g_pDisplayDlg->HideProgress();
    g_pDisplayProgress = &g_pDisplayDlg->ProgressSink();
}

void CCarvelaView::ShowProgress(int bOverProgramDlg)
{
    if (g_pDisplayDlg)
        g_pDisplayDlg->ShowProgress(bOverProgramDlg);
}

void CCarvelaView::HideProgress()
{
    if (g_pDisplayDlg)
        g_pDisplayDlg->HideProgress();
}

// ---- the parameter report ----

void CCarvelaView::OnReportButton()
{
    // A modal dialog runs its own event loop until it is closed; a lock held across it would keep
    // the communication side waiting all that time.
    AssertNoCommLockHeld();
    CDataViewDlg dialog(this, *m_pKtvData);
    dialog.ShowModal();
}

// ---- the firmware update --------------------------------------------------------------------

void CCarvelaView::OpenUpgradeDialog()
{
    // The inner block destroys the dialog before the globals are reset, so no progress or status
    // pointer is left over from it and the upgrade mode ends however the dialog was closed.
    AssertNoCommLockHeld();
    {
        CUpgradeDlg dialog(this, *this);
        dialog.ShowModal();
    }
    g_pUpgradeProgress = nullptr;
    g_pUpgradeStatus = nullptr;
    g_bUpgradeMode = 0;
}

int CCarvelaView::ChooseFirmwareFile()
{
    // Hide read-only, path and file must exist (the overwrite bit means nothing here).
    constexpr unsigned FIRMWARE_FILE_FLAGS = 0x1806;
    CFileDialogST dialog(true, wxEmptyString, wxEmptyString, FIRMWARE_FILE_FLAGS, "*.contr;*.mva|*.contr;*.mva||",
                         this);
    // A cancelled dialog returns 0 without reaching the firmware object; otherwise the result is
    // the one OnFirmwareFileChosen gives.
    if (dialog.DoModal() != wxID_OK)
        return 0;
    return m_Link.Firmware().OnFirmwareFileChosen(dialog.GetPathName().utf8_string(), wxGetCwd().utf8_string());
}

void CCarvelaView::SendFactoryReset()
{
    m_Link.Session().Batches().SendCommand(SYS_FACTORY_RESET, 0);
}

// ---- the EQ panel and the form's equaliser buttons -----------------------------------------------

void CCarvelaView::OnAllBypassButton()
{
    if (m_OutputDlg)
        m_OutputDlg->AllBypass();
}

void CCarvelaView::OnResetChannelEq()
{
    if (m_OutputDlg)
        m_OutputDlg->OnResetChannelEq();
}

// The hidden buttons post to the panel, which acts once their click has returned.
void CCarvelaView::OnPanelAllBypassButton()
{
    // The panel pointer is tested when the queued call runs, not when it is queued, since the
    // panel may have gone in between.
    CallAfter([this] {
        if (m_OutputDlg)
            m_OutputDlg->ToggleAllBypass();
    });
}

void CCarvelaView::OnPanelEqModeButton()
{
    CallAfter([this] {
        if (m_OutputDlg)
            m_OutputDlg->ToggleEqMode();
    });
}

void CCarvelaView::OnResetLinkedEqButton()
{
    if (m_OutputDlg)
        m_OutputDlg->OnResetEq();
}

void CCarvelaView::RedrawGraph(int node)
{
    m_pGraph->Redraw(node);
}

// This and the similar one-line methods let panels and dialogs send to the device without knowing
// the link; the view adds no checks of its own.
void CCarvelaView::SendCommand(int code, int slot)
{
    m_Link.Session().Batches().SendCommand(code, slot);
}

void CCarvelaView::MuteLinkGroup(int channel, int bMute)
{
    m_Link.Session().Batches().MuteLinkGroup(channel, bMute);
}

void CCarvelaView::SendChannelBlock(int channel)
{
    m_Link.Session().Batches().SendChannelBlock(channel);
}

void CCarvelaView::QueueOutputBlock(int channel)
{
    m_Link.Session().Batches().QueueOutputBlock(channel);
}

bool CCarvelaView::Confirm(const std::string& text)
{
    return TheMessages().Confirm(text);
}

int CCarvelaView::IsAllBypassButtonChecked()
{
    return m_Controls.Get<CBitButton>(ID_ALL_BYPASS).GetCheck();
}

void CCarvelaView::SetAllBypassButton(int bChecked)
{
    m_Controls.Get<CBitButton>(ID_ALL_BYPASS).SetCheck(bChecked);
}

void CCarvelaView::SetEqModeButton(int bGeq)
{
    m_Controls.Get<CXPButton>(ID_EQ_MODE).SetState(unsigned(bGeq));
}

int CCarvelaView::IsPairLinkOn()
{
    return m_Controls.Get<CXPButton>(ID_LINK_PAIRS).GetState();
}

// Gives the keyboard to the first gain edit, a control of the form itself, so that keys no longer
// go to the panel.
void CCarvelaView::FocusFormAfterPanel()
{
    m_Controls.Find(ID_GAIN_EDIT_FIRST)->SetFocus();
}

// ---- speaker roles, channel linking and the layout of outputs 4 and 5 ------------------------

int CCarvelaView::BuildLinkPairs()
{
    // One lock covers the whole call, so the channel types and the pair table belong together and
    // no other holder of the lock changes either meanwhile.
    CommLock lock(g_csComm);
    return ::BuildLinkPairs(std::span<const std::uint8_t>(g_ChannelType.data(), OUTPUT_COUNT), g_LinkPair);
}

void CCarvelaView::GroupUpdateHook(int bBegin)
{
    m_Link.Session().Batches().GroupUpdateHook(bBegin);
}

// The pair kind has to be set before the dialog runs. An empty result means it was cancelled,
// which callers must keep apart from a base side of 0.
std::optional<int> CCarvelaView::RunPairLinkDialog(int pairKind)
{
    CCH_Link_Dlg dialog(this);
    dialog.m_nPairKind = pairKind;
    if (dialog.DoModal() != wxID_OK)
        return std::nullopt;
    return dialog.m_nBaseSide;
}

// As with the pair dialog, empty means cancelled, so channel 0 remains a valid answer.
std::optional<int> CCarvelaView::RunLinkAllDialog()
{
    CAll_Link_Dlg dialog(this);
    if (dialog.DoModal() != wxID_OK)
        return std::nullopt;
    return dialog.m_nBaseChannel;
}

bool CCarvelaView::RunChannelTypeResetDialog()
{
    CSPEKDlg dialog(this);
    return dialog.DoModal() == wxID_OK;
}

void CCarvelaView::OnModelSelect()
{
    CSelectModalDlg dialog(this);
    dialog.SetView(this);
    dialog.DoModal();
}

// ---- the popup menus and the dialogs they open ----------------------------------------------

namespace {

// The menu points are worked out from this rectangle, so it is in screen coordinates and not
// relative to the form.
wxRect ScreenRectOf(const wxWindow& window)
{
    return wxRect(window.GetScreenPosition(), window.GetSize());
}

}  // namespace

void CCarvelaView::OnSettingsButton()
{
    const wxRect settings = ScreenRectOf(*m_Controls.Find(ID_SETTINGS_MENU));
    TrackPopupMenu(*this, SettingsMenuItems(g_bChinese != 0), SettingsMenuPoint(settings));
}

void CCarvelaView::OnPresetMenuButton()
{
    // Placed by the settings button, not by the preset button itself.
    const wxRect settings = ScreenRectOf(*m_Controls.Find(ID_SETTINGS_MENU));
    TrackPopupMenu(*this, PresetMenuItems(g_bChinese != 0), PresetMenuPoint(settings));
}

void CCarvelaView::OnAboutDevice()
{
    AssertNoCommLockHeld();
    CAboutSoftDlg dialog(this);
    {
        // The block ends before DoModal, so the text is copied under the lock and the dialog runs
        // without it. The field's size goes along with the pointer to bound the read.
        CommLock lock(g_csComm);
        dialog.m_strDeviceText = wxString::FromUTF8(
            FieldToCString(reinterpret_cast<const std::uint8_t*>(g_DeviceIdText.data()), DEVICE_ID_TEXT_SIZE));
    }
    dialog.DoModal();
}

void CCarvelaView::OnPresetRecall()
{
    CSourceLoadDlg dialog(this);
    // The number names the open dialog for OnPresetNameRead: 1 for recall, 2 for save.
    RunPresetDialog(dialog, 1);
}

void CCarvelaView::OnPresetSave()
{
    CSourceSaveDlg dialog(this);
    RunPresetDialog(dialog, 2);
}

// Shared by recall and save. The dialog lives on the caller's stack, so m_pOpenPresetDlg is valid
// only while DoModal runs and is cleared whatever the result.
void CCarvelaView::RunPresetDialog(CPresetSlotDlg& dialog, int which)
{
    AssertNoCommLockHeld();
    m_nOpenSourceDlg = which;
    dialog.SetView(this);
    m_pOpenPresetDlg = &dialog;
    // Only OK clears the number; after a cancel it keeps its value, and the cleared dialog pointer
    // is what stops OnPresetNameRead from updating names.
    if (dialog.DoModal() == wxID_OK)
        m_nOpenSourceDlg = 0;
    m_pOpenPresetDlg = nullptr;
}

void CCarvelaView::OnPresetNameRead(WPARAM_T, LPARAM_T)
{
    // Only the dialog that was opened last and whose window still exists shows them.
    const bool loadOpen = m_nOpenSourceDlg == 1 && g_pSourceLoadDlg;
    const bool saveOpen = m_nOpenSourceDlg == 2 && g_pSourceSaveDlg;
    if (m_pOpenPresetDlg && (loadOpen || saveOpen))
        m_pOpenPresetDlg->UpdateSourceNames();
}

void CCarvelaView::OnPresetStoreRead(WPARAM_T, LPARAM_T)
{
    // The flag is read and cleared in one step before the file is written, so each request saves
    // once and later messages of this kind write nothing. The link is marked free in either case.
    if (std::exchange(m_bSaveAllPending, 0))
        m_PresetFiles.SaveAllPresetsFile();
    g_bLinkBusy = 0;
}

void CCarvelaView::OnProgramButton()
{
    AssertNoCommLockHeld();
    {
        CProgramDlg dialog(this);
        dialog.m_pView = this;
        dialog.DoModal();
    }
    // Cleared after the block has destroyed the dialog, so the global does not outlive the object.
    g_pProgramDlg = nullptr;
}

void CCarvelaView::OnHelpButton()
{
    AssertNoCommLockHeld();
    // Kept outside the block so that the version dialog is already destroyed when OK leads on to
    // the upgrade dialog; the two are never open together.
    int result = wxID_CANCEL;
    {
        CVersionDlg dialog(this);
        dialog.m_pView = this;
        result = dialog.DoModal();
    }
    if (result == wxID_OK)
        OpenUpgradeDialog();
    g_pUpgradeProgress = nullptr;
    g_bUpgradeMode = 0;
}

void CCarvelaView::ShowSourcePalette()
{
    // Only one palette at a time: while it is open, another click changes nothing.
    if (m_pSourcePalette)
        return;
    m_pSourcePalette = new CSourceChangeDlg(this);
    m_pSourcePalette->m_pView = this;
    m_pSourcePalette->m_ppViewPointer = &m_pSourcePalette;
    // The palette reports its closing from inside its own code. Queuing the call lets that code
    // return before OnSourcePaletteClosed destroys the window.
    m_pSourcePalette->m_onClosed = [this] { CallAfter([this] { OnSourcePaletteClosed(); }); };
    const wxWindow& opener = *m_Controls.Find(ID_PALETTE);
    // GetBottom is the last row inside the button, so 1 more is the first row below it and 2 the
    // gap. A button at y 40 with height 20 ends at 59 and the palette opens at 62, turned from
    // form into screen coordinates.
    m_pSourcePalette->Move(ClientToScreen(wxPoint(opener.GetPosition().x, opener.GetRect().GetBottom() + 1 + 2)));
    m_pSourcePalette->Show();
}

void CCarvelaView::OnSourcePaletteClosed()
{
    if (m_pSourcePalette) {
        // Destroy, not delete: wxWidgets puts off deleting a top-level window until its pending
        // events are handled. The cleared pointer lets ShowSourcePalette open a new one.
        m_pSourcePalette->Destroy();
        m_pSourcePalette = nullptr;
    }
}

// ---- what the panels and dialogs ask of the view ----------------------------------------------

void CCarvelaView::CopyChannel(int from, int to)
{
    m_Link.Session().Batches().CopyChannel(from, to);
}

void CCarvelaView::SendPreset(int slot, int bPack)
{
    m_Link.Session().Batches().SendPreset(slot, bPack);
}

void CCarvelaView::SendAllPresets()
{
    m_Link.Session().Batches().SendAllPresets();
}

void CCarvelaView::ReadChannelBlocks(int slot, int bSkipMute)
{
    m_Link.Session().Batches().ReadChannelBlocks(slot, bSkipMute);
}

// Starts reading all presets back so that they can be saved. It returns 0 both when a save is
// still running and when nothing could be queued.
int CCarvelaView::ReadDevicePresets()
{
    if (RefuseSecondSaveAll())
        return 0;
    const int queued = m_Link.Session().Batches().ReadDevicePresets();
    // Set only when blocks were queued; OnPresetStoreRead takes this flag as its order to write
    // the file, so it must not stand without a read behind it.
    if (queued)
        m_bSaveAllPending = 1;
    return queued;
}

void CCarvelaView::ShowConnectFailure()
{
    m_Link.Session().ShowConnectFailure();
}

void CCarvelaView::ShowPresetName()
{
    ShowPresetNameText(LivePresetNameText());
}

void CCarvelaView::ShowPresetFileName(const std::string& title)
{
    ShowPresetNameText(PresetFileNameText(title));
}

void CCarvelaView::ShowPresetNameText(const std::string& name)
{
    // ChangeValue, unlike SetValue, sends no text event, so showing a name is not taken for typing
    // by the user.
    m_Controls.Get<CEdit>(ID_PRESET_NAME).ChangeValue(wxString::FromUTF8(name));
    m_Controls.Find(ID_MODEL_LABEL)->SetLabel(wxString::FromUTF8(PresetLabelText(name)));
}

// True means the request was refused and the user has been told so; the caller must then stop.
bool CCarvelaView::RefuseSecondSaveAll()
{
    // Both conditions are needed. Pending with a busy link is a save in progress; pending with a
    // free link is a read that is no longer running, and a new request may go ahead.
    if (!m_bSaveAllPending || !g_bLinkBusy)
        return false;
    TheMessages().Notify(LangText("正在保存所有音效, 请稍候!", "All presets are being saved, please wait!"));
    return true;
}

void CCarvelaView::ReadPresetsIntoChosenFile()
{
    // With no open device nothing is queued and the flag stays as it was, so no later reply can be
    // mistaken for the end of this request.
    if (!IsDeviceOpen())
        return;
    m_Link.Session().Batches().QueuePresetReadBack(MUTE_MASTER);
    m_bSaveAllPending = 1;
}
