#pragma once
// The one main view: the window the whole parameter screen lives on, and the window the
// device link reports to. It holds every control of the form, painted over the form's
// background of the display language, sets them up once, shows the model in them, keeps
// the current channel, stands in for the missing caption (drag by the background,
// minimise, close) and owns the link behind the form. Its handlers are grouped by
// subject in classes of editing/; the view keeps what other code calls as one-line
// forwarders. User-interface thread only, except Post.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/bitmap.h>

#include "app/FloatingPanels.h"
#include "app/LinkControl.h"
#include "app/MsgBox.h"
#include "app/ViewLink.h"
#include "controls/SkinControl.h"
#include "controls/SkinPanel.h"
#include "dialogs/UpgradeHost.h"
#include "editing/Ch56Layout.h"
#include "editing/ChannelLinkHost.h"
#include "editing/ChannelLinking.h"
#include "editing/ChannelSelection.h"
#include "editing/ChannelStrips.h"
#include "editing/CrossoverControls.h"
#include "editing/CurveButtons.h"
#include "editing/DelayControls.h"
#include "editing/FormControls.h"
#include "editing/FormRefresh.h"
#include "editing/ListeningPositions.h"
#include "editing/MasterSection.h"
#include "editing/OutputDlgHost.h"
#include "editing/PresetFileCommands.h"
#include "editing/SpeakerRoleButtons.h"
#include "editing/TenBandRows.h"
#include "editing/ViewHost.h"
#include "link/LinkScreen.h"
#include "link/Notifier.h"

class CCarvelaDoc;
class CDeviceMessageEvent;
class CFormKeys;
class CKTV_Data;
class CFStatic;
class COutputDlg;
class CPresetSlotDlg;
class CSourceChangeDlg;
class ILinkPlatform;

class CCarvelaView : public CSkinPanel,
                     public INotifier,
                     public ILinkScreen,
                     public IUpgradeHost,
                     public IOutputDlgHost,
                     public IChannelLinkHost {
public:
    // The form's size in pixels: its background picture's.
    static constexpr int FORM_WIDTH = 1280;
    static constexpr int FORM_HEIGHT = 686;

    // The document outlives the view, and so does the platform its link runs on. Every
    // control of the form exists once this returns.
    CCarvelaView(wxWindow* parent, CCarvelaDoc& document, ILinkPlatform& platform);
    ~CCarvelaView() override;

    CCarvelaDoc* GetDocument() const { return m_pDocument; }
    void BindDocumentData();

    // Runs once, right after the view's window exists: binds the view to the document's
    // parameter model, sets up every control, applies the language, loads the outputs
    // from the live image and shows them, prepares the link and queues the first
    // connection attempt, which runs once start-up has returned and the window is on screen.
    void OnInitialUpdate();
    void InitControls();
    // Title, the file dialogs' start paths, model defaults and the current channel again.
    void ApplyWorkMode();
    // The start paths of the preset, all-presets and listening-position file dialogs: the
    // "DataFile" folder in the view's start folder, with the file kind's pattern.
    void InitDataFilePaths();
    void ApplyWorkMode1Defaults();
    // A change of the system's settings: of the screen's work area (SPI_SETWORKAREA) or of
    // no named one (0) applies the work mode again and updates the window at once.
    static constexpr unsigned SPI_SETWORKAREA = 47;
    void OnSettingChange(unsigned flags, const wxString& section);

    // ---- language ----
    void ApplyLanguage() override;
    void OnLanguageButton();
    void OnLanguageCommand();

    // ---- refresh and channel selection ----
    void RefreshAllControls() override;
    void RefreshSpeakerDelaySpins() { m_Delays.RefreshSpeakerDelaySpins(); }
    void RefreshExtraLevels() { m_Master.RefreshExtraLevels(); }
    void RefreshChannelTypeButtons() { m_Refresh.RefreshChannelTypeButtons(); }
    void RefreshRoutingMatrix() override { m_Refresh.RefreshRoutingMatrix(*m_pKtvData); }
    void ResetLinkControls() override { m_Selection.ResetLinkControls(*m_pKtvData); }
    void SelectChannel(int channel) override { DoSelectChannel(channel); }
    void DoSelectChannel(int channel)
    {
        CSkinControl::BatchedRedraws batch(*this);
        m_Selection.DoSelectChannel(channel);
    }
    std::optional<int> FindChannelByType(std::uint8_t role) const;
    static int GetPictureButtonId(std::uint8_t role);
    static int GetDelaySpinId(std::uint8_t role);

    // ---- channel strips, master section and delays (their handlers are the classes') ----
    void RefreshChannelStrip(int ch) override { m_Strips.RefreshChannelStrip(ch); }
    void SetDelayUnit(int unit) override { m_Delays.SetDelayUnit(unit); }
    static std::string FormatDelay(int samples) { return CDelayControls::FormatDelay(samples); }
    void ShowSpeakerDelayControls() { m_Delays.ShowSpeakerDelayControls(); }
    void SetChannelDelay(int samples, int ch) override { m_Delays.SetChannelDelay(samples, ch); }

    // ---- listening positions ----
    void SelectListeningPosition(int p) override { m_Positions.SelectListeningPosition(p); }
    void ShowListeningPositionName(int p) { m_Positions.ShowListeningPositionName(p); }
    void RefreshSeatDelayLabels() override { m_Positions.RefreshSeatDelayLabels(); }
    void UpdateSeatDelayLabels() override { m_Positions.RefreshSeatDelayLabels(); }
    void StepSeatDelayUp(int i) { m_Positions.StepSeatDelayUp(i); }
    void StepSeatDelayDown(int i) { m_Positions.StepSeatDelayDown(i); }
    void OnRepeatButton(int id) { m_Positions.OnRepeatButton(id); }

    // ---- the floating panel and the hidden dialogs' openers ----
    void OnMixerButton() { m_Panels.OnMixerButton(); }
    void ShowMixerPanel() { m_Panels.ShowMixerPanel(); }
    void OnMixerClosed() { m_Panels.OnMixerClosed(); }
    void ReloadMixerPanel() override { m_Panels.ReloadMixerPanel(); }
    CLimiterDlg* MixerPanel() const { return m_Panels.MixerPanel(); }
    void OnSystemButton() { m_Panels.OnSystemButton(); }
    void OnDelayManagerButton() { m_Panels.OnDelayManagerButton(); }

    // ---- crossover, curve buttons and the ten-band rows ----
    void UpdateCrossoverControls() override { m_Crossover.UpdateCrossoverControls(); }
    void CopyHpfFreqToGroup() { m_Crossover.CopyHpfFreqToGroup(); }
    void CopyLpfFreqToGroup() { m_Crossover.CopyLpfFreqToGroup(); }
    void ToggleCurveVisible(int ch) { m_Curves.ToggleCurveVisible(ch); }
    void CopyBandToPairPartner(int band) { m_TenBandRows.CopyBandToPairPartner(band); }
    // The graph changed node 0..32 of the output of code (768 + output): a crossover node
    // reaches the crossover controls, a band the EQ panel and the pair partner; both reach
    // the link group. The graph's last change of a channel arrives before the form moves
    // to another one, while the crossover controls and the panel still hold that channel.
    void OnEqCurveChanged(int node, int code);

    // ---- the title area ----
    void OnMinimizeButton();
    // The form's close button: stops the link and gives up the device claim itself, so
    // that the view's destruction has nothing left to do, then closes the main window.
    void OnCloseButton();
    // The main window's close has begun, by whatever way: the device messages and the
    // arrival and removal notices still queued are dropped from here on. Handled, they
    // would open boxes ("unable to connect") over a window that is going, and the
    // program would never end.
    void BeginClose();

    // ---- the link ----
    int StopCommThread(int bClose);
    int ReleaseDeviceClaim();
    // Puts another implementation in place of the link's own for the two calls above.
    void SetLinkControl(std::unique_ptr<ILinkControl> link);
    // Connects, or disconnects while the link is open; with no processor the message
    // window says so.
    void OnConnectButton();
    // The Connect button's skin: connected exactly while the program is online.
    void UpdateConnectButton();

    // Queues a device message to the view; any thread.
    void Post(unsigned message, WPARAM_T wParam, LPARAM_T lParam) override;

    // ---- the screen as the link sees it ----
    // The form's own progress bar and the link display belong to the device messages'
    // work; no all-presets file is chosen yet.
    void ShowProgress(int bOverProgramDlg) override;
    void HideProgress() override;
    IProgressSink* FormProgress() override { return nullptr; }
    // The link has closed: a save of all presets waiting for its read-back is given up.
    void ResetLinkDisplay() override { m_bSaveAllPending = 0; }
    int IsLinkModeButtonOn(int mode) override;
    int ChooseAllPresetsFile() override { return m_PresetFiles.DoChooseAllPresetsFile(this); }

    // ---- device messages ----
    // The processor's own changes of the master section.
    void OnDeviceInputSource(WPARAM_T source, LPARAM_T) { m_Master.OnDeviceInputSource(source); }
    void OnDeviceMasterVolume(WPARAM_T volume, LPARAM_T) { m_Master.OnDeviceMasterVolume(volume); }
    void OnDeviceMasterMute(WPARAM_T state, LPARAM_T) { m_Master.OnDeviceMasterMute(state); }
    // System block 64 has arrived: the stored listening position limited to 3, the
    // position buttons off.
    void OnSysAuxRead(WPARAM_T, LPARAM_T);
    // An effect block has arrived in the live image: the effect record takes it.
    void OnEffectPresetRead(WPARAM_T, LPARAM_T);
    void OnEffectStoreRead(WPARAM_T, LPARAM_T) {}
    // A preset name has arrived: the open preset dialog shows the names again.
    void OnPresetNameRead(WPARAM_T, LPARAM_T);
    // The read-back of presets 1..6 has ended: the all-presets file waiting for it is
    // written.
    void OnPresetStoreRead(WPARAM_T, LPARAM_T);

    // ---- the popup menus and the dialogs they open ----
    void OnSettingsButton();    // 2065
    void OnPresetMenuButton();  // 3415
    void OnFirmwareUpdate() { OpenUpgradeDialog(); }
    void OnAboutDevice();
    void OnPresetRecall();
    void OnPresetSave();
    // The hidden openers: the program dialog (8801) and the help dialog (8804), which
    // leads to the firmware update.
    void OnProgramButton();
    void OnHelpButton();
    // The preset palette under its hidden button 8805, once; it asks to be destroyed.
    void ShowSourcePalette();
    void OnSourcePaletteClosed();
    CSourceChangeDlg* m_pSourcePalette = nullptr;
    // The preset dialog that is open, else null.
    CPresetSlotDlg* OpenPresetDialog() const { return m_pOpenPresetDlg; }

    // ---- presets and their files, as the dialogs ask for them ----
    void ShowConnectFailure() override;
    void ShowPresetName() override;
    void ShowPresetFileName(const std::string& title) override;
    bool RefuseSecondSaveAll() override;
    void ReadPresetsIntoChosenFile() override;
    CPresetFileCommands& PresetFiles() override { return m_PresetFiles; }
    int SavePresetFile() override { return m_PresetFiles.DoSavePresetFile(this); }
    int LoadPresetFile() override { return m_PresetFiles.DoLoadPresetFile(this); }
    int LoadAllPresetsFile() override { return m_PresetFiles.DoLoadAllPresetsFile(this); }
    // The listening position's mode file (".klac"): the hidden buttons 2071 and 2070; a load
    // sends the auxiliary system block.
    void SaveModeFile() override { m_PresetFiles.OnSaveModeFile(this); }
    void LoadModeFile() override { m_PresetFiles.OnLoadModeFile(this); }

    // ---- the firmware update ----
    // The firmware update dialog, modal; afterwards the update's published bar and status
    // line are withdrawn and update mode is off. (The settings popup opens it.)
    void OpenUpgradeDialog();
    int ChooseFirmwareFile() override;
    int StartUpgrade() override { return m_Link.Firmware().StartUpgrade(); }
    int IsDeviceOpen() override { return m_Link.Session().IsDeviceOpen(); }
    void SendFactoryReset() override;

    // ---- the parameter report ----
    // The report of the model's outputs, modal (hidden button 8803).
    void OnReportButton();

    // ---- the EQ panel and the form's equaliser buttons ----
    void OnAllBypassButton();       // 2388
    void OnResetChannelEq();        // 2331
    void OnPanelAllBypassButton();  // hidden 2299
    void OnPanelEqModeButton();     // hidden 2306
    void OnResetLinkedEqButton();   // hidden 2228
    // What the panel asks of the view.
    void RedrawGraph(int node) override;
    void SendCommand(int code, int slot) override;
    void MuteLinkGroup(int channel, int bMute) override;
    void SendChannelBlock(int channel) override;
    void QueueOutputBlock(int channel) override;
    bool Confirm(const std::string& text) override;
    int IsAllBypassButtonChecked() override;
    void SetAllBypassButton(int bChecked) override;
    void SetEqModeButton(int bGeq) override;
    int IsPairLinkOn() override;
    void FocusFormAfterPanel() override;

    // ---- speaker roles (their handlers are the role buttons') ----
    void ShowChannelTypeMenu(int ch) { m_Roles.ShowChannelTypeMenu(ch); }
    static std::vector<PopupMenuItem> PrepareChannelTypeMenu(int ch)
    {
        return CSpeakerRoleButtons::PrepareChannelTypeMenu(ch);
    }
    void OnChannelTypeCommand(int id) { m_Roles.OnChannelTypeCommand(id); }
    void ApplyChannelTypeDefaults(std::uint8_t role, int ch) { m_Roles.Edits().ApplyChannelTypeDefaults(role, ch); }
    void OnClearChannelTypes() { m_Roles.OnClearChannelTypes(); }

    // ---- channel linking (its handlers are the linking desk's) ----
    void SetLinkGroup(int group, int ch) { m_Linking.SetLinkGroup(group, ch); }
    // The pair table built from the outputs' roles; the number of complete pairs.
    int BuildLinkPairs();
    void OnLinkButton() { m_Linking.OnLinkButton(); }
    void OnLinkRearButton() { m_Linking.OnLinkRearButton(); }
    void OnLinkSubButton() { m_Linking.OnLinkSubButton(); }
    void OnLinkAllButton() { m_Linking.OnLinkAllButton(); }
    void OnLinkFrontPairButton() { m_Linking.OnLinkFrontPairButton(); }
    void OnLinkRearPairButton() { m_Linking.OnLinkRearPairButton(); }
    void GroupUpdateHook(int bBegin) override;
    void LoadOutputDlg() override;

    // ---- the layout of outputs 4 and 5 ----
    void SetCh56Mode(int bTwo) override { m_Ch56.SetCh56Mode(bTwo); }
    void OnCh56ModeMessage() { m_Ch56.OnCh56ModeMessage(); }
    int GetCh56Two() const override { return m_bCh56Two; }
    void SetCh56Two(int bTwo) override { m_bCh56Two = bTwo; }
    // Command 32775: the model-select dialog, modal.
    void OnModelSelect();

    // ---- what the desks and dialogs ask of the view (ViewHost.h) ----
    void CopyChannel(int from, int to) override;
    void SendPreset(int slot, int bPack) override;
    void SendAllPresets() override;
    void ReadChannelBlocks(int slot, int bSkipMute) override;
    int ReadDevicePresets() override;
    std::optional<int> RunPairLinkDialog(int pairKind) override;
    std::optional<int> RunLinkAllDialog() override;
    bool RunChannelTypeResetDialog() override;

    CViewLink& GetLink() { return m_Link; }
    CMsgBox& GetMsgBox() { return m_MsgBox; }
    const CFormControls& Controls() const { return m_Controls; }
    COutputDlg* OutputDlg() const { return m_OutputDlg; }

    CKTV_Data* m_pKtvData = nullptr;  // the document's parameter model
    int m_nCurChannel = 0;            // the channel the select, curve and picture buttons show as current
    int m_nOpenSourceDlg = 0;         // which preset dialog was opened last (1 load, 2 save), 0 none
    int m_bCh56Two = 0;               // layout of channels 5 and 6
    int m_bClosing = 0;               // the close button has already stopped the link and released the claim
    bool m_bCloseBegun = false;       // see BeginClose
    wxRect m_rcDrag;                  // a press inside it starts a window drag
    wxPoint m_ptDragStart;            // where that press was, in the form's coordinates
    int m_bDragging = 0;
    // Where the form lies in the main window at the press: the window follows the pointer
    // exactly, without a jump by the form's inset.
    wxPoint m_ptFormOffset;
    wxBitmap m_bmpBackCn;                            // background 285, once Chinese has been shown
    wxBitmap m_bmpBackEn;                            // background 284, once English has been shown
    std::string m_szAppDir;                          // the folder that was current when the view started
    std::string m_szDspsSavePath, m_szDspsOpenPath;  // single presets
    std::string m_szDspaSavePath, m_szDspaOpenPath;  // all presets
    std::string m_szModeOpenPath, m_szModeSavePath;  // listening positions

private:
    void BindHandlers();
    void OnDeviceMessage(CDeviceMessageEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void LoadOutputsFromLiveImage();
    // The background picture of the display language.
    const wxBitmap& Background();
    // The transfer-progress popup, hidden, and its bar published for the link.
    void CreateProgressPopup();
    // The EQ panel made once in the tab host, over its whole client area, hidden until
    // the first channel select shows it.
    void CreateOutputDlg();
    // What follows the current channel besides the form's own buttons: the graph and
    // the EQ panel.
    void OnChannelSelected(int channel);
    // A preset dialog (1 load, 2 save) run modal; the device messages refresh its names.
    void RunPresetDialog(CPresetSlotDlg& dialog, int which);
    // The preset-name edit and the preset label (after the model's prefix).
    void ShowPresetNameText(const std::string& name);

    CCarvelaDoc* m_pDocument;
    CFormControls m_Controls;
    CFStatic* m_pGraph = nullptr;       // the response graph, control 1000, a child window
    COutputDlg* m_OutputDlg = nullptr;  // the EQ panel, a window of the tab host (which owns it)
    CChannelSelection m_Selection{m_Controls, m_nCurChannel};
    CFormRefresh m_Refresh{m_Controls};
    CChannelStrips m_Strips;
    CMasterSection m_Master{m_Controls, *this};
    CDelayControls m_Delays;
    CCrossoverControls m_Crossover;
    CCurveButtons m_Curves;
    CTenBandRows m_TenBandRows;
    CSpeakerRoleButtons m_Roles;
    CChannelLinking m_Linking{m_Controls, *this};
    CCh56Layout m_Ch56{m_Controls, *this, m_Linking};
    CListeningPositions m_Positions{m_Controls, *this};
    CFloatingPanels m_Panels{*this};
    std::unique_ptr<CFormKeys> m_pKeys;
    CMsgBox m_MsgBox;
    CViewLink m_Link;
    CPresetFileCommands m_PresetFiles;
    CPresetSlotDlg* m_pOpenPresetDlg = nullptr;
    int m_bSaveAllPending = 0;  // a save of all presets waits for its read-back
    ILinkControl* m_pLinkControl = &m_Link;
    std::unique_ptr<ILinkControl> m_pLinkControlInPlace;  // set by SetLinkControl
};

// The one main view while it exists, else null.
extern CCarvelaView* g_pMainView;
