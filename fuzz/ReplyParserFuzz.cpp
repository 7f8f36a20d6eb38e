// Feeds arbitrary byte chunks and well-formed but arbitrarily addressed reply frames to the
// reply parser, with arbitrary queue heads in front of it. The parser must never read or
// write outside its buffers or the images, must keep the fields no reply may touch, must
// post only its own messages, and must never stall: whatever came before, a valid reply
// is accepted again within a few reports.
//
// The input is a list of operations; the first byte of each says which:
//   0  a raw chunk (length byte, bytes) handed to AssembleFrame, or as a HID report
//   1  a reply frame (kind, slot, type, channel, index, 9-bit payload length, payload),
//      mostly addressed near the legal places, built by the simulator's own codec, cut
//      at a chosen point into two chunks, with an optional corrupted byte
//   2  a queue head (a request, with batch marks or a firmware code)
//   3  the queue emptied, or the receiver reset
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "link/DeviceMessages.h"
#include "link/FrameBuilder.h"
#include "link/KTVCommand.h"
#include "link/upgrade/UpgradeProgress.h"
#include "link/upgrade/UpgradeSequence.h"
#include "link/upgrade/UpgradeStatus.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "sim/SimFrame.h"

namespace {

constexpr int MAX_QUEUED = 8;
constexpr int RECOVERY_REPORTS = 4;  // a valid reply must be accepted within this many

// Reads the input front to back; past its end every byte reads 0.
class CInput {
public:
    CInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_pos >= m_size; }
    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::vector<std::uint8_t> Bytes(std::size_t n)
    {
        const std::size_t count = std::min(n, m_size - std::min(m_pos, m_size));
        std::vector<std::uint8_t> bytes(m_data + m_pos, m_data + m_pos + count);
        m_pos += count;
        bytes.resize(n, 0);
        return bytes;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

class CCheckedPosts : public INotifier {
public:
    void Post(unsigned message, WPARAM_T wParam, LPARAM_T lParam) override
    {
        (void)lParam;
        switch (message) {
        case WM_LIVE_SETTINGS_READ: Require(wParam <= WPARAM_T(PRESET_COUNT)); break;
        case WM_PRESET_STORE_READ: Require(wParam == WPARAM_T(USED_PRESET_COUNT)); break;
        case WM_EFFECT_PRESET_READ:
            Require(wParam > WPARAM_T(PRESET_COUNT) && wParam <= WPARAM_T(PRESET_COUNT + EFFECT_PRESET_COUNT));
            break;
        case WM_EFFECT_STORE_READ: Require(wParam == WPARAM_T(PRESET_COUNT + EFFECT_PRESET_COUNT)); break;
        case WM_DEVICE_INPUT_SOURCE:
        case WM_DEVICE_MASTER_VOLUME:
        case WM_DEVICE_MASTER_MUTE: Require(wParam <= 0xFF); break;
        case WM_DEVICE_ID_READ:
            // At most 17 characters are kept, so the text stays terminated.
            Require(g_DeviceIdText[DEVICE_ID_TEXT_SIZE - 1] == 0);
            break;
        case WM_SYS_AUX_READ:
        case WM_TRANSFER_DONE:
        case WM_UPGRADE_DONE:
        case WM_DEVICE_NO_DATA:
        case WM_PRESET_NAME_READ: break;
        default: std::abort();  // a message the parser has no business posting
        }
    }

    static void Require(bool holds)
    {
        if (!holds)
            std::abort();
    }
};

class CBar : public IProgressSink {
public:
    void SetRange(int, int) override {}
    void SetPos(int position) override { m_pos = position; }
    int GetPos() const override { return m_pos; }

private:
    int m_pos = 0;
};

// The bytes no reply may change: the last byte of every name field and the header of
// every effect preset.
struct CUntouchable {
    CUntouchable()
    {
        names.push_back(g_CurImage[IMG_NAME + NAME_FIELD_SIZE - 1]);
        for (const PresetImage& preset : g_PresetImage)
            names.push_back(preset[IMG_NAME + NAME_FIELD_SIZE - 1]);
        for (const EffectPreset& preset : g_EffectPreset)
            headers.emplace_back(preset.begin(), preset.begin() + EFFECT_PRESET_BLOCK);
    }
    bool operator==(const CUntouchable&) const = default;

    std::vector<std::uint8_t> names;
    std::vector<std::vector<std::uint8_t>> headers;
};

struct CParser {
    CParser()
    {
        InitData();
        command.SetOwner(&posts);
        command.SetFirmwareProgress(&firmware);
        g_pDisplayProgress = &bar;
        g_pUpgradeProgress = &bar;
    }

    CCheckedPosts posts;
    CBar bar;
    CUpgradeSequence sequence;
    CUpgradeProgress firmware{sequence};
    CKTVCommand command;
};

CParser& Parser()
{
    static CParser* parser = new CParser;
    return *parser;
}

HidReport ReportOf(const std::vector<std::uint8_t>& bytes)
{
    HidReport report{};
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), HID_REPORT_DATA), report.begin() + 1);
    return report;
}

void FeedChunk(CKTVCommand& command, const std::vector<std::uint8_t>& bytes, bool asReport)
{
    if (asReport) {
        HidReport report = ReportOf(bytes);
        command.ReceiveHid(report);
    } else {
        command.AssembleFrame(bytes.data(), int(bytes.size()));
    }
}

void RawChunk(CKTVCommand& command, CInput& in)
{
    const std::uint8_t how = in.Byte();
    const std::vector<std::uint8_t> bytes = in.Bytes(std::size_t(in.Byte()) + 1);
    FeedChunk(command, bytes, (how & 1) != 0);
}

// Mostly a value near the legal ones (so that most replies reach the stores), now and
// then any byte at all.
std::uint8_t Field(std::uint8_t byte, int nearLegal)
{
    return byte & 0x80 ? byte : std::uint8_t(byte % nearLegal);
}

void ReplyFrame(CKTVCommand& command, CInput& in)
{
    static constexpr std::uint8_t kKinds[] = {REPLY_ACK, REPLY_RESEND, REPLY_DATA, REPLY_DATA, 0x70};
    static constexpr std::uint8_t kTypes[] = {TYPE_MIC, TYPE_MUSIC, TYPE_OUTPUT, TYPE_SYSTEM, TYPE_EFFECT, 5};
    static constexpr std::uint8_t kSystemCodes[] = {SYS_STATUS, SYS_AUX,           SYS_PRESET_NAME, SYS_DEVICE_ID,
                                                    SYS_MASTER, SYS_CHANNEL_TYPES, SYS_EXTRA_LEVELS};
    sim::SimFrame frame;
    frame.command = kKinds[in.Byte() % std::size(kKinds)];
    frame.slot = Field(in.Byte(), PRESET_COUNT + EFFECT_PRESET_COUNT + 2);
    const std::uint8_t typeByte = in.Byte();
    frame.type = typeByte & 0x80 ? typeByte : kTypes[typeByte % std::size(kTypes)];
    const std::uint8_t channelByte = in.Byte();
    if (frame.type == TYPE_SYSTEM && !(channelByte & 0x80))
        frame.channel = kSystemCodes[channelByte % std::size(kSystemCodes)];
    else
        frame.channel = Field(channelByte, OUTPUT_COUNT + 2);
    const std::uint8_t indexByte = in.Byte();
    frame.index = indexByte & 0x80 ? indexByte : indexByte & 1 ? READ_TO_STORE : 0;
    const std::size_t length = (std::size_t(in.Byte()) << 1 | (in.Byte() & 1)) & 0x1FF;
    frame.payload = in.Bytes(length);
    std::vector<std::uint8_t> bytes = sim::EncodeFrame(frame);

    const std::uint8_t corrupt = in.Byte();
    if (corrupt & 0x80)
        bytes[std::size_t(in.Byte()) % bytes.size()] ^= corrupt | 1;
    const std::size_t cut = std::size_t(in.Byte()) % (bytes.size() + 1);
    const bool asReports = (corrupt & 0x40) != 0;
    FeedChunk(command, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(cut)), asReports);
    FeedChunk(command, std::vector<std::uint8_t>(bytes.begin() + std::ptrdiff_t(cut), bytes.end()), asReports);
}

void QueueHead(CKTVCommand& command, CInput& in)
{
    if (command.GetCount() >= MAX_QUEUED)
        return;
    const std::uint8_t what = in.Byte();
    const int slot = in.Byte() % (PRESET_COUNT + EFFECT_PRESET_COUNT + 1);
    const int channel = in.Byte() % OUTPUT_COUNT;
    std::unique_ptr<CSendData> item;
    switch (what % 4) {
    case 0: item = BuildReadFrame(slot, TYPE_OUTPUT, channel, what & 0x10); break;
    case 1: item = BuildSystemReadFrame(0, SYS_DEVICE_ID, g_nDeviceId); break;
    case 2: item = BuildItemFrame(TYPE_OUTPUT, channel, in.Byte() % 40); break;
    default: {
        static constexpr int kCodes[] = {UPG_DSP_BEGIN,  UPG_DSP_HEADER,   UPG_DSP_DATA,  UPG_DSP_END,
                                         UPG_CTRL_BEGIN, UPG_CTRL_PREPARE, UPG_CTRL_DATA, UPG_CTRL_END};
        const std::array<std::uint8_t, 1> payload = {in.Byte()};
        item = CUpgradeSequence::BuildUpgradeFrame(kCodes[in.Byte() % std::size(kCodes)], payload, 1);
        break;
    }
    }
    if (!item)
        return;
    const std::uint8_t marks = in.Byte();
    item->SetInBatch(marks & 1);
    if (marks & 2)
        item->SetBatchPos(marks >> 4);
    item->SetReadBatchEnd(marks & 4);
    item->SetWriteBatchEnd(marks & 8);
    item->SetCloseOnReply((marks & 0x30) == 0x30);
    if (marks & 0x40)
        while (item->NextReport()) {
        }
    command.AddCommand(std::move(item));
}

// Whatever came before, a valid reply in a report of its own is accepted again soon.
void RequireRecovery(CKTVCommand& command)
{
    sim::SimFrame ack;
    ack.command = REPLY_ACK;
    const std::vector<std::uint8_t> bytes = sim::EncodeFrame(ack);
    for (int i = 0; i < RECOVERY_REPORTS; ++i) {
        HidReport report = ReportOf(bytes);
        if (command.ReceiveHid(report))
            return;
    }
    std::abort();  // the parser stalled
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CParser& parser = Parser();
    CKTVCommand& command = parser.command;
    command.RemoveAll();
    g_bNoDataReply = 0;
    g_bUpgradeDone = 0;
    const CUntouchable before;

    CInput in(data, size);
    while (!in.AtEnd()) {
        switch (in.Byte() % 4) {
        case 0: RawChunk(command, in); break;
        case 1: ReplyFrame(command, in); break;
        case 2: QueueHead(command, in); break;
        default:
            if (in.Byte() & 1)
                command.RemoveAll();
            else
                command.ResetReceiver();
            break;
        }
        if (!(CUntouchable{} == before))
            std::abort();  // a reply wrote where none may
    }
    RequireRecovery(command);
    return 0;
}
