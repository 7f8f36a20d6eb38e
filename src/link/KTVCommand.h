#pragma once
// The link's command object: holds the send queue, assembles the processor's reply
// frames from whatever chunks a transport hands in, checks them, writes the answers
// into the device images and tells its owner what arrived by posting messages.
//
// The parser runs inside a transaction of the communication thread (or the network
// link's receive), which holds g_csComm; it stores the replies into the device images
// that g_csComm guards. Every queue operation takes g_csComm itself.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "link/LinkGlobals.h"
#include "link/Notifier.h"
#include "link/ProgressSink.h"
#include "link/SendData.h"
#include "link/SendDataQueue.h"

class CKTVCommand;

// The firmware update's share of the reply progress: called for every accepted reply
// whose queue head carries a batch position and a firmware command code, before the
// reply is handled.
class IFirmwareProgress {
public:
    virtual ~IFirmwareProgress() = default;
    virtual void OnFirmwareReply(CKTVCommand& command, const CSendData& head) REQUIRES(g_csComm) = 0;
};

class CKTVCommand {
public:
    static constexpr int RECEIVE_BUFFER_SIZE = 400;

    CKTVCommand() = default;
    CKTVCommand(const CKTVCommand&) = delete;
    CKTVCommand& operator=(const CKTVCommand&) = delete;

    void SetOwner(INotifier* owner) { m_pOwner = owner; }
    INotifier* GetOwner() const { return m_pOwner; }
    // Posts to the owner; dropped while there is none.
    void PostToOwner(unsigned message, WPARAM_T wParam, LPARAM_T lParam);
    void SetFirmwareProgress(IFirmwareProgress* progress) { m_pFirmwareProgress = progress; }

    // One input report: its frame bytes 1..size-1 are scanned and then cleared, so a
    // report is never parsed twice. 1 when a complete, valid frame was accepted; a size
    // of 0 does nothing and returns 1.
    int ReceiveHid(HidReport& report, int size = HID_REPORT_SIZE) REQUIRES(g_csComm);
    // Scans n received bytes; 1 when a complete, valid frame was accepted and handled.
    int AssembleFrame(const std::uint8_t* bytes, int n) REQUIRES(g_csComm);
    // n bytes of g_SocketRxBuf (the Wi-Fi link), which are cleared; 1 when they completed
    // an accepted frame.
    int ReceiveSocket(int n) REQUIRES(g_csComm);
    // One byte from the COM port's thread; 1 when it completed an accepted frame.
    int ReceiveByte(std::uint8_t byte) REQUIRES(g_csComm);
    // Forgets any partial frame: searching again for a frame start.
    void ResetReceiver();

    // The send queue; the queue owns every item from the moment it is added.
    void AddCommand(std::unique_ptr<CSendData> item);
    CSendData* GetHead() const;
    int GetCount() const;
    void RemoveHead(int unused = 0);
    void RemoveAll();  // also resets the receiver
    void RewindHead();

    // Each link the communication thread runs has its own generation; replies posted
    // for an earlier link can be told apart (WM_DEVICE_ID_READ carries it).
    unsigned NewLinkGeneration() { return ++m_nLinkGeneration; }
    unsigned GetLinkGeneration() const { return m_nLinkGeneration; }
    bool IsCurrentLink(LPARAM_T generation) const { return generation == LPARAM_T(m_nLinkGeneration.load()); }

    // The firmware progress keeps its "programming shown" mark here.
    int GetPhaseTextShown() const { return m_bPhaseTextShown; }
    void SetPhaseTextShown(int shown) { m_bPhaseTextShown = shown; }

    // Fields of the last accepted frame; read with g_csComm held, as the parser writes them.
    int GetReplyKind() const REQUIRES(g_csComm) { return m_nReplyKind; }
    int GetDataType() const REQUIRES(g_csComm) { return m_nDataType; }
    int GetSlot() const REQUIRES(g_csComm) { return m_nSlot; }
    int GetChannel() const REQUIRES(g_csComm) { return m_nChannel; }
    int GetIndex() const REQUIRES(g_csComm) { return m_nIndex; }
    int GetPayloadLength() const REQUIRES(g_csComm) { return m_nPayloadLength; }

private:
    int CheckFrame(int length) REQUIRES(g_csComm);
    void ClearReceiver() REQUIRES(g_csComm);
    void ShowReplyProgress() REQUIRES(g_csComm);
    void OnDataReply() REQUIRES(g_csComm);
    const std::uint8_t* Payload() const REQUIRES(g_csComm) { return m_Frame.data() + 11; }
    bool StoreInputReply(int inputChannel) REQUIRES(g_csComm);
    bool StoreMicReply() REQUIRES(g_csComm);
    bool StoreMusicReply() REQUIRES(g_csComm);
    bool StoreOutputReply() REQUIRES(g_csComm);
    bool StoreEffectReply() REQUIRES(g_csComm);
    bool StoreSystemReply() REQUIRES(g_csComm);
    void StoreStatusReply() REQUIRES(g_csComm);
    bool StoreNameReply() REQUIRES(g_csComm);
    void StoreDeviceIdReply() REQUIRES(g_csComm);
    bool IsLegalSlot(int lastSlot) const REQUIRES(g_csComm);

    std::atomic<INotifier*> m_pOwner{nullptr};
    IFirmwareProgress* m_pFirmwareProgress = nullptr;
    CSendDataQueue m_Queue;
    std::atomic<unsigned> m_nLinkGeneration{0};

    // The receiver, touched only by the parser, under g_csComm.
    // F: the frame being collected; F[i] is frame byte i + 3 (F[0] the 0xA3 or 0xEE
    // start byte, F[1] the reply kind, F[9..10] the payload length, F[11] the payload).
    std::array<std::uint8_t, RECEIVE_BUFFER_SIZE> m_Frame GUARDED_BY(g_csComm){};
    int m_nStartCount GUARDED_BY(g_csComm) = 0;
    int m_nCollected GUARDED_BY(g_csComm) = 0;
    int m_bSynchronised GUARDED_BY(g_csComm) = 0;
    int m_nPayloadLength GUARDED_BY(g_csComm) = 0;
    int m_nReplyKind GUARDED_BY(g_csComm) = 0;
    int m_nDataType GUARDED_BY(g_csComm) = 0;
    int m_nSlot GUARDED_BY(g_csComm) = 0;
    int m_nChannel GUARDED_BY(g_csComm) = 0;
    int m_nIndex GUARDED_BY(g_csComm) = 0;
    int m_bPhaseTextShown = 0;
};
