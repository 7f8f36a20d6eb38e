/*
 * Checks the bytes of the frames sent to the device: builders take data from the live image, the
 * stored presets and the system fields, and the results are compared with fixed bytes or with the
 * source block itself. Those images and the link groups are globals, so the fixture resets them
 * and links outputs 0 and 1 before each of its tests. A builder returns an owned item, or null for
 * an address that names nothing, and FrameOf copies the bytes out of it. Building can also have
 * side effects, on the live image and on the pointers to the last built frame, and these have
 * tests of their own.
 */
#include "link/FrameBuilder.h"

#include <gtest/gtest.h>

#include "support/HexBytes.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Gives the bytes as a copy, so they outlive the item, which is often a temporary. A null item or
// frame gives an empty vector: a builder that refuses then fails a comparison or a size check
// instead of crashing the test.
Bytes FrameOf(const std::unique_ptr<CSendData>& item)
{
    if (!item || item->GetFrame() == nullptr)
        return {};
    return Bytes(item->GetFrame(), item->GetFrame() + item->GetLength());
}

Bytes Concat(const Bytes& a, const Bytes& b)
{
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Start-up images with outputs 0 and 1 linked and every other output on its own.
class FrameBuilderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        // An entry holds the group of its output. With every output in the group of its own
        // number, none is linked; setting entry 1 to 0 then puts output 1 into the group of output
        // 0, which links both.
        for (int i = 0; i < LINK_GROUP_PLACES; ++i)
            g_nLinkGroup[i] = i;
        g_nLinkGroup[1] = 0;
    }
};

// The builder is stored as a function and runs inside the loop, one case at a time, after SetUp
// has prepared the images.
struct GoldenCase {
    const char* kind;
    std::function<std::unique_ptr<CSendData>()> build;
    const char* bytes;
};

TEST_F(FrameBuilderTest, SmallRequestsMatchGoldenBytes)
{
    const GoldenCase cases[] = {
        {"status request", [] { return BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0); },
         "A2 A2 A2 A3 B4 01 00 04 03 00 00 00 08 00 00 00 00 00 00 00 00 00 BA AA"},
        {"identification request", [] { return BuildSystemReadFrame(0, SYS_DEVICE_ID, 1); },
         "A2 A2 A2 A3 B4 01 00 04 88 00 00 00 08 00 00 00 00 00 00 00 00 00 31 AA"},
        {"gain group of an unlinked output", [] { return BuildItemFrame(TYPE_OUTPUT, 2, 31); },
         "A2 A2 A2 A3 B3 01 00 03 02 1F 00 00 08 00 01 00 3C 00 00 00 00 00 99 AA"},
        {"gain group of a linked output: no linked flag", [] { return BuildItemFrame(TYPE_OUTPUT, 0, 31); },
         "A2 A2 A2 A3 B3 01 00 03 00 1F 00 00 08 00 01 00 3C 00 00 00 00 00 9B AA"},
        {"music band: channel byte 2, block at 296", [] { return BuildItemFrame(TYPE_MUSIC, MUSIC_CHANNEL, 0); },
         "A2 A2 A2 A3 B3 01 00 02 02 00 00 00 08 00 E8 03 58 02 00 00 00 00 0B AA"},
        {"read live set", [] { return BuildReadFrame(0, TYPE_OUTPUT, 2, LIVE_BLOCK); },
         "A2 A2 A2 A3 B4 01 00 03 02 AB 00 00 08 00 00 00 00 00 00 00 00 00 17 AA"},
        {"recall preset 3", [] { return BuildReadFrame(3, TYPE_OUTPUT, 2, LIVE_BLOCK); },
         "A2 A2 A2 A3 B4 01 03 03 02 00 00 00 08 00 00 00 00 00 00 00 00 00 BF AA"},
        {"read stored preset 3", [] { return BuildReadFrame(3, TYPE_OUTPUT, 2, STORED_BLOCK); },
         "A2 A2 A2 A3 B4 01 03 03 02 AB 00 00 08 00 00 00 00 00 00 00 00 00 14 AA"},
        {"master write", [] { return BuildSystemFrame(0, SYS_MASTER); },
         "A2 A2 A2 A3 B3 01 00 04 90 00 00 00 08 00 00 00 3C 00 00 01 00 00 13 AA"},
        {"channel types write", [] { return BuildSystemFrame(0, SYS_CHANNEL_TYPES); },
         "A2 A2 A2 A3 B3 01 00 04 91 00 00 00 0C 00 01 07 05 0B 0F 12 18 00 00 00 00 00 26 AA"},
        {"extra levels write", [] { return BuildSystemFrame(0, SYS_EXTRA_LEVELS); },
         "A2 A2 A2 A3 B3 01 00 04 92 00 00 00 08 00 C8 00 C8 00 C8 00 00 00 E4 AA"},
        {"factory reset", [] { return BuildSystemFrame(0, SYS_FACTORY_RESET); },
         "A2 A2 A2 A3 B3 01 00 04 89 00 00 00 07 00 00 00 00 00 00 00 00 38 AA"},
        {"address read", [] { return BuildSystemReadFrame(0, SYS_SET_ADDRESS, 5); },
         "A2 A2 A2 A3 B4 05 00 04 15 00 00 00 01 00 05 A4 AA"},
    };
    for (const GoldenCase& c : cases)
        EXPECT_EQ(FrameOf(c.build()), Hex(c.bytes)) << c.kind;
}

// A status request has no address: channel 5 and item 9 give the same bytes as 0 and 0. The two
// builds in between would show up if a builder left bytes behind in a shared buffer.
TEST_F(FrameBuilderTest, StatusRequestDoesNotDependOnEarlierBuilds)
{
    const Bytes first = FrameOf(BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0));
    BuildBlockFrame(0, TYPE_OUTPUT, 3, LIVE_BLOCK, PRESET_EFFECT);
    BuildSystemFrame(0, SYS_CHANNEL_TYPES);
    EXPECT_EQ(FrameOf(BuildItemFrame(TYPE_STATUS_REQUEST, 5, 9)), first);
}

TEST_F(FrameBuilderTest, LinkedFlagOfOutputItemWrites)
{
    for (int item = 0; item <= OUT_ITEM_NAME; ++item) {
        // Bands 0..30, crossover 32 and mix 33; not gain group 31, second mix, limiter, name.
        const bool carries = item <= 30 || item == 32 || item == 33;
        // Output 1 shares a group with output 0 and output 5 is alone, so the same item is built
        // once with a link and once without.
        const Bytes linked = FrameOf(BuildItemFrame(TYPE_OUTPUT, 1, item));
        const Bytes alone = FrameOf(BuildItemFrame(TYPE_OUTPUT, 5, item));
        // 14 header bytes, 8 bytes of the item, the checksum and the end byte make 24.
        ASSERT_EQ(linked.size(), 24u) << "item " << item;
        ASSERT_EQ(alone.size(), 24u) << "item " << item;
        EXPECT_EQ(linked[FRM_LINKED], carries ? 1 : 0) << "item " << item;
        EXPECT_EQ(alone[FRM_LINKED], 0) << "item " << item;
        EXPECT_EQ(linked[FRM_INDEX], item);
        // The payload is the item's bytes in the live image.
        const std::uint8_t* source = g_CurImage.data() + IMG_OUTPUT + OUTPUT_BLOCK_SIZE * 1 + ITEM_SIZE * item;
        EXPECT_EQ(Bytes(linked.begin() + FRAME_HEADER_SIZE, linked.end() - 2), Bytes(source, source + ITEM_SIZE));
    }
}

// One block write: the header bytes that vary, the payload's size and where it lies. The length is
// split as on the wire, low byte first: 0x28, 0x01 is 0x0128 = 296. The source is a function, so
// its address is taken only when the frame is compared.
struct BlockCase {
    const char* kind;
    std::function<std::unique_ptr<CSendData>()> build;
    std::uint8_t slot, type, channel, linked;
    std::uint8_t lengthLow, lengthHigh;
    std::function<const std::uint8_t*()> source;
    int payload;
};

TEST_F(FrameBuilderTest, BlockWritesCarryTheirBlocks)
{
    // Both marks lie inside the payloads compared below: offset 5 of the 112 microphone bytes and
    // the first of the 96 effect bytes. Stored slots count from 1, so preset 4 is image 3; effect
    // presets count from 21, so slot 23 is entry 23 - 21 = 2.
    g_PresetImage[3][IMG_MIC + 5] = 0x5A;           // marks in the stored preset 4
    g_EffectPreset[2][EFFECT_PRESET_BLOCK] = 0x77;  // and in effect preset 23
    const BlockCase cases[] = {
        {"live output to the live set", [] { return BuildBlockFrame(0, TYPE_OUTPUT, 1, LIVE_BLOCK, PRESET_EFFECT); }, 0,
         3, 1, 1, 0x28, 0x01, [] { return g_CurImage.data() + IMG_OUTPUT + OUTPUT_BLOCK_SIZE; }, 296},
        {"unlinked output of preset 2", [] { return BuildBlockFrame(2, TYPE_OUTPUT, 7, STORED_BLOCK, PRESET_EFFECT); },
         2, 3, 7, 0, 0x28, 0x01, [] { return g_PresetImage[1].data() + IMG_OUTPUT + OUTPUT_BLOCK_SIZE * 7; }, 296},
        {"microphone of preset 4", [] { return BuildBlockFrame(4, TYPE_MIC, 0, STORED_BLOCK, PRESET_EFFECT); }, 4, 1, 0,
         0, 0x70, 0x00, [] { return g_PresetImage[3].data() + IMG_MIC; }, 112},
        {"live music", [] { return BuildBlockFrame(0, TYPE_MUSIC, 2, LIVE_BLOCK, PRESET_EFFECT); }, 0, 2, 2, 0, 0x70,
         0x00, [] { return g_CurImage.data() + IMG_MUSIC; }, 112},
        {"live effect", [] { return BuildBlockFrame(0, TYPE_EFFECT, 0, LIVE_BLOCK, EFFECT_PRESET_SLOT); }, 0, 10, 0, 0,
         0x60, 0x00, [] { return g_CurImage.data() + IMG_EFFECT; }, 96},
        {"effect of stored preset 4", [] { return BuildBlockFrame(4, TYPE_EFFECT, 0, STORED_BLOCK, PRESET_EFFECT); }, 4,
         10, 0, 0, 0x60, 0x00, [] { return g_PresetImage[3].data() + IMG_EFFECT; }, 96},
        {"effect preset 23", [] { return BuildBlockFrame(23, TYPE_EFFECT, 0, STORED_BLOCK, EFFECT_PRESET_SLOT); }, 23,
         10, 0, 0, 0x60, 0x00, [] { return g_EffectPreset[2].data() + EFFECT_PRESET_BLOCK; }, 96},
    };
    for (const BlockCase& c : cases) {
        const Bytes frame = FrameOf(c.build());
        ASSERT_EQ(frame.size(), std::size_t(c.payload + FRAME_OVERHEAD)) << c.kind;
        // Byte 9, which holds the item number in an item write, is 0 for a whole block. Only the
        // live output 1 expects the linked flag, since it is the only linked output in the table.
        const Bytes header = {0xA2,   0xA2,      0xA2, 0xA3,     FRAME_WRITE, 1,           c.slot,
                              c.type, c.channel, 0,    c.linked, 0,           c.lengthLow, c.lengthHigh};
        EXPECT_EQ(Bytes(frame.begin(), frame.begin() + FRAME_HEADER_SIZE), header) << c.kind;
        EXPECT_EQ(Bytes(frame.begin() + FRAME_HEADER_SIZE, frame.end() - 2), Bytes(c.source(), c.source() + c.payload))
            << c.kind;
        // The checksum is the exclusive or of everything from byte 4 up to the checksum itself;
        // the four lead bytes and the end byte stay out. For the address read above, B4, 05, 04,
        // 15, 01 and 05 give A4, the zeros changing nothing.
        std::uint8_t sum = 0;
        for (std::size_t i = 4; i + 2 < frame.size(); ++i)
            sum ^= frame[i];
        EXPECT_EQ(frame[frame.size() - 2], sum) << c.kind;
        EXPECT_EQ(frame.back(), 0xAA) << c.kind;
    }
}

TEST_F(FrameBuilderTest, OutputBlockWriteLeavesImageOnlyBytesOut)
{
    std::uint8_t* block = g_CurImage.data() + IMG_OUTPUT + OUTPUT_BLOCK_SIZE * 4;
    // Byte 295 is the last one the device knows. Bytes 296 and 297 belong to the block in the
    // image only, and filling them must change neither payload nor checksum.
    block[295] = 0x11;
    const Bytes clean = FrameOf(BuildBlockFrame(0, TYPE_OUTPUT, 4, LIVE_BLOCK, PRESET_EFFECT));
    block[296] = 0xEE;
    block[297] = 0xEE;
    const Bytes dirty = FrameOf(BuildBlockFrame(0, TYPE_OUTPUT, 4, LIVE_BLOCK, PRESET_EFFECT));
    // 296 device bytes and 16 of overhead; a frame that took in the two extra bytes would be 314
    // long.
    ASSERT_EQ(dirty.size(), 312u);
    EXPECT_EQ(dirty[FRAME_HEADER_SIZE + 295], 0x11);
    EXPECT_EQ(dirty, clean);
}

TEST_F(FrameBuilderTest, StoringLiveMusicIntoAPresetSwitchesItOn)
{
    g_CurImage[IMG_MUSIC + IN_ON] = 0;
    // The frame is dropped, as only the effect on the live image counts here: slot 0 is the live
    // set, so the music stays off.
    FrameOf(BuildBlockFrame(0, TYPE_MUSIC, MUSIC_CHANNEL, LIVE_BLOCK, PRESET_EFFECT));
    EXPECT_EQ(g_CurImage[IMG_MUSIC + IN_ON], 0) << "a live write to the live set changes nothing";
    // Slot 5 is a stored preset. The builder sets the switch in the live image itself and then
    // copies the block, so both the image and the frame show 1; building this frame is not free of
    // side effects.
    const Bytes frame = FrameOf(BuildBlockFrame(5, TYPE_MUSIC, MUSIC_CHANNEL, LIVE_BLOCK, PRESET_EFFECT));
    EXPECT_EQ(g_CurImage[IMG_MUSIC + IN_ON], 1);
    ASSERT_EQ(frame.size(), 128u);
    EXPECT_EQ(frame[FRAME_HEADER_SIZE + IN_ON], 1);
    EXPECT_EQ(frame[FRM_SLOT], 5);
}

TEST_F(FrameBuilderTest, NameWriteTakesFifteenCharactersAndAZero)
{
    CStringToField(g_CurImage.data() + IMG_NAME, NAME_FIELD_SIZE, "Live");
    // Fills the whole field and leaves no closing zero. The frame must cut the name at 15
    // characters and put the zero in the sixteenth place.
    std::fill_n(g_PresetImage[2].begin() + IMG_NAME, NAME_FIELD_SIZE, std::uint8_t('X'));
    const Bytes live = FrameOf(BuildSystemFrame(0, SYS_PRESET_NAME));
    // Slot 3 takes its name from image 2, while slot 0 above takes it from the live image.
    const Bytes stored = FrameOf(BuildSystemFrame(3, SYS_PRESET_NAME));
    ASSERT_EQ(live.size(), 32u);
    ASSERT_EQ(stored.size(), 32u);
    EXPECT_EQ(Bytes(live.begin() + FRAME_HEADER_SIZE, live.begin() + FRAME_HEADER_SIZE + 16),
              Concat(Hex("4C 69 76 65"), Bytes(12, 0)));
    // The payload is 16 bytes, as 32 less the 16 of overhead. A short name is filled up with
    // zeros, "Live" with twelve of them.
    EXPECT_EQ(Bytes(stored.begin() + FRAME_HEADER_SIZE, stored.begin() + FRAME_HEADER_SIZE + 16),
              Concat(Bytes(15, 'X'), Bytes(1, 0)));
    EXPECT_EQ(stored[FRM_SLOT], 3);
    EXPECT_EQ(stored[FRM_CHANNEL], SYS_PRESET_NAME);
}

TEST_F(FrameBuilderTest, AuxWriteCarriesTheAuxBlock)
{
    // Rising values from 1 to 8 make a shifted or swapped byte visible in the payload.
    for (int i = 0; i < SYS_AUX_SIZE; ++i)
        g_SysAux[i] = std::uint8_t(i + 1);
    const Bytes frame = FrameOf(BuildSystemFrame(0, SYS_AUX));
    ASSERT_EQ(frame.size(), 24u);
    EXPECT_EQ(frame[FRM_CHANNEL], SYS_AUX);
    EXPECT_EQ(Bytes(frame.begin() + FRAME_HEADER_SIZE, frame.end() - 2), Hex("01 02 03 04 05 06 07 08"));
}

// A refused address gives null and no frame, so callers have to check the result. The cases lie
// just past the valid ranges where there is one: outputs 0 to 7, stored presets 1 to 20 and effect
// presets 21 to 40.
TEST_F(FrameBuilderTest, AddressesThatNameNothingBuildNothing)
{
    EXPECT_EQ(BuildItemFrame(TYPE_OUTPUT, 8, 0), nullptr);
    EXPECT_EQ(BuildItemFrame(TYPE_OUTPUT, -1, 0), nullptr);
    EXPECT_EQ(BuildItemFrame(TYPE_OUTPUT, 0, 37), nullptr);  // past the 296 device bytes
    EXPECT_EQ(BuildItemFrame(TYPE_MIC, 1, 0), nullptr);
    EXPECT_EQ(BuildItemFrame(TYPE_MUSIC, 0, 0), nullptr);
    // 14 items of 8 bytes fill the 112 bytes of the microphone block, so item 13 is the last.
    EXPECT_EQ(BuildItemFrame(TYPE_MIC, 0, 14), nullptr);
    EXPECT_EQ(BuildItemFrame(5, 0, 0), nullptr);
    EXPECT_EQ(BuildBlockFrame(0, TYPE_OUTPUT, 0, STORED_BLOCK, PRESET_EFFECT), nullptr);  // no stored preset 0
    EXPECT_EQ(BuildBlockFrame(21, TYPE_OUTPUT, 0, STORED_BLOCK, PRESET_EFFECT), nullptr);
    EXPECT_EQ(BuildBlockFrame(20, TYPE_EFFECT, 0, STORED_BLOCK, EFFECT_PRESET_SLOT),
              nullptr);  // effect presets are 21..40
    // The slot range of the effect presets holds for a live block too, not only for a stored one.
    EXPECT_EQ(BuildBlockFrame(41, TYPE_EFFECT, 0, LIVE_BLOCK, EFFECT_PRESET_SLOT), nullptr);
    EXPECT_EQ(BuildBlockFrame(0, TYPE_SYSTEM, 0, LIVE_BLOCK, PRESET_EFFECT), nullptr);
    EXPECT_EQ(BuildSystemFrame(21, SYS_PRESET_NAME), nullptr);
    // The device identification can be read, as in the golden cases, but there is no write frame
    // for it.
    EXPECT_EQ(BuildSystemFrame(0, SYS_DEVICE_ID), nullptr);
    // The counterpart to the refusals: 40 is the last effect preset and still builds.
    EXPECT_NE(BuildBlockFrame(40, TYPE_EFFECT, 0, STORED_BLOCK, EFFECT_PRESET_SLOT), nullptr);
}

// The two globals only point at the newest item and its frame; the unique_ptr owns them. Freeing
// an item must clear them if they still point at it, or they would dangle.
TEST_F(FrameBuilderTest, LastBuiltPointersFollowBuildsAndForgetFreedItems)
{
    auto first = BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0);
    EXPECT_EQ(g_pLastSendData.load(), first.get());
    EXPECT_EQ(g_pLastFrame.load(), first->GetFrame());
    auto second = BuildSystemFrame(0, SYS_MASTER);
    EXPECT_EQ(g_pLastSendData.load(), second.get());
    // Freeing an older item must leave the pointers alone, as they already belong to the second
    // one.
    first.reset();
    EXPECT_EQ(g_pLastSendData.load(), second.get());
    second.reset();
    // Once the newest item is gone the pointers are null; they do not go back to an earlier item.
    EXPECT_EQ(g_pLastSendData.load(), nullptr);
    EXPECT_EQ(g_pLastFrame.load(), nullptr);
}

// Has no fixture, so it sets every place of the group table itself before use.
TEST(LinkGroups, IsLinkedOutputNeedsAnotherOutputInTheGroup)
{
    for (int i = 0; i < LINK_GROUP_PLACES; ++i)
        g_nLinkGroup[i] = i;
    g_nLinkGroup[8] = 3;  // places past the eight outputs do not link
    // Place 8 now names group 3, but it is no output, so output 3 is still alone in its group.
    EXPECT_FALSE(IsLinkedOutput(3));
    g_nLinkGroup[6] = 3;
    // Linking works both ways: output 3 still holds its own number and counts as linked only
    // because output 6 has joined its group.
    EXPECT_TRUE(IsLinkedOutput(3));
    EXPECT_TRUE(IsLinkedOutput(6));
    EXPECT_FALSE(IsLinkedOutput(0));
    EXPECT_FALSE(IsLinkedOutput(8));
}

}  // namespace
