#pragma once
// The simulated processor behind a byte stream: a local TCP socket (the Wi-Fi link's
// peer) or the master side of a pseudo-terminal pair (the COM link's peer). Frames that
// arrive are handed to the processor as HID output reports would be, and its answers are
// written back unchanged, so both links meet the same processor as the HID link.
//
// Each peer answers on a thread of its own, in real time; only 127.0.0.1 is used.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "sim/SimProcessor.h"

namespace sim {

// Cuts a byte stream into request frames and collects the processor's answers.
class CSimStreamAnswerer {
public:
    explicit CSimStreamAnswerer(CSimProcessor& processor) : m_processor(processor) {}
    // Bytes that arrived; returns the answers to every frame they completed.
    std::vector<std::uint8_t> Feed(const std::uint8_t* bytes, std::size_t count);
    void Reset() { m_pending.clear(); }

private:
    std::vector<std::uint8_t> Answer(const std::uint8_t* frame, std::size_t size);

    CSimProcessor& m_processor;
    std::vector<std::uint8_t> m_pending;
};

// Listens on 127.0.0.1 at a port the system chooses and serves one connection at a time.
class CSimTcpPeer {
public:
    explicit CSimTcpPeer(CSimProcessor& processor);
    ~CSimTcpPeer();
    CSimTcpPeer(const CSimTcpPeer&) = delete;
    CSimTcpPeer& operator=(const CSimTcpPeer&) = delete;

    int Port() const { return m_port; }
    // Closes the connection being served and returns once it is closed; the next connect is
    // accepted again.
    void DropConnection();
    // Stops accepting and returns once later connects are refused.
    void StopListening();
    int Connections() const { return m_connections; }

private:
    void Run();
    void Serve(int fd);

    CSimStreamAnswerer m_answerer;
    int m_listenFd = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_drop{false};
    std::atomic<bool> m_stopListening{false};
    std::atomic<bool> m_listenClosed{false};
    std::atomic<bool> m_serving{false};
    std::atomic<int> m_closed{0};  // connections served and closed
    std::atomic<int> m_connections{0};
    std::thread m_thread;
};

// A pseudo-terminal pair: the link opens SlavePath() as its serial port.
class CSimPtyPeer {
public:
    explicit CSimPtyPeer(CSimProcessor& processor);
    ~CSimPtyPeer();
    CSimPtyPeer(const CSimPtyPeer&) = delete;
    CSimPtyPeer& operator=(const CSimPtyPeer&) = delete;

    const std::string& SlavePath() const { return m_slavePath; }
    bool IsReady() const { return m_masterFd >= 0; }
    // Every byte that reached the peer.
    std::size_t BytesReceived() const { return m_received; }

private:
    void Run();

    CSimStreamAnswerer m_answerer;
    int m_masterFd = -1;
    int m_slaveFd = -1;  // held open so the master never sees a hang-up between opens
    std::string m_slavePath;
    std::atomic<bool> m_stop{false};
    std::atomic<std::size_t> m_received{0};
    std::thread m_thread;
};

}  // namespace sim
