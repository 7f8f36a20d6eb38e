#pragma once
// The firmware update wired to the simulated processor in virtual time, with the test's
// thread in the view's place: it handles the posted messages the update reacts to.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "link/DeviceMessages.h"
#include "link/upgrade/FirmwareUpdate.h"
#include "link/upgrade/UpgradeStatus.h"
#include "support/LinkTestRig.h"
#include "support/MemorySettingsStore.h"

class CStatusRecorder : public IUpgradeStatus {
public:
    void SetStatusText(const std::string& text) override
    {
        std::lock_guard lock(m_mutex);
        m_texts.push_back(text);
    }
    std::vector<std::string> Texts()
    {
        std::lock_guard lock(m_mutex);
        return m_texts;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_texts;
};

// Every firmware frame the processor received, in order.
inline std::vector<sim::SimLogEntry> FirmwareFrames(sim::CSimProcessor& processor)
{
    std::vector<sim::SimLogEntry> frames;
    for (const sim::SimLogEntry& entry : processor.Log())
        if (entry.valid && entry.request.type == TYPE_SYSTEM && entry.request.channel >= UPG_DSP_BEGIN)
            frames.push_back(entry);
    return frames;
}

inline std::vector<int> CodesOf(const std::vector<sim::SimLogEntry>& frames)
{
    std::vector<int> codes;
    for (const sim::SimLogEntry& entry : frames)
        codes.push_back(entry.request.channel);
    return codes;
}

struct FirmwareRig : LinkRig {
    CMemorySettingsStore settings;
    CStatusRecorder status;
    CProgressRecorder bar;
    int closeLinkCalls = 0;
    int connectFailures = 0;
    int linkLostHandled = 0;
    bool handleLinkLost = true;
    std::vector<std::string> notices;
    std::filesystem::path dir;
    std::size_t handled = 0;
    CFirmwareUpdate fw{comm, backend, settings,
                       UpgradeViewHooks{[this] { ++closeLinkCalls; }, [this] { ++connectFailures; }}};

    // The program state is reset by the link rig underneath.
    FirmwareRig()
    {
        g_pUpgradeProgress = &bar;
        g_pUpgradeStatus = &status;
        SetNoticeFunction([this](const std::string& text) { notices.push_back(text); });
        static std::atomic<int> serial{0};
        dir = std::filesystem::temp_directory_path() /
              ("firmware_test_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        std::filesystem::create_directories(dir);
    }
    ~FirmwareRig()
    {
        comm.StopCommThread(CLOSE_LINK);
        fw.LeaveUpgradeMode();
        ResetProgramState();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

    // Chooses the file and presses Start.
    int Start(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        g_strFirmwarePath = WriteFile(name, bytes);
        return fw.StartUpgrade();
    }

    void Handle(const PostedMessage& post)
    {
        switch (post.message) {
        case WM_UPGRADE_SEARCH_END: fw.OnSearchEnd(post.wParam, post.lParam); break;
        case WM_UPGRADE_DONE: fw.OnUpgradeDone(post.wParam, post.lParam); break;
        case WM_LINK_LOST:
            if (!handleLinkLost)
                break;
            ++linkLostHandled;
            comm.StopCommThread(CLOSE_LINK);
            fw.LeaveUpgradeMode();
            command.RemoveAll();
            break;
        default: break;
        }
    }

    // Lets virtual time pass, handling each new post as the view would, until done()
    // holds or the limit has passed with nothing left to handle. A handler that stops
    // the worker lets time run freely until the next RunUntil, so posts may come in past
    // the limit while others are handled; they are handled too.
    bool Pump(const std::function<bool()>& done, IClock::Duration limit)
    {
        const IClock::TimePoint end = clock.Now() + limit;
        for (;;) {
            const std::vector<PostedMessage> all = posts.Posts();
            while (handled < all.size())
                Handle(all[handled++]);
            if (done())
                return true;
            if (clock.Now() >= end) {
                if (posts.Posts().size() > handled)
                    continue;
                return false;
            }
            clock.RunUntil([&] { return posts.Posts().size() > handled || done(); }, end - clock.Now());
        }
    }

    // Runs until the update has ended one way or the other.
    bool PumpUntilEnd(IClock::Duration limit = std::chrono::seconds(120))
    {
        return Pump([] { return g_bUpgradeMode == 0; }, limit);
    }
};

inline std::vector<std::uint8_t> CountingImage(std::size_t size)
{
    std::vector<std::uint8_t> image(size);
    for (std::size_t i = 0; i < size; ++i)
        image[i] = std::uint8_t(i * 7 + 3);
    return image;
}
