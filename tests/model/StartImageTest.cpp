/*
 * Checks the state InitData leaves behind and the byte layout that the image accessors assume. The
 * fixture dirties the globals and then calls InitData, so its tests see freshly built blocks. The
 * ImageLayout tests need no such start, because they work on local buffers and on addresses.
 * Expected bytes come from hex text or hex files rather than from the program's own tables, so a
 * wrong default cannot confirm itself.
 */
#include "model/DataDefine.h"

#include <gtest/gtest.h>

#include "support/HexBytes.h"

#include <string>
#include <vector>

namespace {

Bytes Range(const std::uint8_t* p, int n)
{
    return Bytes(p, p + n);
}

class StartImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Leftovers of an earlier run must not survive the reset.
        g_CurImage.fill(0x5A);
        g_SysBlock.fill(0x5A);
        g_SeatTable.fill(0x5A);
        g_SysAux.fill(0x5A);
        // Differs from the 0 that OtherGlobals expects, so a reset that skipped the source would
        // show.
        g_InputSource = 9;
        InitData();
    }
};

TEST_F(StartImageTest, SystemBlock)
{
    // The four rows add up to 8 + 12 + 4 + 8 = 32 bytes. Numbers of two bytes are little-endian:
    // 3C 00 is 60 and C8 00 is 200.
    const Bytes expected = Hex("00 00 3C 00 00 01 00 00 "  // source, spare, volume 60, level, mute 1, spares
                               "01 07 05 0B 0F 12 18 00 00 00 00 00 "  // channel types, places 7..11 none
                               "00 00 00 00 "                          // spare
                               "C8 00 C8 00 C8 00 00 00");             // extra levels 200
    EXPECT_EQ(Range(g_SysBlock.data(), SYSTEM_BLOCK_SIZE), expected);
    // The same types seen through g_ChannelType: entry 6 goes with byte 8 + 6 = 14 of the block,
    // 0x18, and entry 7 is the first unused place.
    EXPECT_EQ(g_ChannelType[6], CT_SUB);
    EXPECT_EQ(g_ChannelType[7], CT_NONE);
}

TEST_F(StartImageTest, OutputBlockMatchesFixture)
{
    const Bytes expected = HexFile("start_output6.hex");
    ASSERT_EQ(expected.size(), 296u);
    EXPECT_EQ(Range(OutputBlockOf(g_CurImage, 6).data(), OUTPUT_DEVICE_BLOCK_SIZE), expected);
}

// The default blocks as the layout describes them, not as the program's own table has them:
// each output routed to its own input (4 and 5 repeat 0 and 1, 6 and 7 take inputs 0 and
// 1 at half level).
TEST_F(StartImageTest, EveryOutputBlockIsItsDefault)
{
    const Bytes all = HexFile("start_outputs.hex");
    // Must stop the test on a short file, because the loop below slices the bytes by iterator and
    // would run past their end.
    ASSERT_EQ(all.size(), 8u * 296u);
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        // Output 3, for example, takes bytes 888 to 1183 of the file.
        const Bytes expected(all.begin() + 296 * ch, all.begin() + 296 * (ch + 1));
        const auto block = OutputBlockOf(g_CurImage, ch);
        EXPECT_EQ(Range(block.data(), OUTPUT_DEVICE_BLOCK_SIZE), expected) << "output " << ch;
        // The program's default table is held to the same bytes, so the table and the image built
        // from it cannot drift together.
        EXPECT_EQ(Bytes(g_OutDefaults[ch].begin(), g_OutDefaults[ch].end()), expected) << "output " << ch;
        // A block in the image is two bytes longer than its device part; these two follow the 296
        // compared above and start at zero.
        EXPECT_EQ(block[296], 0) << "output " << ch;
        EXPECT_EQ(block[297], 0) << "output " << ch;
    }
}

TEST_F(StartImageTest, InputAndEffectBlocks)
{
    const Bytes flatBand = Hex("E8 03 58 02 00 00 00 00");
    for (auto block : {MicBlockOf(g_CurImage), MusicBlockOf(g_CurImage)}) {
        for (int band = 0; band < INPUT_BAND_COUNT; ++band)
            EXPECT_EQ(Range(block.data() + ITEM_SIZE * band, ITEM_SIZE), flatBand) << "band " << band;
        // The rest of an input block: 72 + 40 = 112 bytes, which is the distance from the mic
        // block at 184 to the music block at 296.
        EXPECT_EQ(Range(block.data() + 72, 40), Bytes(40, 0));
    }
    const auto effect = EffectBlockOf(g_CurImage);
    for (int band = 0; band < EFFECT_BAND_ITEMS; ++band)
        EXPECT_EQ(Range(effect.data() + ITEM_SIZE * band, ITEM_SIZE), flatBand) << "effect band " << band;
    // Likewise 64 + 88 = 152 bytes, from the effect block at 32 up to the mic block at 184.
    EXPECT_EQ(Range(effect.data() + 64, 88), Bytes(88, 0));
    EXPECT_EQ(Range(g_CurImage.data(), 32), Bytes(32, 0)) << "the live set has no name yet";
}

TEST_F(StartImageTest, StoredPresetsHaveBlankNames)
{
    for (const PresetImage& preset : g_PresetImage) {
        EXPECT_EQ(Range(preset.data(), 16), Hex("20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 00"));
        EXPECT_EQ(Range(preset.data() + 16, 16), Bytes(16, ' '));
        // The stored name is fifteen spaces and a zero, yet it reads as empty because the reader
        // trims blanks.
        EXPECT_EQ(FieldToCString(preset.data() + IMG_NAME, NAME_FIELD_SIZE), "");
        EXPECT_EQ(Range(preset.data() + 32, PRESET_IMAGE_SIZE - 32), Bytes(PRESET_IMAGE_SIZE - 32, 0));
    }
}

TEST_F(StartImageTest, OtherGlobals)
{
    EXPECT_EQ(Range(g_SeatTable.data(), SEAT_TABLE_SIZE), Bytes(SEAT_TABLE_SIZE, 0));
    EXPECT_EQ(Range(g_SysAux.data(), SYS_AUX_SIZE), Bytes(SYS_AUX_SIZE, 0));
    EXPECT_EQ(g_InputSource.load(), 0);
    EXPECT_EQ(g_nIdentifyCode, 136);
    EXPECT_EQ(g_ChannelTypeName[0], "空");
    EXPECT_EQ(g_ChannelTypeName[1], "前左高频");
    EXPECT_EQ(g_ChannelTypeName[14], "后左中低频");
    EXPECT_EQ(g_ChannelTypeName[24], "超低");
    EXPECT_EQ(g_ChannelTypeName[26], "后自定义");
    EXPECT_EQ(g_ChannelTypeName[27], "");
    EXPECT_EQ(g_ChannelTypeName[30], "");
}

TEST(ImageLayout, BlocksSitAtTheirOffsets)
{
    PresetImage image{};
    EXPECT_EQ(OutputBlockOf(image, 0).data() - image.data(), 408);
    // Eight blocks of 298 bytes follow offset 408: 408 + 8 * 298 = 2792.
    EXPECT_EQ(OutputBlockOf(image, 7).data() + OUTPUT_BLOCK_SIZE - image.data(), 2792);
    // An output number outside 0..7 gives an empty view instead of a pointer beyond the image.
    EXPECT_TRUE(OutputBlockOf(image, 8).empty());
    EXPECT_TRUE(OutputBlockOf(image, -1).empty());
    EXPECT_EQ(MicBlockOf(image).data() - image.data(), 184);
    EXPECT_EQ(MusicBlockOf(image).data() - image.data(), 296);
    EXPECT_EQ(EffectBlockOf(image).data() - image.data(), 32);
    EffectPreset preset{};
    // A stored effect preset has 16 bytes ahead of its block, where a full image has 32.
    EXPECT_EQ(EffectBlockOf(preset).data() - preset.data(), 16);
    // Slots count from 1 because 0 is no stored preset; effect presets continue the numbering, so
    // slot 40 is entry 19.
    EXPECT_EQ(StoredPreset(0), nullptr);
    EXPECT_EQ(StoredPreset(1), &g_PresetImage[0]);
    EXPECT_EQ(StoredPreset(21), nullptr);
    EXPECT_EQ(StoredEffectPreset(20), nullptr);
    EXPECT_EQ(StoredEffectPreset(40), &g_EffectPreset[19]);
    // Item 36 covers bytes 288 to 295, the last of the device part. A mic block holds 112 / 8 = 14
    // items, so item 14 is the first one outside.
    EXPECT_EQ(ItemOf(OutputBlockOf(image, 0), 36).size(), 8u);
    EXPECT_TRUE(ItemOf(MicBlockOf(image), 14).empty());
}

TEST(ImageLayout, LittleEndianFields)
{
    std::uint8_t bytes[2] = {};
    SetU16(bytes, 0x1234);
    EXPECT_EQ(bytes[0], 0x34);
    EXPECT_EQ(bytes[1], 0x12);
    EXPECT_EQ(GetU16(bytes), 0x1234);
    SetS16(bytes, -2);
    EXPECT_EQ(GetU16(bytes), 0xFFFE);
    EXPECT_EQ(GetS16(bytes), -2);
}

}  // namespace
