/*
 * Loads a firmware file into memory and feeds it to the send queue as frames. LoadFirmwareFile
 * resets the sequence, checks type and size, and fixes checksum and packet count while the image
 * is still whole. NextUpgradeStep then drives the controller or processor steps, each call cutting
 * one chunk from the front of the image. The step counters remember the place between calls, and
 * an emptied image is what stops the queueing.
 */
#include "link/upgrade/UpgradeSequence.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "link/FrameBuilder.h"
#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

namespace {

constexpr std::uint8_t CHECKSUM_SEED = 0x12;
constexpr std::size_t CHECKSUM_FROM = 4;  // the first four image bytes are not summed
constexpr int PACKET_COUNT_EXTRA = 6;
constexpr std::uint8_t FIRMWARE_ADDRESS = 1;
constexpr std::uint8_t FILL_BYTE = 0xFF;
constexpr int HEADER_REPEAT = 4;

constexpr std::array<std::uint8_t, 16> kZeroPayload16{};

const char* const kControllerWarning =
    "          手控器升级之前请断开蓝牙、退出U盘，\n    并且升级过程中请勿触碰任何设备防止断电！！！";
const char* const kWrongTypeText = "升级文件类型错误！";

const char* FileErrorText()
{
    return LangText("固件文件错误!", "Hex File error!");
}

// The text after the last '.' of the file name (the whole name when it has none).
std::string Extension(const std::string& path)
{
    // The folder part is dropped first, so that a dot in a folder name is not taken for the start
    // of an extension.
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Only a regular file is read: a folder, a device or a pipe that stands at the path
// would fail to read, read for ever or wait for a writer.
FilePtr OpenRegularFile(const std::string& path)
{
    // With an error code passed in, a missing or unreadable path yields false instead of an
    // exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return nullptr;
    return FilePtr(std::fopen(path.c_str(), "rb"));
}

// The whole file, when it reads without error and holds at most largest bytes. The
// size is checked as the bytes come, not only up front: the file may grow meanwhile.
bool ReadWholeFile(std::FILE* file, std::size_t largest, std::vector<std::uint8_t>& bytes)
{
    constexpr std::size_t BLOCK = 64 * 1024;
    bytes.clear();
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + BLOCK);
        const std::size_t got = std::fread(bytes.data() + had, 1, BLOCK, file);
        bytes.resize(had + got);
        if (bytes.size() > largest || std::ferror(file))
            return false;
        // A short block must mean end of file. A file of 100000 bytes arrives as 65536 and 34464;
        // one of exactly 65536 needs a second read that returns 0.
        if (got < BLOCK)
            return std::feof(file) != 0;
    }
}

}  // namespace

bool CUpgradeSequence::IsDspFirmwareFile(const std::string& path)
{
    return Extension(path) == "MVA";
}

bool CUpgradeSequence::IsControllerFirmwareFile(const std::string& path)
{
    return Extension(path) == "contr";
}

std::uint8_t CUpgradeSequence::FirmwareChecksum(std::span<const std::uint8_t> image)
{
    // The bytes 01 02 03 04 10 20 give 0x12 ^ 0x10 ^ 0x20 = 0x22. An image of four bytes or fewer
    // gives the bare seed.
    std::uint8_t sum = CHECKSUM_SEED;
    for (std::size_t i = CHECKSUM_FROM; i < image.size(); ++i)
        sum ^= image[i];
    return sum;
}

std::unique_ptr<CSendData> CUpgradeSequence::BuildUpgradeFrame(int code, std::span<const std::uint8_t> payload,
                                                               int batchPos)
{
    FrameHeader header;
    header.command = FRAME_WRITE;
    header.address = FIRMWARE_ADDRESS;
    header.type = TYPE_SYSTEM;
    header.channel = std::uint8_t(code);
    std::unique_ptr<CSendData> item = BuildFrame(header, payload);
    // When no frame was built, the null pointer goes on to the caller.
    if (item) {
        item->SetCommand(code);
        item->SetBatchPos(batchPos);
    }
    return item;
}

void CUpgradeSequence::Reset()
{
    m_bDspImageLoaded = 0;
    m_bCtrlImageLoaded = 0;
    m_nDspUpgradeStep = 0;
    m_nCtrlUpgradeStep = 0;
    m_nUpgradePacketCount = 0;
    m_bUpgradeSkipRound = 1;
    g_bUpgradeDone = 0;
    m_DspImage.clear();
    m_CtrlImage.clear();
}

int CUpgradeSequence::LoadFirmwareFile()
{
    const FilePtr file = OpenRegularFile(g_strFirmwarePath);
    if (!file) {
        ShowNotice(FileErrorText());
        g_strFirmwarePath.clear();
        return 0;
    }
    // Reset comes after the file has opened, so a path that cannot be opened leaves an earlier
    // image in place, while the later failures leave none loaded.
    Reset();
    const bool dsp = IsDspFirmwareFile(g_strFirmwarePath);
    if (!dsp && !IsControllerFirmwareFile(g_strFirmwarePath)) {
        ShowNotice(kWrongTypeText);
        return 0;
    }
    const int chunk = dsp ? DSP_CHUNK : CTRL_CHUNK;
    std::vector<std::uint8_t> image;
    // An empty image would queue nothing, and the update would never end: refuse it
    // here, before the link is touched.
    if (!ReadWholeFile(file.get(), LargestFirmwareImage(chunk), image) || image.empty()) {
        ShowNotice(FileErrorText());
        return 0;
    }
    if (!dsp)
        ShowNotice(kControllerWarning);
    // Must be taken now: sending eats the image from the front, and the checksum travels only in
    // the end frame.
    m_byFirmwareChecksum = FirmwareChecksum(image);
    // The division drops the remainder: a processor image of 600 bytes gives 600 / 296 + 6 = 8.
    m_nUpgradePacketCount = int(image.size() / std::size_t(chunk)) + PACKET_COUNT_EXTRA;
    if (dsp) {
        m_DspImage = std::move(image);
        m_bDspImageLoaded = 1;
    } else {
        m_CtrlImage = std::move(image);
        m_bCtrlImageLoaded = 1;
    }
    return 1;
}

void CUpgradeSequence::NextUpgradeStep(CKTVCommand& command)
{
    if (m_bUpgradeSkipRound) {
        m_bUpgradeSkipRound = 0;
        return;
    }
    // Once an image is used up neither branch runs, so the step functions have to queue the end
    // frame in the same call as the last data packet.
    if (!m_CtrlImage.empty())
        QueueControllerUpgradeStep(command);
    else if (!m_DspImage.empty())
        QueueDspUpgradeStep(command);
}

bool CUpgradeSequence::QueueDataPacket(CKTVCommand& command, std::vector<std::uint8_t>& image, int chunk, int code,
                                       int batchPos)
{
    // Decided before the erase. A processor image of 300 bytes goes out as 296 bytes, then 4 bytes
    // and 292 fill bytes; one of exactly 296 is a single, last packet.
    const bool last = image.size() <= std::size_t(chunk);
    const std::size_t count = std::min(image.size(), std::size_t(chunk));
    std::vector<std::uint8_t> packet(std::size_t(chunk), FILL_BYTE);
    std::copy_n(image.begin(), count, packet.begin());
    image.erase(image.begin(), image.begin() + std::ptrdiff_t(count));
    command.AddCommand(BuildUpgradeFrame(code, packet, batchPos));
    return last;
}

void CUpgradeSequence::QueueEndFrame(CKTVCommand& command, int code, int batchPos)
{
    const std::array<std::uint8_t, 1> sum = {m_byFirmwareChecksum};
    command.AddCommand(BuildUpgradeFrame(code, sum, batchPos));
}

void CUpgradeSequence::QueueDspUpgradeStep(CKTVCommand& command)
{
    int pos = command.GetCount();
    // The steps fall through on purpose: the first call queues begin, header and the first data
    // packet together, and later calls one data packet each. From an empty queue the first three
    // get batch positions 1, 2 and 3.
    if (m_nDspUpgradeStep == 0) {
        command.AddCommand(BuildUpgradeFrame(UPG_DSP_BEGIN, kZeroPayload16, ++pos));
        m_nDspUpgradeStep = 1;
    }
    if (m_nDspUpgradeStep == 1) {
        // Reads the first image byte, so it needs a non-empty image and must come before the data
        // step removes that byte.
        const std::array<std::uint8_t, HEADER_REPEAT> header = {m_DspImage[0], m_DspImage[0], m_DspImage[0],
                                                                m_DspImage[0]};
        command.AddCommand(BuildUpgradeFrame(UPG_DSP_HEADER, header, ++pos));
        m_nDspUpgradeStep = 2;
    }
    if (m_nDspUpgradeStep == 2) {
        if (!QueueDataPacket(command, m_DspImage, DSP_CHUNK, UPG_DSP_DATA, ++pos))
            return;
        m_nDspUpgradeStep = 3;
    }
    if (m_nDspUpgradeStep == 3) {
        // The end frame takes the batch position of the last data packet, as pos is not advanced
        // here.
        QueueEndFrame(command, UPG_DSP_END, pos);
        m_nDspUpgradeStep = STEP_FINISHED;
    }
}

void CUpgradeSequence::QueueControllerUpgradeStep(CKTVCommand& command)
{
    // Positions count from 1 in each call, whatever the queue holds: begin 1, prepare 2 and first
    // data packet 3, then 1 for the single packet of a later call.
    int pos = 0;
    if (m_nCtrlUpgradeStep == 0) {
        command.AddCommand(BuildUpgradeFrame(UPG_CTRL_BEGIN, kZeroPayload16, ++pos));
        command.AddCommand(BuildUpgradeFrame(UPG_CTRL_PREPARE, kZeroPayload16, ++pos));
        m_nCtrlUpgradeStep = 1;
    }
    if (m_nCtrlUpgradeStep == 1) {
        if (!QueueDataPacket(command, m_CtrlImage, CTRL_CHUNK, UPG_CTRL_DATA, ++pos))
            return;
        m_nCtrlUpgradeStep = 2;
    }
    if (m_nCtrlUpgradeStep == 2) {
        QueueEndFrame(command, UPG_CTRL_END, pos);
        m_nCtrlUpgradeStep = STEP_FINISHED;
    }
}

void CUpgradeSequence::QueueSearchRequest(CKTVCommand& command)
{
    // The payload is as long as a processor data packet; no image or step is touched.
    const std::vector<std::uint8_t> zeros(DSP_CHUNK, 0);
    command.AddCommand(BuildUpgradeFrame(UPG_SEARCH, zeros, 0));
}
