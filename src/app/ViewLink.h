#pragma once
// The main view's link objects, made with the view and gone with it: the command object
// with its send queue, the communication thread, the device claims, the link session
// (connecting, identification, read-back, loss, close) and the firmware update, over
// the platform the program or a test passes in; beside them the Wi-Fi and COM links and
// the timer-driven sender, which stand ready while the connection type stays USB.
//
// The view hands every device message it receives to the handlers here, on the
// user-interface thread. None of the calls may be made with g_csComm held.

#include <functional>
#include <string>

#include "app/LinkControl.h"
#include "app/LinkPlatform.h"
#include "link/ComLink.h"
#include "link/CommThread.h"
#include "link/KTVCommand.h"
#include "link/LinkScreen.h"
#include "link/LinkSession.h"
#include "link/Serial.h"
#include "link/SerialPort.h"
#include "link/SettingsClaimStore.h"
#include "link/SocketLink.h"
#include "link/TimerSender.h"
#include "link/upgrade/FirmwareUpdate.h"

class CKTV_Data;

class CViewLink : public ILinkControl {
public:
    CViewLink(ILinkPlatform& platform, CKTV_Data& data, ILinkScreen& screen, LinkMessageFunction showMessage);
    // Stops the device notices and the communication thread before any link object goes.
    ~CViewLink() override;
    CViewLink(const CViewLink&) = delete;
    CViewLink& operator=(const CViewLink&) = delete;

    // The window the link's messages are posted to; null drops them.
    void SetOwner(INotifier* owner) { m_Command.SetOwner(owner); }
    // From now on arrival and removal of HID interfaces reach the session; afterNotice
    // runs after the session has handled each (an arrival may have taken the program
    // online, a removal offline).
    void StartDeviceNotices(std::function<void()> afterNotice = nullptr);
    // No notice reaches the session from here on, not even one already queued.
    void StopDeviceNotices() { m_Platform.DeviceEvents().Stop(); }
    // Reads or creates the firmware-update settings; the program's folder is the
    // default firmware folder.
    int LoadUpgradeSettings(const std::string& appDir) { return m_Firmware.LoadUpgradeSettings(appDir); }

    int StopCommThread(int bClose) override { return m_Session.StopCommThread(bClose); }
    int ReleaseDeviceClaim() override { return m_Session.ReleaseDeviceClaim(); }

    CKTVCommand& Command() { return m_Command; }
    CCommThread& Comm() { return m_Comm; }
    CLinkSession& Session() { return m_Session; }
    CFirmwareUpdate& Firmware() { return m_Firmware; }
    CSocketLink& SocketLink() { return m_SocketLink; }
    CTimerSender& TimerSender() { return m_TimerSender; }

private:
    // Hands each notice to the session, then runs the view's follow-up.
    class CNoticeForwarder : public IDeviceEventSink {
    public:
        explicit CNoticeForwarder(IDeviceEventSink& session) : m_Session(session) {}
        void OnHidArrival(const std::string& path) override;
        void OnHidRemoval(const std::string& path) override;
        std::function<void()> m_AfterNotice;

    private:
        IDeviceEventSink& m_Session;
    };

    ILinkPlatform& m_Platform;
    CKTVCommand m_Command;
    CCommThread m_Comm;
    CSettingsClaimStore m_Claims;
    CLinkSession m_Session;
    // Made after the session and gone before it: it runs on the session's thread.
    CFirmwareUpdate m_Firmware;
    CSocketLink m_SocketLink;
    CSerialPort m_SerialPort;
    CComLink m_ComLink;
    CSerial m_Serial;
    CTimerSender m_TimerSender;
    CNoticeForwarder m_Notices{m_Session};
};
