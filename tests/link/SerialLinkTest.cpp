// The COM link against the simulated processor behind a pseudo-terminal pair: connect,
// identification, read-back and edits over the port's own thread; lost and garbled
// answers retried, four unanswered attempts ending in the close request.

#include <gtest/gtest.h>

#include "link/ComLink.h"
#include "link/FrameBuilder.h"
#include "link/Serial.h"
#include "link/SerialPort.h"
#include "link/transport/AsioSerialDevice.h"
#include "sim/SimStreamPeer.h"
#include "sim/VirtualClock.h"
#include "support/StreamLinkRig.h"

namespace {

using namespace std::chrono_literals;

// Runs the whole COM path: session, communication object, port thread and a pseudo-terminal with
// the simulated processor at its far end. Members are built in the order declared and destroyed in
// reverse, so the rig comes first because the peer, port and link hold references into it, and
// errorBoxes precedes the port that reports into it.
class SerialLinkTest : public ::testing::Test {
protected:
    SerialLinkTest()
    {
        // The peer already exists when the constructor body runs, so its path can be handed over
        // as the chosen port.
        g_strComPort = peer.SlavePath();
        rig.comm.SetTypedLink(CONNECT_COM, &link);
    }
    ~SerialLinkTest() override
    {
        // The worker is stopped before the port closes and the link is unregistered, so it does
        // not run on objects being taken down. The rig outlives the link, hence the null pointer
        // left in its place.
        rig.comm.StopCommThread(CLOSE_LINK);
        port.Close();
        rig.comm.SetTypedLink(CONNECT_COM, nullptr);
        g_strComPort = "NULL";
    }

    // Connecting only starts the exchange; the rig is then driven until the message that ends the
    // read-back has been handled, or 10 seconds have gone by.
    bool ConnectAndReadBack()
    {
        rig.session->ConnectByType();
        return rig.Drive([&] { return rig.Handled(WM_LIVE_SETTINGS_READ); }, 10s);
    }

    // Counts at the processor's side, so a frame sent again after a bad answer counts twice.
    int OutputWrites(int channel)
    {
        int n = 0;
        for (const sim::SimFrame& f : rig.Requests())
            n += f.command == sim::kWrite && f.type == TYPE_OUTPUT && f.channel == channel;
        return n;
    }

    StreamLinkRig rig{CONNECT_COM};
    sim::CSimPtyPeer peer{rig.processor};
    std::vector<std::string> errorBoxes;
    CSerialPort port{rig.clock, rig.command, [] { return std::make_unique<CAsioSerialDevice>(); },
                     [this](const std::string&, const std::string& text) { errorBoxes.push_back(text); }};
    CComLink link{*rig.session, rig.command, rig.comm, port};
};

TEST_F(SerialLinkTest, ConnectsIdentifiesReadsBackAndSendsEdits)
{
    ASSERT_TRUE(peer.IsReady());
    ASSERT_TRUE(ConnectAndReadBack());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 1);
    EXPECT_EQ(g_bOnline.load(), 1);
    const std::vector<sim::SimFrame> requests = rig.Requests();
    // One identification, ten system reads and eight output reads make the 18.
    ASSERT_EQ(requests.size(), 18u);
    EXPECT_EQ(requests.front().channel, g_nIdentifyCode);
    // The streamed front() is evaluated only when the check fails, which means the vector is not
    // empty.
    EXPECT_TRUE(errorBoxes.empty()) << errorBoxes.front();

    rig.data->GetOutput(6)->SetDelay(12);
    ASSERT_TRUE(rig.Drive([&] { return OutputWrites(6) > 0; }, 3s));
    EXPECT_TRUE(rig.messages.empty());
}

TEST_F(SerialLinkTest, NoPortChosenReportsTheFailureInBothLanguages)
{
    g_strComPort = "NULL";
    rig.session->ConnectByType();
    g_bChinese = 1;
    rig.session->ConnectByType();
    EXPECT_EQ(rig.messages,
              (std::vector<std::string>{"Connection failure!",
                                        "连接失败  请检查COM线缆是否插好或重启计算机和设备后再尝试连接!"}));
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
}

TEST_F(SerialLinkTest, GarbledAnswerIsSentAgainAndThenAccepted)
{
    ASSERT_TRUE(ConnectAndReadBack());
    // The rule garbles one answer to a write of output 1 and is then used up, so the repeated
    // write gets a good answer.
    rig.processor.AddRule({sim::SimFault::BadChecksum, {sim::kWrite, TYPE_OUTPUT, 1}, 1, 0});
    rig.data->GetOutput(1)->SetDelay(33);
    ASSERT_TRUE(rig.Drive([&] { return OutputWrites(1) >= 2; }, 5s));
    // The condition is never true, so this just lets 300 ms pass in which an unwanted third write
    // would show up.
    rig.Drive([] { return false; }, 300ms);
    EXPECT_EQ(OutputWrites(1), 2) << "once garbled, once answered";
    EXPECT_TRUE(rig.messages.empty());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 1);
}

TEST_F(SerialLinkTest, SilentProcessorIsRetriedThenTheCloseIsRequestedAndReportedOnce)
{
    ASSERT_TRUE(ConnectAndReadBack());
    // An empty match covers any request, and -1 keeps the rule in force for the rest of the test.
    rig.processor.AddRule({sim::SimFault::Silence, {}, -1, 0});
    std::vector<LPARAM_T> lost;
    // Posts from connecting are dropped, so that those looked at below belong to the silence.
    rig.posts.Clear();
    rig.delivered = 0;
    // The requests of the read-back are already counted, so the check below compares the
    // difference. No edit is made; the unanswered request comes from the link's own traffic.
    const std::size_t before = rig.processor.RequestCount();
    ASSERT_TRUE(rig.Drive([&] { return !rig.messages.empty(); }, 10s));
    for (const PostedMessage& post : rig.posts.Of(WM_LINK_LOST))
        lost.push_back(post.lParam);
    // Must stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(lost.empty());
    EXPECT_EQ(lost.front(), 2) << "the port's close request";
    EXPECT_EQ(rig.processor.RequestCount() - before, 2u) << "sent, then sent again at the second time-out";
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"Connection failure!"}));
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_FALSE(port.IsThreadAlive());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
}

}  // namespace

namespace {

// ---- the plain serial port -------------------------------------------------------------------------

class PlainSerialTest : public ::testing::Test {
protected:
    // Uses CSerial directly, without session or port thread. Program globals are reset because the
    // identification request below is built from them.
    PlainSerialTest() { ResetProgramState(); }

    CVirtualClock clock;  // the peer's processor only; the port runs in real time
    sim::CSimProcessor processor{clock};
    sim::CSimPtyPeer peer{processor};
    CSerial serial{[] { return std::make_unique<CAsioSerialDevice>(); }};
};

TEST_F(PlainSerialTest, ClosedPortReportsAnInvalidHandle)
{
    std::uint8_t byte = 0;
    // Starts at 99 so that the zero afterwards proves a failed Write sets the count itself.
    std::size_t count = 99;
    EXPECT_EQ(serial.Write(&byte, 1, &count, 100), CSerial::ERROR_INVALID_HANDLE);
    EXPECT_EQ(count, 0u);
    EXPECT_EQ(serial.Read(&byte, 1, &count, 100), CSerial::ERROR_INVALID_HANDLE);
    EXPECT_NE(serial.Open("/dev/no-such-port", 57600, 8, CSerial::NOPARITY, CSerial::ONESTOPBIT, 0), 0);
    EXPECT_FALSE(serial.IsOpen());
}

TEST_F(PlainSerialTest, UnknownHandshakeIsRefusedButThePortStaysOpen)
{
    // The handshake value is rejected after the device has been opened, so an error from Open does
    // not mean the port is closed. The second call shows that Open also works on a port that is
    // already open.
    EXPECT_EQ(serial.Open(peer.SlavePath(), 57600, 8, CSerial::NOPARITY, CSerial::ONESTOPBIT, 3),
              CSerial::E_INVALIDARG);
    EXPECT_TRUE(serial.IsOpen());
    EXPECT_EQ(serial.Open(peer.SlavePath(), 57600, 8, CSerial::NOPARITY, CSerial::ONESTOPBIT, 1), 0);
}

TEST_F(PlainSerialTest, WriteAndReadAnIdentificationExchange)
{
    ASSERT_EQ(serial.Open(peer.SlavePath(), 57600, 8, CSerial::NOPARITY, CSerial::ONESTOPBIT, 0), 0);
    std::array<std::uint8_t, 64> reply{};
    std::size_t count = 0;
    // Nothing has been sent yet, so the read waits its full 100 ms and reports a time-out with no
    // bytes.
    EXPECT_EQ(serial.Read(reply.data(), reply.size(), &count, 100), CSerial::WAIT_TIMEOUT);
    EXPECT_EQ(count, 0u);

    std::unique_ptr<CSendData> request = BuildSystemReadFrame(0, g_nIdentifyCode, g_nDeviceId);
    ASSERT_EQ(serial.Write(request->GetFrame(), std::size_t(request->GetLength()), &count, 150), 0);
    EXPECT_EQ(count, std::size_t(request->GetLength()));
    // 64 bytes are asked for and fewer arrive. The call then returns the pending code with the
    // partial data in the buffer, so a caller has to look at count as well as the result.
    EXPECT_EQ(serial.Read(reply.data(), reply.size(), &count, 500), CSerial::ERROR_IO_PENDING)
        << "the answer is shorter than asked for";
    // Index 4 is read below, so at least five bytes must have come.
    ASSERT_GT(count, 4u);
    EXPECT_EQ(reply[3], 0xA3);
    EXPECT_EQ(reply[4], sim::kData);
}

}  // namespace
