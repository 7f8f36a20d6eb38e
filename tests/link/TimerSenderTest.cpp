// The timer-driven sender, tick by tick: topping the queue up from the model, sending
// the head once through the plain serial port or the socket, the delayed and batch
// items, and giving up on a silent processor (200 ticks over USB; over Wi-Fi 80 ticks a
// reconnect, the fourth one a close).

#include <gtest/gtest.h>

#include "link/SocketLink.h"
#include "link/TimerSender.h"
#include "support/SessionTestRig.h"

namespace {

using namespace std::chrono_literals;

// A serial port that keeps what was written to it.
class CRecordingSerial : public ISerialDevice {
public:
    // The list belongs to the test and is held by reference, so the written frames remain readable
    // after the port object is gone.
    explicit CRecordingSerial(std::vector<std::vector<std::uint8_t>>& writes) : m_writes(writes) {}
    bool Open(const std::string&) override { return m_open = true; }
    bool Configure(const SerialSettings&) override { return true; }
    void Close() override { m_open = false; }
    bool IsOpen() const override { return m_open; }
    bool Write(const std::uint8_t* bytes, std::size_t count) override
    {
        m_writes.emplace_back(bytes, bytes + count);
        return true;
    }
    // No byte ever arrives, so a head that was sent stays unanswered and the tick counts can run
    // to their limits.
    int BytesWaiting() override { return 0; }
    int Read(std::uint8_t*, std::size_t, std::chrono::milliseconds) override { return 0; }
    void Purge() override {}
    int LastError() const override { return 0; }

private:
    std::vector<std::vector<std::uint8_t>>& m_writes;
    bool m_open = false;
};

// A socket that connects while `reachable` and keeps what was sent.
class CRecordingSocket : public IStreamSocket {
public:
    // The flag is a reference too, read anew at each connect, so a test can change it between
    // attempts.
    CRecordingSocket(std::vector<std::vector<std::uint8_t>>& sends, const bool& reachable, int& connects)
        : m_sends(sends),
          m_reachable(reachable),
          m_connects(connects)
    {
    }
    bool Connect(const std::string&, int, std::chrono::milliseconds) override
    {
        // Counted before the outcome is known, so failed attempts are included.
        ++m_connects;
        return m_open = m_reachable;
    }
    void Close() override { m_open = false; }
    bool IsOpen() const override { return m_open; }
    bool Send(const std::uint8_t* bytes, std::size_t count) override
    {
        m_sends.emplace_back(bytes, bytes + count);
        return true;
    }
    int Receive(std::uint8_t*, std::size_t, std::chrono::milliseconds) override { return 0; }

private:
    std::vector<std::vector<std::uint8_t>>& m_sends;
    const bool& m_reachable;
    int& m_connects;
    bool m_open = false;
};

// Calls the timer handler by hand, which makes tick counts exact and independent of real time. The
// recording lists are declared before the serial port and socket whose factories use them, and the
// sender comes last because it refers to nearly everything above it.
class TimerSenderTest : public ::testing::Test {
protected:
    TimerSenderTest()
    {
        serial.Open("ttyS0", 57600, 8, CSerial::NOPARITY, CSerial::ONESTOPBIT, 0);
        sender.SetTimer();
        // Closing the link has to stop the timer, or later ticks would go on working a closed
        // link.
        rig.session->SetOnLinkClosed([this] { sender.KillTimer(); });
        rig.comm.SetDeviceOpen(1);
    }
    void Tick(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            sender.OnTimer(CTimerSender::TIMER_ID);
    }

    void Queue(std::unique_ptr<CSendData> item) { rig.command.AddCommand(std::move(item)); }

    SessionRig rig;
    std::vector<std::vector<std::uint8_t>> writes;
    std::vector<std::vector<std::uint8_t>> sends;
    bool reachable = true;
    int connects = 0;
    CSerial serial{[this] { return std::make_unique<CRecordingSerial>(writes); }};
    CSocketLink socket{*rig.session, rig.command, rig.comm,
                       [this] { return std::make_unique<CRecordingSocket>(sends, reachable, connects); }};
    CTimerSender sender{*rig.session, rig.command, rig.comm, rig.screen, serial, &socket};
};

TEST_F(TimerSenderTest, UsbTickQueuesTheNextPendingItemAndSendsTheHeadOnce)
{
    Tick();
    ASSERT_EQ(writes.size(), 1u) << "an empty queue takes the model's next frame and sends it";
    EXPECT_EQ(rig.command.GetCount(), 1) << "the head waits for its reply";
    Tick(5);
    EXPECT_EQ(writes.size(), 1u) << "a head that has gone out is not written again";

    sender.OnTimer(2);
    sender.KillTimer();
    Tick();
    // Attempts count ticks, not writes: 1 + 5 = 6 with a single write. The tick with another timer
    // id and the one after KillTimer add nothing.
    EXPECT_EQ(rig.command.GetHead()->GetAttempts(), 6) << "only running timer 1 ticks";
}

TEST_F(TimerSenderTest, UsbGivesUpAfter200TicksWithoutAReply)
{
    // After 200 ticks the head is still being waited for; the 201st goes over the limit and closes
    // the link.
    Tick(200);
    EXPECT_TRUE(rig.messages.empty());
    Tick();
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"unable to connect"}));
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_FALSE(sender.IsTimerRunning()) << "the close stops the timer";
}

TEST_F(TimerSenderTest, DelayedItemGoesOutAtItsFiftiethTick)
{
    std::unique_ptr<CSendData> item = BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0);
    item->SetDelayed(1);
    Queue(std::move(item));
    // A plain item behind the delayed one must not overtake it, so nothing is written during the
    // first 50 ticks and the 51st makes the one write.
    Queue(BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0));
    Tick(50);
    EXPECT_TRUE(writes.empty());
    Tick();
    EXPECT_EQ(writes.size(), 1u);
}

TEST_F(TimerSenderTest, DoneHeadIsRemovedAndABatchEndMovesTheBarAndEndsTheTransfer)
{
    std::unique_ptr<CSendData> done = BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0);
    done->SetDone(1);
    Queue(std::move(done));
    std::unique_ptr<CSendData> end = BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0);
    end->SetInBatch(1);
    end->SetWriteBatchEnd(1);
    Queue(std::move(end));
    // Starting the bar at 4 shows that sending one batch item moves it by exactly one, and the
    // session's send count follows to 5.
    rig.screen.form.SetPos(4);
    Tick();
    // One tick both drops the finished head and sends the item behind it, which stays queued for
    // its reply.
    EXPECT_EQ(rig.command.GetCount(), 1);
    EXPECT_EQ(writes.size(), 1u);
    EXPECT_EQ(rig.screen.form.GetPos(), 5);
    EXPECT_EQ(rig.session->Batches().GetSendCount(), 5);
    const std::vector<PostedMessage> posts = rig.posts.Of(WM_TRANSFER_DONE);
    // Must stop the test if there is no post, since posts[0] is read next.
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].lParam, 1);
}

TEST_F(TimerSenderTest, WifiReconnectsAfter80TicksAndSendsTheHeadAgain)
{
    g_nConnectType = CONNECT_WIFI;
    ASSERT_EQ(socket.ConnectSocket(), 1);
    // Empties the queue after connecting, so the next tick starts from the model's next frame.
    rig.command.RemoveAll();
    Tick();
    ASSERT_EQ(sends.size(), 1u);
    // The first tick sent the head. Eighty more stay within the limit, the 81st reconnects without
    // sending, and the tick after that sends the head again.
    Tick(80);
    EXPECT_EQ(connects, 1);
    Tick();
    EXPECT_EQ(connects, 2) << "the 81st tick waiting reconnects";
    Tick();
    EXPECT_EQ(sends.size(), 2u) << "and the head goes out again";
    EXPECT_TRUE(rig.messages.empty());
}

TEST_F(TimerSenderTest, WifiFourthReconnectClosesAndReports)
{
    g_nConnectType = CONNECT_WIFI;
    ASSERT_EQ(socket.ConnectSocket(), 1);
    rig.command.RemoveAll();
    Tick();
    // A round is 82 ticks: 81 of waiting, the last of which reconnects, and one that sends again.
    // Three rounds after the first connect give 1 + 3 = 4 connects, and the fourth round closes
    // the link instead.
    for (int reconnect = 0; reconnect < 3; ++reconnect)
        Tick(82);
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(connects, 4);
    Tick(82);
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"Connection failure!"}));
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
}

TEST_F(TimerSenderTest, NothingWhileTheCommunicationThreadRuns)
{
    // While the worker is running the sender must leave the queue alone, or two senders would work
    // on the same head.
    rig.comm.StartCommThread();
    Tick(3);
    EXPECT_TRUE(writes.empty());
    rig.comm.StopCommThread(CLOSE_LINK);
}

}  // namespace
