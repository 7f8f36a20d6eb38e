#pragma once
// One firmware transaction over USB HID, run by the communication thread while its
// firmware-step event is set: sends the head of the send queue (one firmware frame)
// and waits for the device's reply. It asks the update sequence for the next frames
// whenever the queue is empty, sends each frame at most twice, paces its reply polls
// by the frame's code, gives up after 10 s without a valid reply, and after the reply
// to the begin frame waits for the processor to restart and opens it again.
//
// A lost link is posted once (WM_LINK_LOST): the transaction then clears the firmware
// step, so the worker sends nothing more and waits until the view stops it.

#include <atomic>
#include <chrono>

#include "link/CommThread.h"
#include "link/LinkGlobals.h"
#include "link/SendData.h"

class CUpgradeSequence;
class CUpgradeHid;

class CUpgradeTransaction : public IUpgradeTransaction {
public:
    static constexpr auto REPLY_TIMEOUT = std::chrono::milliseconds(10000);
    static constexpr auto IDLE_PAUSE = std::chrono::milliseconds(50);
    static constexpr auto LOST_PAUSE = std::chrono::milliseconds(10);
    static constexpr auto RESTART_WAIT = std::chrono::milliseconds(3000);
    static constexpr int MAX_SENDS = 2;
    static constexpr auto SEARCH_REPORT_PAUSE = std::chrono::milliseconds(5);
    static constexpr auto SEARCH_TIME = std::chrono::milliseconds(1000);
    static constexpr auto SEARCH_END_PAUSE = std::chrono::milliseconds(1000);

    CUpgradeTransaction(const UpgradeContext& link, CUpgradeSequence& sequence, CUpgradeHid& hid)
        : m_Link(link),
          m_Sequence(sequence),
          m_Hid(hid)
    {
    }

    int HidUpgradeTransaction() override;
    // 1 when the head's frame has been sent and its reply is to be awaited.
    int HidUpgradeWrite();
    // 1 when a valid reply frame was accepted.
    int HidUpgradeRead();

    // The pause between reading an input report and handing it to the parser.
    static std::chrono::milliseconds ReplyPause(int code);

private:
    void PostLinkLost();
    // The search item (255): a report of 'C', 0x11 pairs written every 5 ms for a second,
    // then the item is dropped; its own frame never goes out.
    int SearchForWaitingDevice(IHidDevice& device);

    UpgradeContext m_Link;
    CUpgradeSequence& m_Sequence;
    CUpgradeHid& m_Hid;
    int m_nUpgradeCommand = 0;
    HidReport m_OutReport{};
    HidReport m_InReport{};
    // Start of the transaction under way; the reply time-out counts from it.
    IClock::TimePoint m_TransferStart{};
};
