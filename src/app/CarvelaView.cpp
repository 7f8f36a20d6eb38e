#include "app/CarvelaView.h"

#include <cstdint>

#include <wx/filefn.h>
#include <wx/toplevel.h>

#include "app/Carvela.h"
#include "app/DeviceMessageEvent.h"
#include "controls/FileDialogST.h"
#include "dialogs/UpgradeDlg.h"
#include "link/DeviceMessages.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/SharedObjects.h"

CCarvelaView* g_pMainView = nullptr;

CCarvelaView::CCarvelaView(wxWindow* parent, CCarvelaDoc& document, ILinkPlatform& platform)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_pDocument(&document),
      m_Link(platform, document.m_KtvData, *this, [this](const std::string& text) { m_MsgBox.Show(text); })
{
    SetBackgroundColour(g_brDialogBack.GetColour());
    Bind(EVT_DEVICE_MESSAGE, &CCarvelaView::OnDeviceMessage, this);
}

CCarvelaView::~CCarvelaView()
{
    // Closing other than by the close button (the frame's close, the task bar): the
    // thread must be gone before anything of the view, and the claim goes exactly once.
    if (!m_bClosing) {
        StopCommThread(KEEP_LINK_OPEN);
        ReleaseDeviceClaim();
    }
    if (g_pMainView == this)
        g_pMainView = nullptr;
}

void CCarvelaView::OnInitialUpdate()
{
    m_szAppDir = wxGetCwd().utf8_string();
    m_bClosing = 0;
    g_pMainView = this;
    m_Link.SetOwner(this);
    m_pKtvData = &m_pDocument->m_KtvData;
    m_Link.StartDeviceNotices();
    m_MsgBox.Create(this);
    m_Link.LoadUpgradeSettings(m_szAppDir);
    Post(WM_AUTO_CONNECT, 0, 0);
}

int CCarvelaView::StopCommThread(int bClose)
{
    return m_pLinkControl->StopCommThread(bClose);
}

int CCarvelaView::ReleaseDeviceClaim()
{
    return m_pLinkControl->ReleaseDeviceClaim();
}

void CCarvelaView::SetLinkControl(std::unique_ptr<ILinkControl> link)
{
    m_pLinkControlInPlace = std::move(link);
    m_pLinkControl = m_pLinkControlInPlace ? m_pLinkControlInPlace.get() : &m_Link;
}

void CCarvelaView::OnCloseButton()
{
    StopCommThread(KEEP_LINK_OPEN);
    ReleaseDeviceClaim();
    m_bClosing = 1;
    // The view may be gone once the close request has been handled: touch nothing after.
    if (wxWindow* mainWindow = wxGetTopLevelParent(this))
        mainWindow->Close();
}

// ---- device messages ----------------------------------------------------------------------

void CCarvelaView::Post(unsigned message, WPARAM_T wParam, LPARAM_T lParam)
{
    // Queued, never handled at once: the poster may be the communication thread.
    wxQueueEvent(this, new CDeviceMessageEvent(message, wParam, lParam));
}

void CCarvelaView::OnDeviceMessage(CDeviceMessageEvent& event)
{
    using Handler = void (*)(CCarvelaView&, WPARAM_T, LPARAM_T);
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
    };
    for (const Route& route : ROUTES)
        if (route.message == event.Message()) {
            route.handler(*this, event.WParam(), event.LParam());
            return;
        }
}

// The reply parser compares the processor's status with these copies on the
// communication thread, so they change only with g_csComm held.
void CCarvelaView::OnDeviceInputSource(WPARAM_T source, LPARAM_T)
{
    CommLock lock(g_csComm);
    g_InputSource = std::uint8_t(source);
    g_SysBlock[SB_INPUT_SOURCE] = g_InputSource;
}

void CCarvelaView::OnDeviceMasterVolume(WPARAM_T volume, LPARAM_T)
{
    CommLock lock(g_csComm);
    SetU16(g_SysBlock.data() + SB_MASTER_VOLUME, std::uint16_t(volume));
}

void CCarvelaView::OnDeviceMasterMute(WPARAM_T state, LPARAM_T)
{
    CommLock lock(g_csComm);
    g_SysBlock[SB_MASTER_MUTE] = std::uint8_t(state);
}

// ---- the transfer-progress lock ----------------------------------------------------------------
// The popup itself comes with the dialogs; until then showing and hiding it only locks
// and unlocks the window it would lock. The program dialog does not exist yet either,
// so a lock over it locks nothing.

void CCarvelaView::ShowProgress(int bOverProgramDlg)
{
    m_bProgressOverProgramDlg = bOverProgramDlg;
    if (!bOverProgramDlg)
        Disable();
}

void CCarvelaView::HideProgress()
{
    if (!m_bProgressOverProgramDlg)
        Enable();
    m_bProgressOverProgramDlg = 0;
}

// ---- the firmware update --------------------------------------------------------------------

void CCarvelaView::OpenUpgradeDialog()
{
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
    if (dialog.DoModal() != wxID_OK)
        return 0;
    return m_Link.Firmware().OnFirmwareFileChosen(dialog.GetPathName().utf8_string(), wxGetCwd().utf8_string());
}

void CCarvelaView::SendFactoryReset()
{
    m_Link.Session().Batches().SendCommand(SYS_FACTORY_RESET, 0);
}
