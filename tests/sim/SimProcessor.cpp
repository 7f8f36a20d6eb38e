/*
 * Plays the device end of a HID link in memory. A sent report is decoded, logged and answered at
 * once; the answer then waits in a queue until the host polls for it. On the way, Answer looks for
 * a fault rule, lets Respond read or change the memory, and spoils the reply if the rule says so.
 * A boot count ties an opened device to one run of the processor, so handles from before a restart
 * or removal stop working. The backend at the end offers processors under HID paths. Helpers that
 * take no lock rely on their callers to hold it.
 */
#include "sim/SimProcessor.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

constexpr int kTypeMic = 1, kTypeMusic = 2, kTypeOutput = 3, kTypeSystem = 4, kTypeEffect = 10;
constexpr int kFirmwareRestart = 176;
// Bytes of a report that can carry a frame, counted from report[1]. A payload of 296 with its 16
// bytes of overhead fills them exactly.
constexpr std::size_t kReportFrameBytes = 312;
const std::vector<std::uint8_t> kJunk = {0x11, 0xA2, 0xA2, 0x00, 0x5C, 0xEF, 0x3A, 0x07};

// A negative field in the match accepts any value. The code is compared with the frame's channel
// byte, which holds the code in system requests.
bool Matches(const SimMatch& match, const SimFrame& request)
{
    return (match.command < 0 || match.command == request.command) && (match.type < 0 || match.type == request.type) &&
           (match.code < 0 || match.code == request.channel);
}

std::vector<std::uint8_t> Bytes(const std::uint8_t* from, std::size_t count)
{
    return std::vector<std::uint8_t>(from, from + count);
}

}  // namespace

CSimProcessor::CSimProcessor(IClock& clock) : m_clock(clock) {}

// No timer brings the processor back: the end of a restart is noticed by the next call that asks.
// Needs m_mutex held.
void CSimProcessor::UpdatePresence()
{
    if (m_restarting && m_clock.Now() >= m_backAt) {
        m_restarting = false;
        m_present = true;
    }
}

bool CSimProcessor::IsPresent()
{
    std::lock_guard lock(m_mutex);
    UpdatePresence();
    return m_present;
}

unsigned CSimProcessor::Boot()
{
    std::lock_guard lock(m_mutex);
    UpdatePresence();
    return m_boot;
}

bool CSimProcessor::SendOutputReport(const std::uint8_t* report, unsigned boot)
{
    std::lock_guard lock(m_mutex);
    UpdatePresence();
    // A handle opened before the last restart carries an older boot number and fails even though
    // the processor is present again.
    if (!m_present || boot != m_boot)
        return false;
    SimLogEntry entry;
    entry.time = m_clock.Now();
    entry.report = Bytes(report, HID_REPORT_SIZE);
    // Byte 0 is the report number and must be zero; the frame starts right behind it. A report
    // that does not decode is still logged and still counts as sent, but gets no answer.
    entry.valid = report[0] == 0 && DecodeFrame(report + 1, kReportFrameBytes, entry.request);
    m_log.push_back(entry);
    if (entry.valid)
        Answer(entry.request);
    return true;
}

bool CSimProcessor::GetInputReport(std::uint8_t* report, unsigned boot)
{
    std::lock_guard lock(m_mutex);
    // Cleared before the presence check, so the caller finds zeros after a failure too.
    std::memset(report, 0, HID_REPORT_SIZE);
    UpdatePresence();
    if (!m_present || boot != m_boot)
        return false;
    ++m_polls;
    // Success with a report full of zeros means that nothing has arrived yet.
    if (m_replies.empty())
        return true;
    // With a setting of 2, two polls come back empty and the third brings the reply. The count is
    // not reloaded between replies, so the parts of a split answer arrive on successive polls.
    if (m_pollsLeft > 0) {
        --m_pollsLeft;
        return true;
    }
    const Reply reply = m_replies.front();
    m_replies.pop_front();
    std::copy_n(reply.bytes.begin(), std::min(reply.bytes.size(), kReportFrameBytes), report + 1);
    // The restart begins when the acknowledgement is collected, not when the request arrives;
    // otherwise the host could not read it. The higher boot number invalidates the handles opened
    // so far.
    if (reply.restartAfter) {
        m_present = false;
        m_restarting = true;
        ++m_boot;
        m_backAt = m_clock.Now() + m_restartTime;
    }
    return true;
}

// Rules are tried in the order they were added and the first match wins. A positive times is used
// up by one per match, 0 means spent, and a negative value lasts for good. The pointer leads into
// m_rules and holds only while the lock is kept and the list is unchanged.
const SimRule* CSimProcessor::TakeRule(const SimFrame& request)
{
    for (SimRule& rule : m_rules) {
        if (rule.times == 0 || !Matches(rule.match, request))
            continue;
        if (rule.times > 0)
            --rule.times;
        return &rule;
    }
    return nullptr;
}

void CSimProcessor::Queue(std::vector<std::uint8_t> bytes, bool restartAfter)
{
    m_replies.push_back(Reply{std::move(bytes), restartAfter});
}

// A new request makes the processor forget an answer nobody collected.
void CSimProcessor::Answer(const SimFrame& request)
{
    m_replies.clear();
    m_pollsLeft = m_replyPolls;
    const SimRule* rule = TakeRule(request);
    // Without a rule this value is a mere filler, so each use of fault below must also check rule.
    const SimFault fault = rule ? rule->fault : SimFault::Silence;
    // Silence and Resend leave before Respond runs, so the request has no effect on the memory.
    if (rule && fault == SimFault::Silence)
        return;

    bool answered = false;
    SimFrame reply;
    if (rule && fault == SimFault::Resend) {
        reply = request;
        reply.command = kResend;
        reply.linked = 0;
        reply.payload.clear();
        answered = true;
    } else {
        // The memory is read or written here even if the reply is spoilt afterwards, so a write
        // can succeed while its acknowledgement is lost.
        reply = Respond(request, answered);
    }
    if (!answered)
        return;

    // These faults change the frame before it is encoded. Its checksum is therefore correct, and
    // the host has to notice the wrong content itself.
    if (rule) {
        switch (fault) {
        case SimFault::EmptyData: reply.payload.clear(); break;
        case SimFault::WrongId:
            // Just the id text is replaced; other requests that match the rule get their normal
            // answer, though the rule counts as used.
            if (request.type == kTypeSystem && request.channel == 136) {
                const std::string other = "KRM-810-31EQ-V2.0";
                reply.payload.assign(other.begin(), other.end());
            }
            break;
        // Moves outputs 0..7 to 8..15, which BlockFor does not know.
        case SimFault::BadChannel: reply.channel = std::uint8_t(reply.channel + 8); break;
        case SimFault::BadSlot: reply.slot = 41; break;
        case SimFault::WrongKind:
            reply.command = std::uint8_t(rule->param);
            // An acknowledgement has no payload, so one byte is put in to let the changed kind
            // carry something.
            if (reply.payload.empty())
                reply.payload = {0x01};
            break;
        default: break;
        }
    }
    std::vector<std::uint8_t> bytes = EncodeFrame(reply);
    // Decided by the request, so a damaged acknowledgement still leads to the restart.
    const bool restart =
        request.command == kWrite && request.type == kTypeSystem && request.channel == kFirmwareRestart;
    if (!rule) {
        Queue(std::move(bytes), restart);
        return;
    }
    // These faults damage the encoded bytes or the way they are spread over reports.
    switch (fault) {
    // The check byte is the second from the end, and XOR with a value other than zero is certain
    // to change it.
    case SimFault::BadChecksum: bytes[bytes.size() - 2] ^= 0x5A; break;
    case SimFault::BadEndByte: bytes.back() = 0x55; break;
    case SimFault::JunkPrefix: {
        // Counts above the length of kJunk start again at its first byte.
        const std::size_t count = rule->param > 0 ? std::size_t(rule->param) : 5;
        std::vector<std::uint8_t> junk;
        for (std::size_t i = 0; i < count; ++i)
            junk.push_back(kJunk[i % kJunk.size()]);
        bytes.insert(bytes.begin(), junk.begin(), junk.end());
        break;
    }
    case SimFault::Split: {
        // The frame starts in the last bytes of one report and ends in the next; a
        // report is parsed whole, so the first part must end the report.
        const std::size_t cut = rule->param > 0 ? std::min<std::size_t>(rule->param, bytes.size()) : bytes.size() / 2;
        std::vector<std::uint8_t> first(kReportFrameBytes - cut, 0);
        first.insert(first.end(), bytes.begin(), bytes.begin() + cut);
        Queue(std::move(first), false);
        bytes.erase(bytes.begin(), bytes.begin() + cut);
        break;
    }
    case SimFault::LongLength: {
        // A frame that claims 400 payload bytes, then the true answer in the next report.
        std::vector<std::uint8_t> bad = bytes;
        // 0x0190 is 400, and 400 + 16 = 416 bytes cannot fit into the 312 of one report, so this
        // frame stays incomplete.
        bad[12] = 0x90;
        bad[13] = 0x01;
        Queue(std::move(bad), false);
        break;
    }
    default: break;
    }
    // The last part carries the restart flag; the extra reports queued above pass false, so the
    // processor stays until the final one is collected.
    Queue(std::move(bytes), restart);
}

// Slot 0 is the live image, slots 1 to kPresetCount are the stored presets, and the slots after
// those hold effect blocks only. Callers must test the pointer before using size, which is not set
// in every case that returns null.
std::uint8_t* CSimProcessor::BlockFor(int slot, int type, int channel, int& size)
{
    if (type == kTypeEffect && slot > kPresetCount && slot <= kPresetCount + kEffectPresetCount) {
        size = kEffectSize;
        return m_memory.effectPresets[slot - kPresetCount - 1].data() + kEffectPresetBlockAt;
    }
    std::uint8_t* image = nullptr;
    if (slot == 0)
        image = m_memory.live.data();
    else if (slot >= 1 && slot <= kPresetCount)
        image = m_memory.presets[slot - 1].data();
    if (!image)
        return nullptr;
    switch (type) {
    // Mic answers on channel 0 and music on channel 2; other channels find no block. The effect
    // block further down ignores the channel.
    case kTypeMic: size = kInputSize; return channel == 0 ? image + kMicAt : nullptr;
    case kTypeMusic: size = kInputSize; return channel == 2 ? image + kMusicAt : nullptr;
    case kTypeOutput:
        size = kOutputSize;
        return channel >= 0 && channel < 8 ? image + kOutputAt + kOutputSize * channel : nullptr;
    case kTypeEffect: size = kEffectSize; return image + kEffectAt;
    default: return nullptr;
    }
}

// Reads and writes are the commands known here; for others answered stays false and no reply is
// queued.
SimFrame CSimProcessor::Respond(const SimFrame& request, bool& answered)
{
    answered = false;
    if (request.command == kRead)
        return RespondRead(request, answered);
    if (request.command != kWrite)
        return {};
    Write(request);
    // The acknowledgement repeats slot, type, channel and index of the request, so the host can
    // match the two. It is sent even when Write found no block.
    SimFrame reply = request;
    reply.command = kAck;
    reply.linked = 0;
    reply.payload.clear();
    answered = true;
    return reply;
}

void CSimProcessor::Write(const SimFrame& request)
{
    if (request.type == kTypeSystem) {
        WriteSystem(request);
        return;
    }
    // Eight bytes for the live image are a single item placed by its index: index 3 goes to bytes
    // 24 to 31. Other payloads, and those for stored slots, are written from the start of the
    // block.
    const bool item = request.payload.size() == 8 && request.slot == 0;
    int size = 0;
    std::uint8_t* block = BlockFor(request.slot, request.type, request.channel, size);
    if (!block)
        return;
    if (item) {
        // An index beyond the block is dropped, so a write cannot spill into the neighbouring
        // block.
        if (request.index * 8 + 8 <= size)
            std::copy_n(request.payload.begin(), 8, block + request.index * 8);
        return;
    }
    // A short payload leaves the tail of the block as it was, and a long one is cut at the block's
    // end.
    std::copy_n(request.payload.begin(), std::min<std::size_t>(request.payload.size(), size), block);
}

void CSimProcessor::WriteSystem(const SimFrame& request)
{
    const std::vector<std::uint8_t>& p = request.payload;
    auto copyInto = [&p](std::uint8_t* to, std::size_t size) { std::copy_n(p.begin(), std::min(p.size(), size), to); };
    switch (request.channel) {
    case 64: copyInto(m_memory.aux.data(), 8); break;
    case 134: {
        std::uint8_t* name = request.slot == 0              ? m_memory.live.data()
                             : request.slot <= kPresetCount ? m_memory.presets[request.slot - 1].data()
                                                            : nullptr;
        if (name) {
            copyInto(name, 15);
            // At most 15 bytes of name are taken, so the last of the 16 is free for the
            // terminator.
            name[15] = 0;
        }
        break;
    }
    case 137: {
        // The id text is kept across the reset to defaults, so the processor still identifies
        // itself the same way.
        const std::string id = m_memory.idText;
        m_memory = SimMemory{};
        m_memory.idText = id;
        break;
    }
    case 144: copyInto(m_memory.system.data(), 8); break;
    // The three parts fill bytes 0..7, 8..19 and 24..31 of the system block; bytes 20..23 belong
    // to none of these codes.
    case 145: copyInto(m_memory.system.data() + 8, 12); break;
    case 146: copyInto(m_memory.system.data() + 24, 8); break;
    default: break;  // firmware frames and unknown codes are simply acknowledged
    }
}

SimFrame CSimProcessor::RespondRead(const SimFrame& request, bool& answered)
{
    SimFrame reply = request;
    reply.command = kData;
    reply.linked = 0;
    reply.payload.clear();
    const std::uint8_t* sys = m_memory.system.data();
    auto payload = [&reply](const std::uint8_t* from, std::size_t count) { reply.payload.assign(from, from + count); };
    if (request.type == kTypeSystem) {
        answered = true;
        switch (request.channel) {
        // A short status: low byte of the volume, mute and source, taken from the bytes that
        // SetStatus writes.
        case 3: reply.payload = {sys[2], sys[5], sys[0], 0, 0, 0, 0, 0}; break;
        case 64: payload(m_memory.aux.data(), 8); break;
        case 134: {
            const int slot = request.slot;
            const std::uint8_t* image = slot == 0              ? m_memory.live.data()
                                        : slot <= kPresetCount ? m_memory.presets[slot - 1].data()
                                                               : nullptr;
            if (!image) {
                answered = false;
                break;
            }
            payload(image, 16);
            // Terminates the copy in the reply; the stored name is left alone.
            reply.payload[15] = 0;
            break;
        }
        case 136: {
            std::string text = m_memory.idText;
            // Cuts a longer id and fills a shorter one with zeros, so the answer has a fixed
            // length of 17.
            text.resize(17, '\0');
            reply.payload.assign(text.begin(), text.end());
            break;
        }
        case 144: payload(sys, 8); break;
        case 145: payload(sys + 8, 12); break;
        case 146: payload(sys + 24, 8); break;
        // An unknown code gets no answer to a read, whereas WriteSystem lets it be acknowledged.
        default: answered = false; break;
        }
        return reply;
    }
    // Reading index 0 of a stored slot is more than a read: it loads that preset into the live
    // image first. A different index reads the stored block and leaves the live image as it is.
    const bool recall = request.index == 0 && request.slot != 0;
    if (recall && request.slot <= kPresetCount) {
        // The whole image is taken over, name included, whichever type was asked for.
        m_memory.live = m_memory.presets[request.slot - 1];
    } else if (recall && request.type == kTypeEffect) {
        // An effect slot replaces just the effect part of the live image, so outputs and inputs
        // keep their settings.
        int size = 0;
        const std::uint8_t* from = BlockFor(request.slot, kTypeEffect, 0, size);
        if (from)
            std::copy_n(from, kEffectSize, m_memory.live.data() + kEffectAt);
    }
    int size = 0;
    // After a recall the answer comes from slot 0, which now holds what was loaded.
    const std::uint8_t* block = BlockFor(recall ? 0 : request.slot, request.type, request.channel, size);
    if (!block)
        return reply;
    // Outputs send kOutputFrameSize bytes, a length separate from the kOutputSize step between
    // stored blocks.
    payload(block, request.type == kTypeOutput ? kOutputFrameSize : size);
    answered = true;
    return reply;
}

void CSimProcessor::AddRule(const SimRule& rule)
{
    std::lock_guard lock(m_mutex);
    m_rules.push_back(rule);
}

void CSimProcessor::ClearRules()
{
    std::lock_guard lock(m_mutex);
    m_rules.clear();
}

void CSimProcessor::SetReplyPolls(int emptyPolls)
{
    std::lock_guard lock(m_mutex);
    m_replyPolls = emptyPolls;
}

void CSimProcessor::SetRestartTime(IClock::Duration d)
{
    std::lock_guard lock(m_mutex);
    m_restartTime = d;
}

void CSimProcessor::SetPresent(bool present)
{
    std::lock_guard lock(m_mutex);
    if (present == m_present)
        return;
    m_present = present;
    // An explicit change ends a restart in progress, so UpdatePresence does not bring the
    // processor back on its own later.
    m_restarting = false;
    if (!present) {
        // Counted at removal, so a handle opened before stays dead after the processor is plugged
        // in again.
        ++m_boot;
        m_replies.clear();
    }
}

void CSimProcessor::SetStatus(int masterVolume, int masterMute, int inputSource)
{
    std::lock_guard lock(m_mutex);
    m_memory.system[0] = std::uint8_t(inputSource);
    // The volume is stored low byte first: 300 becomes 2C 01.
    m_memory.system[2] = std::uint8_t(masterVolume & 0xFF);
    m_memory.system[3] = std::uint8_t(masterVolume >> 8);
    m_memory.system[5] = std::uint8_t(masterMute);
}

// Hands out a copy, so a test can inspect it without holding the lock.
SimMemory CSimProcessor::Memory()
{
    std::lock_guard lock(m_mutex);
    return m_memory;
}

void CSimProcessor::SetMemory(const SimMemory& memory)
{
    std::lock_guard lock(m_mutex);
    m_memory = memory;
}

std::vector<SimLogEntry> CSimProcessor::Log()
{
    std::lock_guard lock(m_mutex);
    return m_log;
}

std::size_t CSimProcessor::RequestCount()
{
    std::lock_guard lock(m_mutex);
    return m_log.size();
}

// Includes polls that came back empty, but not those refused for absence or an old boot number.
std::size_t CSimProcessor::PollCount()
{
    std::lock_guard lock(m_mutex);
    return m_polls;
}

// An entry logged exactly at the given time is included.
std::vector<SimLogEntry> CSimProcessor::RequestsSince(IClock::TimePoint time)
{
    std::lock_guard lock(m_mutex);
    std::vector<SimLogEntry> since;
    for (const SimLogEntry& entry : m_log)
        if (entry.time >= time)
            since.push_back(entry);
    return since;
}

// ---- the simulated HID subsystem ---------------------------------------------------------

namespace {

// A handle for one run of the processor: the boot number is fixed at opening and passed with each
// call. It keeps a reference, so the processor must outlive it.
class CSimDevice : public IHidDevice {
public:
    CSimDevice(CSimProcessor& processor, unsigned boot) : m_processor(processor), m_boot(boot) {}
    bool SendOutputReport(const std::uint8_t* report) override { return m_processor.SendOutputReport(report, m_boot); }
    bool GetInputReport(std::uint8_t* report) override { return m_processor.GetInputReport(report, m_boot); }

private:
    CSimProcessor& m_processor;
    const unsigned m_boot;
};

}  // namespace

void CSimHidBackend::AddDevice(const std::string& path, CSimProcessor& processor, std::uint16_t vendorId,
                               std::uint16_t productId, std::uint16_t version)
{
    std::lock_guard lock(m_mutex);
    // The pointer is kept without ownership, so the processor has to live as long as the backend
    // uses it.
    m_devices.push_back(Entry{HidDeviceInfo{path, vendorId, productId, version}, &processor, false, {}, 0});
}

void CSimHidBackend::SetPathAfterRestart(const std::string& path, const std::string& newPath)
{
    std::lock_guard lock(m_mutex);
    for (Entry& entry : m_devices)
        if (entry.info.path == path) {
            entry.restartPath = newPath;
            // Remembers the present boot number, so the new path applies after the next restart or
            // removal: set at boot 3, it is in use from boot 4 on.
            entry.restartFromBoot = entry.processor->Boot();
        }
}

std::string CSimHidBackend::PathOf(const Entry& entry)
{
    if (!entry.restartPath.empty() && entry.processor->Boot() > entry.restartFromBoot)
        return entry.restartPath;
    return entry.info.path;
}

void CSimHidBackend::SetHeldElsewhere(const std::string& path, bool held)
{
    std::lock_guard lock(m_mutex);
    // The path must be the current one of a processor that is present; otherwise the call changes
    // nothing.
    if (Entry* entry = Find(path))
        entry->heldElsewhere = held;
}

int CSimHidBackend::OpenCount()
{
    std::lock_guard lock(m_mutex);
    return m_opens;
}

// Compares the current path, so the former path stops resolving once the new one applies. Needs
// m_mutex held, and the pointer leads into m_devices.
CSimHidBackend::Entry* CSimHidBackend::Find(const std::string& path)
{
    for (Entry& entry : m_devices)
        if (PathOf(entry) == path && entry.processor->IsPresent())
            return &entry;
    return nullptr;
}

std::vector<HidDeviceInfo> CSimHidBackend::Enumerate()
{
    std::lock_guard lock(m_mutex);
    std::vector<HidDeviceInfo> present;
    // The processor's lock is taken here while the backend's is held. The processor does not call
    // back into the backend, so this order cannot deadlock.
    for (const Entry& entry : m_devices)
        if (entry.processor->IsPresent()) {
            present.push_back(entry.info);
            present.back().path = PathOf(entry);
        }
    return present;
}

bool CSimHidBackend::GetAttributes(const std::string& path, HidDeviceInfo& info)
{
    std::lock_guard lock(m_mutex);
    const Entry* entry = Find(path);
    if (!entry)
        return false;
    info = entry->info;
    info.path = PathOf(*entry);
    return true;
}

std::unique_ptr<IHidDevice> CSimHidBackend::Open(const std::string& path)
{
    std::lock_guard lock(m_mutex);
    const Entry* entry = Find(path);
    // A device held elsewhere is still listed and its attributes can be read; opening is what
    // fails, and it is not counted.
    if (!entry || entry->heldElsewhere)
        return nullptr;
    ++m_opens;
    return std::make_unique<CSimDevice>(*entry->processor, entry->processor->Boot());
}

}  // namespace sim
