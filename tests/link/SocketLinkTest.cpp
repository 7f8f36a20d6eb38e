// The Wi-Fi link against the simulated processor behind a socket on 127.0.0.1: connect,
// identification, read-back and edits; a silent or dropped connection reconnected, and
// closed and reported once reconnecting fails.

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "link/SocketLink.h"
#include "link/transport/ClientSocket.h"
#include "sim/SimStreamPeer.h"
#include "support/StreamLinkRig.h"

namespace {

using namespace std::chrono_literals;

bool IsSystemRead(const sim::SimFrame& f, int code)
{
    return f.command == sim::kRead && f.type == TYPE_SYSTEM && f.channel == code;
}

// A processor that is slow to accept a connection, as one on a busy network is.
class CSlowConnectSocket : public CClientSocket {
public:
    explicit CSlowConnectSocket(const std::chrono::milliseconds& delay) : m_Delay(delay) {}
    bool Connect(const std::string& host, int port, std::chrono::milliseconds timeout) override
    {
        std::this_thread::sleep_for(m_Delay);
        return CClientSocket::Connect(host, port, timeout);
    }

private:
    const std::chrono::milliseconds& m_Delay;
};

class SocketLinkTest : public ::testing::Test {
protected:
    SocketLinkTest()
    {
        g_strHostAddress = "127.0.0.1";
        g_nTcpPort = peer.Port();
        rig.comm.SetTypedLink(CONNECT_WIFI, &link);
        rig.linkHandler = [this](const PostedMessage& post) {
            if (post.message == WM_SOCKET_TIMEOUT)
                link.OnSocketTimeout(post.wParam, post.lParam);
        };
    }
    ~SocketLinkTest() override
    {
        rig.comm.StopCommThread(CLOSE_LINK);
        rig.comm.SetTypedLink(CONNECT_WIFI, nullptr);
    }

    bool ConnectAndReadBack()
    {
        rig.session->ConnectByType();
        return rig.Drive([&] { return rig.Handled(WM_LIVE_SETTINGS_READ); }, 10s);
    }

    // The last output write the processor received, once it has come.
    bool DriveToOutputWrite(int channel, IClock::Duration limit)
    {
        return rig.Drive(
            [&] {
                for (const sim::SimFrame& f : rig.Requests())
                    if (f.command == sim::kWrite && f.type == TYPE_OUTPUT && f.channel == channel)
                        return true;
                return false;
            },
            limit);
    }

    StreamLinkRig rig{CONNECT_WIFI};
    sim::CSimTcpPeer peer{rig.processor};
    std::chrono::milliseconds connectDelay{0};
    CSocketLink link{*rig.session, rig.command, rig.comm,
                     [this] { return std::make_unique<CSlowConnectSocket>(connectDelay); }};
};

TEST_F(SocketLinkTest, ConnectsIdentifiesReadsBackAndSendsEdits)
{
    ASSERT_TRUE(ConnectAndReadBack());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 1);
    EXPECT_EQ(rig.session->GetConnectButtonOpen(), 1);
    EXPECT_EQ(g_bOnline.load(), 1);
    const std::vector<sim::SimFrame> requests = rig.Requests();
    ASSERT_EQ(requests.size(), 18u) << "identification, ten system reads, eight outputs";
    EXPECT_TRUE(IsSystemRead(requests.front(), g_nIdentifyCode));
    EXPECT_EQ(peer.Connections(), 1);

    rig.data->GetOutput(3)->SetDelay(91);
    ASSERT_TRUE(DriveToOutputWrite(3, 3s));
    EXPECT_TRUE(rig.messages.empty());
}

TEST_F(SocketLinkTest, NoProcessorAtTheAddressReportsTheFailureAndStartsNoWorker)
{
    peer.StopListening();
    rig.session->ConnectByType();
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"Connection failure!"}));
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(rig.session->GetConnectButtonOpen(), 0);

    g_bChinese = 1;
    rig.session->ConnectByType();
    EXPECT_EQ(rig.messages.back(), "     连接失败!    ");
}

TEST_F(SocketLinkTest, DroppedConnectionIsReconnectedAndTheEditGoesOut)
{
    ASSERT_TRUE(ConnectAndReadBack());
    peer.DropConnection();
    rig.data->GetOutput(5)->SetDelay(44);
    ASSERT_TRUE(DriveToOutputWrite(5, 10s));
    EXPECT_GE(rig.Count(WM_SOCKET_TIMEOUT), 1);
    EXPECT_EQ(peer.Connections(), 2);
    EXPECT_EQ(rig.session->IsDeviceOpen(), 1);
    EXPECT_TRUE(rig.messages.empty());
    // The processor has the write; its answer reaches the link a moment later.
    EXPECT_TRUE(rig.Drive([] { return g_nReconnectTries == 0; }, 3s))
        << "a link that answers again starts counting afresh";
}

TEST_F(SocketLinkTest, ThirdTimeOutInARowClosesTheLinkAndReportsOnce)
{
    ASSERT_TRUE(ConnectAndReadBack());
    rig.processor.AddRule({sim::SimFault::Silence, {}, -1, 0});
    std::vector<LPARAM_T> tries;
    rig.linkHandler = [&](const PostedMessage& post) {
        if (post.message != WM_SOCKET_TIMEOUT)
            return;
        tries.push_back(post.lParam);
        link.OnSocketTimeout(post.wParam, post.lParam);
    };
    ASSERT_TRUE(rig.Drive([&] { return !rig.messages.empty(); }, 20s));
    EXPECT_EQ(tries, (std::vector<LPARAM_T>{0, 1, 2}));
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"Connection failure!"}));
    EXPECT_FALSE(rig.comm.HasWorker());
    EXPECT_EQ(rig.session->IsDeviceOpen(), 0);
    EXPECT_EQ(g_bOnline.load(), 0);
    EXPECT_EQ(rig.screen.Count("reset display"), 1);
    EXPECT_EQ(g_nReconnectTries.load(), 0);
}

// A reconnect takes its pause, the connect and its settling time, longer than a reply
// wait when the processor is slow to accept. The silence of the old connection is one
// time-out, and the new connection gets a whole reply wait of its own before the next.
TEST_F(SocketLinkTest, ASlowReconnectIsNotCountedAsAFurtherTimeOut)
{
    ASSERT_TRUE(ConnectAndReadBack());
    rig.processor.AddRule({sim::SimFault::Silence, {}, -1, 0});
    connectDelay = 1000ms;
    std::vector<LPARAM_T> tries;
    std::vector<IClock::Duration> sinceReconnect;
    std::optional<IClock::TimePoint> reconnected;
    rig.linkHandler = [&](const PostedMessage& post) {
        if (post.message != WM_SOCKET_TIMEOUT)
            return;
        tries.push_back(post.lParam);
        if (reconnected)
            sinceReconnect.push_back(rig.clock.Now() - *reconnected);
        link.OnSocketTimeout(post.wParam, post.lParam);
        reconnected = rig.clock.Now();
    };
    ASSERT_TRUE(rig.Drive([&] { return !rig.messages.empty(); }, 30s));
    EXPECT_EQ(tries, (std::vector<LPARAM_T>{0, 1, 2}));
    EXPECT_EQ(peer.Connections(), 3);
    for (const IClock::Duration waited : sinceReconnect)
        EXPECT_GE(waited, 1s) << "a time-out came before the new connection had its reply wait";
    EXPECT_EQ(rig.messages, (std::vector<std::string>{"Connection failure!"}));
}

TEST_F(SocketLinkTest, NormalTransactionQueuesWhenEmptyAndNeverSendsFirmwareFrames)
{
    ASSERT_EQ(link.ConnectSocket(), 1);
    rig.comm.SetPendingSource(nullptr);
    rig.command.RemoveAll();
    CStatusPoll poll;
    rig.comm.SetPendingSource(&poll);
    EXPECT_EQ(link.SocketWrite(), 0) << "an empty queue takes the next pending item only";
    EXPECT_EQ(rig.command.GetCount(), 1);
    rig.command.RemoveAll();

    std::unique_ptr<CSendData> firmware = BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0);
    firmware->SetCommand(178);
    rig.command.AddCommand(std::move(firmware));
    EXPECT_EQ(link.SocketWrite(), 0);
    // A read sent after it is the first request the processor receives: the connection
    // keeps the order of what was sent.
    rig.command.RemoveAll();
    rig.command.AddCommand(BuildSystemReadFrame(0, SYS_MASTER, g_nDeviceId));
    EXPECT_EQ(link.SocketWrite(), 1);
    ASSERT_TRUE(rig.Drive(
        [&] { return rig.processor.RequestCount() > 0 && IsSystemRead(rig.Requests().back(), SYS_MASTER); }, 3s));
    EXPECT_EQ(rig.processor.RequestCount(), 1u) << "the firmware frame was sent";
}

}  // namespace
