// Edits on one thread racing the poll on another: every final value goes out in a frame.
// Run under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "support/ModelTestSupport.h"
#include "support/ThreadProbe.h"

namespace {

using ItemKey = std::tuple<int, int, int>;  // type, channel, item

ItemKey KeyOf(const FrameRequest& r)
{
    return {r.type, r.channel, r.item};
}

TEST_F(KtvModelTest, EditsThatRaceThePollAllReachAFrame)
{
    GoOnline();
    g_nLinkGroup[1] = g_nLinkGroup[0];  // gain and band edits of 0 also mark 1

    std::map<ItemKey, std::vector<std::uint8_t>> lastSent;  // the poll thread's, then ours
    std::atomic<bool> editing{true};
    std::atomic<int> framesWhileEditing{0};
    std::thread poller([&] {
        while (editing.load()) {
            Served s = PollOnce(*model);
            if (s.request.kind == FrameRequest::ITEM) {
                lastSent[KeyOf(s.request)] = s.bytes;
                ++framesWhileEditing;
            }
        }
    });

    std::set<ItemKey> edited;
    std::mt19937 rng(20261221);
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    for (int n = 0; n < 4000; ++n) {
        const int ch = pick(OUTPUT_COUNT);
        const int band = pick(OUTPUT_BAND_COUNT);
        const int linked = ch == 0 ? 1 : 0;
        switch (n % 3) {
        case 0:
            Out(ch).SetGain(std::uint16_t(pick(61)));
            edited.insert({TYPE_OUTPUT, ch, OUT_ITEM_GAIN_GROUP});
            if (linked)
                edited.insert({TYPE_OUTPUT, 1, OUT_ITEM_GAIN_GROUP});
            break;
        case 1: {
            const int pos = pick(401);
            Out(ch).EditNode(
                band, [pos](CFilter& f) { f.SetGainPos(pos); }, linked);
            break;
        }
        default: {
            const int hz = 20 + pick(19981);  // large rises glide over several polls
            Out(ch).EditNode(
                band, [hz](CFilter& f) { f.SetFreq(hz, MARK_EDIT); }, linked);
            break;
        }
        }
        if (n % 3 != 0) {
            edited.insert({TYPE_OUTPUT, ch, band});
            if (linked)
                edited.insert({TYPE_OUTPUT, 1, band});
        }
    }
    editing = false;
    poller.join();
    for (const Served& s : Drain(*model))
        lastSent[KeyOf(s.request)] = s.bytes;

    EXPECT_GT(framesWhileEditing.load(), 0);
    ModelLock lock(g_csModel);
    for (const ItemKey& key : edited) {
        const auto [type, ch, item] = key;
        ASSERT_TRUE(lastSent.count(key)) << "never sent: output " << ch << " item " << item;
        const std::vector<std::uint8_t>& bytes = lastSent[key];
        if (item == OUT_ITEM_GAIN_GROUP) {
            EXPECT_EQ(GetU16(&bytes[OUT_GAIN - OUT_ON]), Out(ch).GetGain()) << "output " << ch;
        } else {
            const BandItem final = Out(ch).GetEq()->BandToItem(item);
            EXPECT_EQ(bytes, std::vector<std::uint8_t>(final.begin(), final.end()))
                << "output " << ch << " band " << item;
            EXPECT_EQ(Out(ch).GetBand(item)->GetDeviceFreq(), Out(ch).GetBand(item)->GetFreq());
        }
    }
}

// The communication thread's reply parser stores device replies into the live image, and its
// frame builders read the image and the link table, while it holds g_csComm. The model
// touching either from the user-interface thread must wait for the lock, or the two threads
// would use the same bytes at once.
TEST_F(KtvModelTest, ImagesAndLinkTableAreTouchedOnlyUnderTheCommunicationLock)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;   // offline edits: stored, nothing marked
        std::function<void()> act;       // what the user-interface thread does
        std::function<bool()> happened;  // true once the act has reached image or record
    };
    const PresetImage start = g_CurImage;
    const auto imageChanged = [start] { return g_CurImage != start; };
    CMIC_InData& mic = *model->GetMicIn(0);
    CMusic_InData& music = *model->GetMusicIn(0);
    CEffect_Data& effect = *model->GetEffect();
    const std::vector<Case> cases = {
        {"output gain group", [&] { Out(2).SetGain(33); }, [&] { Out(2).WriteGainGroup(PACK_AND_SEND); }, imageChanged},
        {"output band",
         [&] {
             Out(4).EditNode(
                 5, [](CFilter& f) { f.SetGainPos(300); }, 0);
         },
         [&] { Out(4).WriteBand(5, 5); }, imageChanged},
        {"output packing", [&] { Out(6).SetName("Rear"); }, [&] { Out(6).WriteToImage(); }, imageChanged},
        {"microphone part A", [&] { mic.SetDelay(77); }, [&] { mic.WritePartA(PACK_AND_SEND); }, imageChanged},
        {"music limiter", [&] { music.SetLimitAttack(9); }, [&] { music.WriteLimiter(PACK_AND_SEND); }, imageChanged},
        {"effect name", [&] { effect.SetName("Hall"); }, [&] { effect.WriteName(); }, imageChanged},
        {"output unpacking", [] { SetU16(&OutputBlockOf(g_CurImage, 3)[OUT_GAIN], 12); },
         [&] { Out(3).LoadFromBlock(OutputBlockOf(g_CurImage, 3)); }, [&] { return Out(3).GetGain() == 12; }},
        {"link table reset", [] { g_nLinkGroup[5] = 0; }, [&] { model->InitLinkTable(); },
         [] { return g_nLinkGroup[5] == 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_CurImage = start;
        c.prepare();
        const PresetImage before = g_CurImage;
        ASSERT_FALSE(c.happened());
        std::atomic<bool> finished{false};
        std::atomic<pid_t> uiThread{0};
        std::thread ui;
        {
            CommLock parser(g_csComm);  // a reply is being stored
            ui = std::thread([&] {
                uiThread = CurrentThreadId();
                c.act();
                finished = true;
            });
            // The act either goes to sleep on the lock or, wrongly, gets through without it.
            EXPECT_TRUE(AwaitWaitingOnLock([&] { return uiThread.load(); }, g_csComm, [&] { return finished.load(); }));
            EXPECT_FALSE(finished.load());
            EXPECT_TRUE(g_CurImage == before);
        }
        ui.join();
        EXPECT_TRUE(c.happened());
    }
}

}  // namespace
