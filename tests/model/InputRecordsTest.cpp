// The microphone and music inputs and the effect unit: defaults, packing at their image
// offsets, unpacking a known block, frames and texts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/EqTestSupport.h"
#include "support/ModelTestSupport.h"

namespace {

// An InputBlock with known values in every field the records read.
std::array<std::uint8_t, INPUT_BLOCK_SIZE> KnownInputBlock()
{
    // The empty braces zero the whole block, so any byte not set below, including the spare ranges
    // and the tail of the name field, reads as 0.
    std::array<std::uint8_t, INPUT_BLOCK_SIZE> b{};
    for (int i = 0; i < INPUT_BAND_COUNT; ++i) {
        std::uint8_t* item = &b[std::size_t(ITEM_SIZE * i)];
        SetU16(item + BAND_FREQ, std::uint16_t(g_MicBandFreq[std::size_t(i)]));
        // Stored band gains carry an offset of 400 over the position the record reports. Band 4
        // gets 600 + 40 = 640 here, and the microphone test expects a gain position of 240 from
        // it.
        SetU16(item + BAND_GAIN, std::uint16_t(600 + 10 * i));
        SetU16(item + BAND_Q, std::uint16_t(10 + i));
    }
    // Only bands 0 and 8 get a non-zero type. The 2 in band 8 is the value that must load as
    // FILTER_HIGH_SHELF.
    b[0 * ITEM_SIZE + BAND_TYPE] = 1;
    b[8 * ITEM_SIZE + BAND_TYPE] = 2;
    b[IN_LEVEL] = 3;
    b[IN_POLARITY] = 1;
    b[IN_FLAG] = 0;
    b[IN_ON] = 1;
    SetU16(&b[IN_DELAY], 150);
    SetU16(&b[IN_GAIN], 72);
    SetU16(&b[IN_HPF_FREQ], 90);
    b[IN_HPF_FAMILY] = 0;
    b[IN_HPF_SLOPE] = 1;
    SetU16(&b[IN_LPF_FREQ], 15000);
    b[IN_LPF_FAMILY] = 1;
    b[IN_LPF_SLOPE] = 0;
    b[IN_THRESHOLD] = 120;
    SetU16(&b[IN_LIMIT_THRESHOLD], 410);
    b[IN_LIMIT_ATTACK] = 7;
    b[IN_LIMIT_RELEASE] = 4;
    const char name[] = "Vocal";
    // Five letters are copied without a terminator; the zeros already in the field end the name.
    std::copy(name, name + 5, &b[IN_NAME]);
    return b;
}

// ---- microphone --------------------------------------------------------------------------------

TEST_F(KtvModelTest, MicrophoneDefaultsPackIntoTheMicrophoneBlock)
{
    CKTV_Data fresh;
    CMIC_InData& mic = *fresh.GetMicIn(0);
    EXPECT_EQ(mic.GetName(), "Mic 1");
    EXPECT_EQ(mic.FormatGain(), "-40dB");
    EXPECT_EQ(mic.FormatThreshold(), "-80.0dBu");
    EXPECT_EQ(mic.FormatLimitThreshold(), "20.0");
    EXPECT_EQ(mic.GetNodeCount(), 11);

    mic.WriteToImage();
    const auto block = MicBlockOf(g_CurImage);
    // This slice compares eight consecutive raw bytes starting at IN_LEVEL, so it catches a field
    // packed at a wrong offset as well as a wrong default.
    const std::vector<int> partA(block.begin() + IN_LEVEL, block.begin() + IN_LEVEL + 8);
    EXPECT_EQ(partA, (std::vector<int>{0, 0, 1, 1, 0, 0, 40, 0}));
    EXPECT_EQ(FieldToCString(&block[IN_NAME], 8), "Mic 1");
}

TEST_F(KtvModelTest, MicrophoneUnpacksAKnownBlockAndPacksItBack)
{
    const auto block = KnownInputBlock();
    CMIC_InData& mic = *model->GetMicIn(0);
    // The block is handed over directly rather than through g_CurImage, so the comparison after
    // WriteToImage can only succeed if the record itself kept the values.
    mic.LoadFromBlock(block);
    EXPECT_EQ(mic.GetName(), "Vocal");
    EXPECT_EQ(mic.GetLevel(), 3);
    EXPECT_EQ(mic.GetPolarity(), 1);
    EXPECT_EQ(mic.GetAuxFlag(), 0);
    EXPECT_EQ(mic.GetDelay(), 150);
    EXPECT_EQ(mic.FormatDelay(), "60.0ms");
    EXPECT_EQ(mic.GetGain(), 72);
    // Raw threshold 120 is the 0 dBu point of the scale.
    EXPECT_EQ(mic.FormatThreshold(), "0.0dBu");
    EXPECT_EQ(mic.GetLimitAttack(), 7);
    EXPECT_EQ(mic.GetLimitRelease(), 4);
    EXPECT_EQ(mic.GetHpf()->GetFreq(), 90);
    EXPECT_EQ(mic.GetLpf()->GetFamily(), 1);
    EXPECT_EQ(mic.GetBand(8)->GetType(), FILTER_HIGH_SHELF);
    // Band 4 was stored as 640, and 640 - 400 = 240.
    EXPECT_EQ(mic.GetBand(4)->GetGainPos(), 240);

    mic.WriteToImage();
    const auto written = MicBlockOf(g_CurImage);
    for (int i = 0; i < INPUT_BLOCK_SIZE; ++i)
        if ((i < 89 || i > 95) && (i < 100 || i > 103)) {  // spare ranges are never written
            // Bytes 89 to 95 and 100 to 103 are left out, because packing does not touch them and
            // they hold whatever the image had before. Every other byte must survive the round
            // trip, including the zeros that pad "Vocal".
            EXPECT_EQ(written[std::size_t(i)], block[std::size_t(i)]) << "byte " << i;
        }
}

TEST_F(KtvModelTest, MicrophoneMuteWritesZeroGainUntilUnmuted)
{
    CMIC_InData& mic = *model->GetMicIn(0);
    mic.SetGain(0);
    EXPECT_EQ(mic.GetGain(), 0);
    const auto request = mic.WritePartA(PACK_AND_SEND);
    // WritePartA may return an empty result, so this has to stop the test before the request is
    // dereferenced.
    ASSERT_TRUE(request);
    EXPECT_EQ(*request, FrameRequest::Item(TYPE_MIC, MIC_CHANNEL, IN_ITEM_PART_A));
    EXPECT_EQ(GetU16(&MicBlockOf(g_CurImage)[IN_GAIN]), 0);
    mic.SetGain(40);
    EXPECT_FALSE(mic.IsMuted());
    // PACK_ONLY updates the image but yields no request, in contrast to PACK_AND_SEND above.
    EXPECT_FALSE(mic.WritePartA(PACK_ONLY));
}

TEST_F(KtvModelTest, MicrophoneNameKeepsEightBytesButPacksSeven)
{
    CMIC_InData& mic = *model->GetMicIn(0);
    // Ten letters go in. The record keeps the first eight, "Micropho", and packing cuts one more
    // to leave room for a closing zero in the eight-byte field.
    mic.SetName("Microphone");
    EXPECT_EQ(mic.GetName(), "Micropho");
    const auto request = mic.WriteName(PACK_AND_SEND);
    EXPECT_EQ(request->item, IN_ITEM_NAME);
    const auto field = MicBlockOf(g_CurImage).subspan(IN_NAME, 8);
    EXPECT_EQ(std::string(field.begin(), field.begin() + 7), "Microph");
    EXPECT_EQ(field[7], 0);
    // A percent sign must come back as plain text, so the name must not be treated as a format
    // string on its way into the record.
    mic.SetName("50%");
    EXPECT_EQ(mic.GetName(), "50%");
}

// ---- music -------------------------------------------------------------------------------------

TEST_F(KtvModelTest, MusicPacksAtItsOffsetAndLeavesLevelAndFlagBytes)
{
    CKTV_Data fresh;
    CMusic_InData& music = *fresh.GetMusicIn(0);
    EXPECT_EQ(music.FormatGain(), "-20dB");
    // This is a view into g_CurImage, not a copy. The marker bytes written through it land in the
    // image, and the checks after WriteToImage read the packed result through the same view.
    auto block = MusicBlockOf(g_CurImage);
    block[IN_LEVEL] = 0x5A;
    block[IN_FLAG] = 0xA5;
    // The snapshot must be taken before packing, since it is the reference for every byte outside
    // the music block.
    const PresetImage before = g_CurImage;

    music.WriteToImage();
    EXPECT_EQ(block[IN_ON], 0);
    EXPECT_EQ(block[IN_POLARITY], 0);
    // Raw 60 is the same default that FormatGain shows as -20dB, so the raw value is 80 above the
    // decibel figure.
    EXPECT_EQ(GetU16(&block[IN_GAIN]), 60);
    // The two markers differ from any zero default, so a pack that wrote these bytes would be
    // noticed.
    EXPECT_EQ(block[IN_LEVEL], 0x5A);
    EXPECT_EQ(block[IN_FLAG], 0xA5);
    // Nothing outside the music block changes.
    for (int i = 0; i < PRESET_IMAGE_SIZE; ++i)
        if (i < IMG_MUSIC || i >= IMG_MUSIC + INPUT_BLOCK_SIZE) {
            ASSERT_EQ(g_CurImage[std::size_t(i)], before[std::size_t(i)]) << "byte " << i;
        }
    EXPECT_EQ(FieldToCString(&g_CurImage[IMG_MUSIC + IN_NAME], 8), "Music 1");
}

TEST_F(KtvModelTest, MusicUnpacksAKnownBlock)
{
    auto block = KnownInputBlock();
    CMusic_InData& music = *model->GetMusicIn(0);
    music.LoadFromBlock(block);
    EXPECT_EQ(music.GetName(), "Vocal");
    EXPECT_EQ(music.GetOn(), 1);
    EXPECT_EQ(music.GetPolarity(), 1);
    EXPECT_EQ(music.GetGain(), 72);
    EXPECT_EQ(music.GetDelay(), 150);
    EXPECT_EQ(music.GetThreshold(), 120);
    EXPECT_EQ(music.GetLimitThreshold(), 410);
    EXPECT_EQ(music.GetLimitAttack(), 7);
    EXPECT_EQ(music.GetLimitRelease(), 4);
    EXPECT_EQ(music.GetLpf()->GetFreq(), 15000);
    EXPECT_EQ(music.GetHpf()->GetSlope(), 1);

    // A field of eight spaces must load as an empty name, not as a blank-looking string. Loading
    // it over "Vocal" also shows that the old name is replaced.
    std::fill_n(&block[IN_NAME], 8, ' ');
    music.LoadFromBlock(block);
    EXPECT_EQ(music.GetName(), "");
}

TEST_F(KtvModelTest, MusicPartAFrameNamesChannelTwo)
{
    const auto request = model->GetMusicIn(0)->WritePartA(PACK_AND_SEND);
    ASSERT_TRUE(request);
    EXPECT_EQ(*request, FrameRequest::Item(TYPE_MUSIC, MUSIC_CHANNEL, IN_ITEM_PART_A));
}

TEST_F(KtvModelTest, MusicAllBypassLeavesTheCrossovers)
{
    CMusic_InData& music = *model->GetMusicIn(0);
    music.GetEq()->GetAt(3)->SetGainPos(300);
    // The crossover states are recorded first so the test can compare against them without
    // assuming which state a new model starts in.
    const int hpfBefore = music.GetHpf()->IsBypassed();
    const int lpfBefore = music.GetLpf()->IsBypassed();
    music.SetAllBypass(1);
    EXPECT_TRUE(music.GetBand(3)->IsBypassed());
    EXPECT_EQ(music.GetHpf()->IsBypassed(), hpfBefore);
    EXPECT_EQ(music.GetLpf()->IsBypassed(), lpfBefore);
    EXPECT_EQ(music.UpdateAllBypassed(), 1);
}

// ---- effect ------------------------------------------------------------------------------------

TEST_F(KtvModelTest, EffectDefaultsPackIntoTheLiveEffectBlock)
{
    CKTV_Data fresh;
    CEffect_Data& effect = *fresh.GetEffect();
    EXPECT_EQ(effect.FormatBalance(), "R_80%");
    EXPECT_EQ(effect.FormatDelay(), "168ms");
    EXPECT_EQ(effect.FormatTime(), "1.8s");
    EXPECT_EQ(effect.FormatPreDelay(), "0ms");
    EXPECT_EQ(effect.GetNodeCount(), 5);

    effect.SaveToImage();
    const auto block = EffectBlockOf(g_CurImage);
    const std::vector<int> paramsA(block.begin() + 128, block.begin() + 135);
    EXPECT_EQ(paramsA, (std::vector<int>{20, 84, 50, 68, 0, 0, 0}));
    // Byte 135 lies between the two slices and is not checked.
    const std::vector<int> paramsB(block.begin() + 136, block.begin() + 144);
    EXPECT_EQ(paramsB, (std::vector<int>{18, 50, 0, 40, 50, 0, 0, 0}));
    const std::vector<int> name(block.begin() + FX_NAME, block.end());
    EXPECT_EQ(name, (std::vector<int>{'E', 'f', 'f', 'e', 'c', 't', 0, 0}));
}

TEST_F(KtvModelTest, EffectLoadsFromAnEffectPresetAndCutsItsName)
{
    auto block = EffectBlockOf(g_EffectPreset[3]);
    const char name[] = "Cathedra";
    // All eight bytes are filled with no terminator, so loading has to limit the length itself. It
    // keeps seven letters, "Cathedr".
    std::copy(name, name + 8, &block[FX_NAME]);
    // 100 is the centre of the balance scale, so 101 is one step to the left and shows as "L_1%".
    block[128] = 101;
    block[136] = 25;
    block[143] = 12;
    SetU16(&block[FX_HPF_FREQ], 150);
    SetU16(&block[FX_LPF_FREQ], 9000);
    SetU16(&block[ITEM_SIZE * 1 + BAND_FREQ], 1000);
    SetU16(&block[ITEM_SIZE * 1 + BAND_GAIN], 700);

    CEffect_Data& effect = *model->GetEffect();
    // The load reads the preset through a read-only view, and the returned 3 matches the index of
    // the preset it was given.
    EXPECT_EQ(effect.LoadFromImage(EffectBlockOf(std::as_const(g_EffectPreset[3]))), 3);
    EXPECT_EQ(effect.GetName(), "Cathedr");
    EXPECT_EQ(effect.FormatBalance(), "L_1%");
    EXPECT_EQ(effect.FormatTime(), "2.5s");
    EXPECT_EQ(effect.FormatPreDelay(), "12ms");
    EXPECT_EQ(effect.GetHpf()->GetFreq(), 150);
    EXPECT_EQ(effect.GetLpf()->GetFreq(), 9000);
    // The stored 700 less the offset of 400 gives 300.
    EXPECT_EQ(effect.GetBand(1)->GetGainPos(), 300);
}

TEST_F(KtvModelTest, EffectItemFramesNameTheItemTheirBytesAreIn)
{
    CEffect_Data& effect = *model->GetEffect();
    effect.SetParamA3(77);
    const FrameRequest request = effect.WriteParamsA();
    EXPECT_EQ(request.type, TYPE_EFFECT);
    EXPECT_EQ(request.channel, 0);
    // The parameter sits at byte 130 of the effect block, while a frame carries only its own item.
    // Items are eight bytes long, so the item's start is subtracted: item 16 starts at 128, which
    // puts the value at index 2.
    EXPECT_EQ(RequestBytes(request)[130 - 8 * request.item], 77);
    effect.SetName("Hall");
    EXPECT_EQ(RequestBytes(effect.WriteName())[0], 'H');
}

struct BalanceCase {
    std::string name;
    int value;
    std::string text;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failure messages
// instead of a dump of the struct.
void PrintTo(const BalanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class EffectBalanceTest : public KtvModelTest, public ::testing::WithParamInterface<BalanceCase> {};

TEST_P(EffectBalanceTest, Text)
{
    model->GetEffect()->SetBalance(GetParam().value);
    EXPECT_EQ(model->GetEffect()->FormatBalance(), GetParam().text);
}

// Below 100 the text is "R_" with 100 - value, so 99 gives 1%. Above 100 it is "L_" with value -
// 100, so 195 gives 95%. Exactly 100 is "OFF", and 196 lies past the accepted range and gives an
// empty text.
INSTANTIATE_TEST_SUITE_P(Values, EffectBalanceTest,
                         ::testing::Values(BalanceCase{"FullRight", 0, "R_100%"},
                                           BalanceCase{"NearCentreRight", 99, "R_1%"},
                                           BalanceCase{"Centre", 100, "OFF"},
                                           BalanceCase{"NearCentreLeft", 101, "L_1%"},
                                           BalanceCase{"FullLeft", 195, "L_95%"}, BalanceCase{"Beyond", 196, ""}),
                         CaseName());

}  // namespace
