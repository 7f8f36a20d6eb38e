#pragma once
// The simulated processor: answers every request the way the real one does, below the
// HID device interface, so that everything above the report is production code.
// It keeps its own parameter memory (live set, stored presets, effect presets, system
// block), logs every request with its virtual time, and misbehaves on request through
// fault rules given as data.

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "link/Clock.h"
#include "link/HidBackend.h"
#include "sim/SimFrame.h"

namespace sim {

// The device's memory layout, as the processor keeps it.
inline constexpr int kImageSize = 2792;
inline constexpr int kEffectAt = 32, kEffectSize = 152;
inline constexpr int kMicAt = 184, kMusicAt = 296, kInputSize = 112;
inline constexpr int kOutputAt = 408, kOutputSize = 298, kOutputFrameSize = 296;
inline constexpr int kEffectPresetSize = 168, kEffectPresetBlockAt = 16;
inline constexpr int kPresetCount = 20, kEffectPresetCount = 20;
inline constexpr const char* kDeviceIdText = "KRM-810-31EQ-V3.5";  // 17 bytes

struct SimMemory {
    std::array<std::uint8_t, kImageSize> live{};
    std::array<std::array<std::uint8_t, kImageSize>, kPresetCount> presets{};
    std::array<std::array<std::uint8_t, kEffectPresetSize>, kEffectPresetCount> effectPresets{};
    std::array<std::uint8_t, 32> system{};
    std::array<std::uint8_t, 8> aux{};
    std::string idText = kDeviceIdText;
};

enum class SimFault {
    Silence,      // no reply at all
    Resend,       // "send again" in place of the answer
    BadChecksum,  // the answer with a wrong XOR byte
    BadEndByte,   // the answer with a wrong end byte
    Split,        // the answer spread over two input reports, cut after param bytes
    JunkPrefix,   // param junk bytes (default 5) before the answer's start bytes
    EmptyData,    // a data reply without payload
    WrongId,      // an identification text of another model
    BadChannel,   // the answer addresses channel + 8
    BadSlot,      // the answer addresses slot 41
    LongLength,   // the answer claims a payload longer than any report can carry
    WrongKind,    // the answer with param as its reply kind, carrying at least one byte
};

// Which requests a rule applies to; -1 matches anything.
struct SimMatch {
    int command = -1;
    int type = -1;
    int code = -1;  // the channel or system-code byte
};

struct SimRule {
    SimFault fault = SimFault::Silence;
    SimMatch match;
    int times = -1;  // how many matching requests it spoils; -1 all of them
    int param = 0;
};

struct SimLogEntry {
    IClock::TimePoint time;
    bool valid = false;  // the report held a well-formed request
    SimFrame request;
    std::vector<std::uint8_t> report;  // the raw output report
};

class CSimProcessor {
public:
    explicit CSimProcessor(IClock& clock);

    // HID side, called through the device handles of CSimHidBackend.
    bool SendOutputReport(const std::uint8_t* report, unsigned boot);
    bool GetInputReport(std::uint8_t* report, unsigned boot);
    bool IsPresent();
    unsigned Boot();  // counts restarts; handles of an earlier boot are dead

    // Test control.
    void AddRule(const SimRule& rule);
    void ClearRules();
    void SetReplyPolls(int emptyPolls);       // empty input reports before each answer
    void SetRestartTime(IClock::Duration d);  // absence after the answer to code 176
    void SetPresent(bool present);
    void SetStatus(int masterVolume, int masterMute, int inputSource);
    SimMemory Memory();
    void SetMemory(const SimMemory& memory);

    std::vector<SimLogEntry> Log();
    std::size_t RequestCount();
    std::size_t PollCount();
    // Requests seen at or after a time.
    std::vector<SimLogEntry> RequestsSince(IClock::TimePoint time);

private:
    struct Reply {
        std::vector<std::uint8_t> bytes;
        bool restartAfter = false;
    };

    void Answer(const SimFrame& request);
    SimFrame Respond(const SimFrame& request, bool& answered);
    SimFrame RespondRead(const SimFrame& request, bool& answered);
    void Write(const SimFrame& request);
    void WriteSystem(const SimFrame& request);
    void Queue(std::vector<std::uint8_t> bytes, bool restartAfter);
    const SimRule* TakeRule(const SimFrame& request);
    std::uint8_t* BlockFor(int slot, int type, int channel, int& size);
    void UpdatePresence();

    IClock& m_clock;
    std::mutex m_mutex;
    SimMemory m_memory;
    std::vector<SimRule> m_rules;
    std::vector<SimLogEntry> m_log;
    std::deque<Reply> m_replies;
    int m_replyPolls = 0;
    int m_pollsLeft = 0;
    std::size_t m_polls = 0;
    bool m_present = true;
    unsigned m_boot = 0;
    IClock::Duration m_restartTime = std::chrono::seconds(1);
    IClock::TimePoint m_backAt{};
    bool m_restarting = false;
};

// A HID subsystem holding simulated processors (and, for searches, other devices).
class CSimHidBackend : public IHidBackend {
public:
    static constexpr std::uint16_t kVendorId = 0x0483;
    static constexpr std::uint16_t kProductId = 0x5750;
    static constexpr std::uint16_t kVersion = 0x0200;

    // A processor at path with the processor's ids (or others, to be passed over).
    void AddDevice(const std::string& path, CSimProcessor& processor, std::uint16_t vendorId = kVendorId,
                   std::uint16_t productId = kProductId, std::uint16_t version = kVersion);
    // After its next restart the processor at path enumerates at newPath, as the kernel
    // often gives a re-plugged device a new node.
    void SetPathAfterRestart(const std::string& path, const std::string& newPath);
    // Another program holds path: it does not open.
    void SetHeldElsewhere(const std::string& path, bool held);
    int OpenCount();

    std::vector<HidDeviceInfo> Enumerate() override;
    bool GetAttributes(const std::string& path, HidDeviceInfo& info) override;
    std::unique_ptr<IHidDevice> Open(const std::string& path) override;

private:
    struct Entry {
        HidDeviceInfo info;
        CSimProcessor* processor;
        bool heldElsewhere = false;
        std::string restartPath;
        unsigned restartFromBoot = 0;
    };
    Entry* Find(const std::string& path);
    static std::string PathOf(const Entry& entry);

    std::mutex m_mutex;
    std::vector<Entry> m_devices;
    int m_opens = 0;
};

}  // namespace sim
