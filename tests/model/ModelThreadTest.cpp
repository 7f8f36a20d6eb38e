// Edits on one thread racing the poll on another: every final value goes out in a frame.
// Run under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "model/ModelTestSupport.h"

namespace {

using ItemKey = std::tuple<int, int, int>;   // type, channel, item

ItemKey KeyOf(const FrameRequest& r) { return {r.type, r.channel, r.item}; }

TEST_F(KtvModelTest, EditsThatRaceThePollAllReachAFrame)
{
    GoOnline();
    g_nLinkGroup[1] = g_nLinkGroup[0];   // gain and band edits of 0 also mark 1

    std::map<ItemKey, std::vector<std::uint8_t>> lastSent;   // the poll thread's, then ours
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
            Out(ch).EditNode(band, [pos](CFilter& f) { f.SetGainPos(pos); }, linked);
            break;
        }
        default: {
            const int hz = 20 + pick(19981);   // large rises glide over several polls
            Out(ch).EditNode(band, [hz](CFilter& f) { f.SetFreq(hz, 1); }, linked);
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

}  // namespace
