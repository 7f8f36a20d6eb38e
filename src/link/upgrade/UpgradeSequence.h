#pragma once
// The firmware image of an update and the fixed sequence of frames it travels in:
// 176 begin, 177 header, 178 data packets of 296 bytes and 179 end for the processor
// ("*.MVA"); 224 begin, 225 prepare, 226 data packets of 48 bytes and 227 end for the
// hand controller ("*.contr"). The image is loaded on the user-interface thread before
// the communication thread starts; from then on only that thread consumes it, one
// packet at a time from the front, whenever the send queue runs empty.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "link/SendData.h"

class CKTVCommand;

// Firmware command codes: the system-code byte of the update's frames.
constexpr int UPG_DSP_BEGIN = 176;
constexpr int UPG_DSP_HEADER = 177;
constexpr int UPG_DSP_DATA = 178;
constexpr int UPG_DSP_END = 179;
constexpr int UPG_CTRL_BEGIN = 224;
constexpr int UPG_CTRL_PREPARE = 225;
constexpr int UPG_CTRL_DATA = 226;
constexpr int UPG_CTRL_END = 227;
constexpr int UPG_SEARCH = 255;

// The end frame of either sequence: only its acknowledgement completes that sequence.
constexpr bool IsLastUpgradeFrame(int code)
{
    return code == UPG_DSP_END || code == UPG_CTRL_END;
}

constexpr int DSP_CHUNK = 296;
constexpr int CTRL_CHUNK = 48;

// The update counts its packets on a progress bar whose range is 16 bits wide: an image
// of more packets than that can never be shown to its end, and is larger than any the
// processor or its hand controller takes. The largest image of each kind is the one
// whose packet count (size / chunk + 6) is 65535.
constexpr std::size_t LARGEST_PACKET_COUNT = 0xFFFF;
constexpr std::size_t LargestFirmwareImage(int chunk)
{
    return (LARGEST_PACKET_COUNT - 6 + 1) * std::size_t(chunk) - 1;
}

class CUpgradeSequence {
public:
    // Processor steps: 0 begin, 1 header, 2 data, 3 end, 4 finished.
    // Controller steps: 0 begin, 1 data, 2 end, 4 finished.
    static constexpr int STEP_FINISHED = 4;

    // Loads g_strFirmwarePath by its extension ("MVA" processor, "contr" controller, case
    // as written) and computes the checksum; 1 on success. Failures are told to the user
    // through the notice function: a path that does not open as a regular file (a
    // folder, a device, a pipe; the remembered path is then emptied), an unknown
    // extension, an empty file, one larger than the largest image of its kind, a file
    // whose reading fails.
    int LoadFirmwareFile();
    static bool IsDspFirmwareFile(const std::string& path);
    static bool IsControllerFirmwareFile(const std::string& path);
    // 0x12, then every byte from index 4 on XORed in.
    static std::uint8_t FirmwareChecksum(std::span<const std::uint8_t> image);
    // One firmware frame: a system write with the code and the payload.
    static std::unique_ptr<CSendData> BuildUpgradeFrame(int code, std::span<const std::uint8_t> payload, int batchPos);

    // Called with the send queue empty: queues the next frames of the loaded image. The
    // first call after a load only ends the idle round.
    void NextUpgradeStep(CKTVCommand& command);
    void QueueDspUpgradeStep(CKTVCommand& command);
    void QueueControllerUpgradeStep(CKTVCommand& command);
    // Queues the search for a device that waits for an update (code 255, a zero payload);
    // nothing in the program asks for it yet.
    static void QueueSearchRequest(CKTVCommand& command);

    int IsDspImageLoaded() const { return m_bDspImageLoaded; }
    int IsCtrlImageLoaded() const { return m_bCtrlImageLoaded; }
    // The range of the update's progress bar.
    int GetPacketCount() const { return m_nUpgradePacketCount; }
    std::uint8_t GetChecksum() const { return m_byFirmwareChecksum; }
    int GetDspStep() const { return m_nDspUpgradeStep; }
    int GetCtrlStep() const { return m_nCtrlUpgradeStep; }

private:
    void Reset();
    // Queues the next chunk of the image, removed from its front; a short last chunk is
    // filled up with 0xFF. True when that used the image up.
    static bool QueueDataPacket(CKTVCommand& command, std::vector<std::uint8_t>& image, int chunk, int code,
                                int batchPos);
    // The end frame carries the checksum.
    void QueueEndFrame(CKTVCommand& command, int code, int batchPos);

    std::vector<std::uint8_t> m_DspImage;
    std::vector<std::uint8_t> m_CtrlImage;
    std::uint8_t m_byFirmwareChecksum = 0;
    std::atomic<int> m_bDspImageLoaded{0};
    std::atomic<int> m_bCtrlImageLoaded{0};
    int m_nDspUpgradeStep = 0;
    int m_nCtrlUpgradeStep = 0;
    int m_nUpgradePacketCount = 0;
    int m_bUpgradeSkipRound = 0;
};
