// Helpers of the preset-file tests: a scratch folder, whole-file reads and writes, a copy
// of every device image to compare against, a pattern that makes misplaced bytes show,
// and a recorder for the model's notices.
#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "model/DataDefine.h"
#include "model/SharedDefine.h"

namespace presetfiletest {

using Bytes = std::vector<std::uint8_t>;

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() /
                 ("carvela-presetfile-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string File(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& Path() const { return m_path; }
    // Names of every entry in the folder, to see that no temporary file is left behind.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline Bytes ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Every image a file routine may touch.
struct ImageSnapshot {
    PresetImage cur = g_CurImage;
    std::array<PresetImage, PRESET_COUNT> presets = g_PresetImage;
    std::array<EffectPreset, EFFECT_PRESET_COUNT> effects = g_EffectPreset;
    SystemBlock sys = g_SysBlock;
    SeatTable seats = g_SeatTable;

    bool operator==(const ImageSnapshot&) const = default;
};

// Fills a range with bytes that differ from their neighbours and from other ranges.
template <typename Range>
void FillPattern(Range& range, std::uint32_t seed)
{
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& byte : range) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        byte = std::uint8_t(x);
    }
}

inline void FillAllImages(std::uint32_t seed)
{
    FillPattern(g_CurImage, seed);
    for (std::uint32_t k = 0; k < PRESET_COUNT; ++k)
        FillPattern(g_PresetImage[k], seed + 100 + k);
    for (std::uint32_t k = 0; k < EFFECT_PRESET_COUNT; ++k)
        FillPattern(g_EffectPreset[k], seed + 200 + k);
    FillPattern(g_SysBlock, seed + 300);
    FillPattern(g_SeatTable, seed + 301);
    g_SeatTable[SEAT_CURRENT_POSITION] = 1;
}

inline Bytes TagBytes()
{
    return Bytes{0x0F, 'K', 'R', 'M', '-', '9', '1', '0', '-', 'P', 'R', 'O', '-', '1', '.', '0'};
}

template <typename Range>
void Append(Bytes& out, const Range& range)
{
    out.insert(out.end(), std::begin(range), std::end(range));
}

// Collects the notices the model shows while it lives.
class NoticeRecorder {
public:
    NoticeRecorder()
    {
        SetNoticeFunction([this](const std::string& text) { m_notices.push_back(text); });
    }
    ~NoticeRecorder() { SetNoticeFunction({}); }
    const std::vector<std::string>& Notices() const { return m_notices; }

private:
    std::vector<std::string> m_notices;
};

// Lowers the largest file size this process may write, so that writes past it fail the way
// a full disk makes them fail; restores the limit on leaving.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    bool Active() const { return m_active; }

private:
    rlimit m_saved{};
    bool m_active = false;
};

}  // namespace presetfiletest
