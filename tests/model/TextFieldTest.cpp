/*
 * Tests how text moves between strings and fixed-size byte fields, and how names, delays, numbers
 * and times are turned into text. The fixture resets the model around each test and collects its
 * notices in a vector, so a refused text can be checked by its return value, by the untouched
 * field and by the message. Guard bytes around the target field reveal writes outside it. The
 * tests without the fixture read globals directly, and the one that changes a global puts it back
 * itself.
 */
#include "model/DataDefine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// Records the notices the model raises instead of showing them.
class TextFieldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModelState();
        // The lambda holds this, so it is valid only as long as the fixture object, which the test
        // framework creates anew for each test.
        SetNoticeFunction([this](const std::string& text) { notices.push_back(text); });
    }
    void TearDown() override { ResetModelState(); }

    std::vector<std::string> notices;
};

// A field with guard bytes on both sides, to see that nothing beyond it is touched.
struct GuardedField {
    // The field starts at offset 2, so the largest size used here, 16, ends at byte 17 and still
    // leaves two guard bytes behind it.
    std::array<std::uint8_t, 20> bytes;
    GuardedField() { bytes.fill(0xEE); }
    std::uint8_t* field() { return bytes.data() + 2; }
    // Returns the raw bytes, zeros included, so that comparisons also cover the terminator and the
    // fill after it.
    std::string text(int size) const { return std::string(bytes.begin() + 2, bytes.begin() + 2 + size); }
};

TEST_F(TextFieldTest, CStringToFieldCutsAndTerminates)
{
    struct Case {
        int size;
        std::string text;
        std::string stored;
    };
    // The stored strings are built with an explicit length, since a plain literal would end at its
    // first zero. A field of 8 keeps 7 characters and a terminator, and a field of 1 has room for
    // the terminator alone.
    const Case cases[] = {
        {8, "0123456789", std::string("0123456\0", 8)},
        {8, "abc", std::string("abc\0\0\0\0\0", 8)},
        {8, "", std::string(8, '\0')},
        {16, "Fifteen chars!!X", std::string("Fifteen chars!!\0", 16)},
        {1, "x", std::string(1, '\0')},
        // A cut never leaves half a character: 4 bytes of room, "前左" needs 6.
        {5, "前左", std::string("前\0\0", 5)},
    };
    for (const Case& c : cases) {
        GuardedField f;
        CStringToField(f.field(), c.size, c.text);
        EXPECT_EQ(f.text(c.size), c.stored) << c.text << " into " << c.size;
        EXPECT_EQ(f.bytes[1], 0xEE);
        // The first byte after the field: index 10 for a size of 8.
        EXPECT_EQ(f.bytes[std::size_t(2 + c.size)], 0xEE) << c.text << " into " << c.size;
    }
    EXPECT_TRUE(notices.empty());
}

TEST_F(TextFieldTest, CheckedCopyRefusesTextThatDoesNotFit)
{
    GuardedField f;
    // Seven characters and the terminator fill the 8 bytes exactly; the eighth character in the
    // next call leaves no room for the terminator.
    EXPECT_EQ(CStringToFieldChecked(f.field(), "1234567", 8), 1);
    EXPECT_EQ(f.text(8), std::string("1234567\0", 8));
    EXPECT_TRUE(notices.empty());

    EXPECT_EQ(CStringToFieldChecked(f.field(), "abcdefgh", 8), 0);
    EXPECT_EQ(f.text(8), std::string("1234567\0", 8)) << "a refused text leaves the field as it was";
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "char Len error!");

    g_bChineseMsg = 1;
    CStringToFieldChecked(f.field(), "abcdefghij", 8);
    // Notices add up within a test, so the second refusal is found at index 1.
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[1], "字符长度错误!");
}

TEST_F(TextFieldTest, PaddedCopy)
{
    GuardedField f;
    EXPECT_EQ(CStringToFieldPadded(f.field(), 8, "ab", 1), 1);
    EXPECT_EQ(f.text(8), "ab      ");
    // A padded field needs no terminator: eight characters fit into eight bytes, and the ninth is
    // what gets refused.
    EXPECT_EQ(CStringToFieldPadded(f.field(), 8, "12345678", 0), 1);
    EXPECT_EQ(f.text(8), "12345678");
    EXPECT_EQ(CStringToFieldPadded(f.field(), 8, "123456789", 0), 0);
    EXPECT_EQ(f.text(8), "12345678");
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(f.bytes[10], 0xEE);
}

TEST_F(TextFieldTest, FieldToCStringReadsTrimmedText)
{
    struct Case {
        std::string bytes;
        std::string normal;  // first size - 1 bytes
        std::string full;    // all bytes
    };
    // Reading stops at the first zero and trims spaces and tabs at both ends, while the blank
    // inside "Mix A" stays. Without a terminator the two readers differ: FieldToCString leaves out
    // the last byte, FieldToCStringFull takes it.
    const Case cases[] = {
        {std::string("  Club \0xx", 10), "Club", "Club"},
        {"ABCDEFGH", "ABCDEFG", "ABCDEFGH"},  // no terminator
        {std::string(15, ' ') + '\0', "", ""},
        {std::string(8, '\0'), "", ""},
        {"\tMix A  ", "Mix A", "Mix A"},
    };
    for (const Case& c : cases) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(c.bytes.data());
        const int size = int(c.bytes.size());
        EXPECT_EQ(FieldToCString(p, size), c.normal);
        EXPECT_EQ(FieldToCStringFull(p, size), c.full);
    }
    // A null pointer and a size of zero both read as empty text.
    EXPECT_EQ(FieldToCString(nullptr, 8), "");
    EXPECT_EQ(FieldToCString(reinterpret_cast<const std::uint8_t*>("x"), 0), "");
}

TEST_F(TextFieldTest, DuplicatePresetNames)
{
    // Has to come before the names are written, because InitData blanks the names of the stored
    // presets.
    InitData();
    CStringToField(g_PresetImage[1].data(), NAME_FIELD_SIZE, "Rock");
    CStringToField(g_PresetImage[6].data(), NAME_FIELD_SIZE, "Jazz");  // preset 7: not one of the six
    CStringToField(g_EffectPreset[4].data(), NAME_FIELD_SIZE, "Hall");
    // Sixteen bytes are compared, so the literals carry their zeros up to the full field, just as
    // CStringToField fills it.
    const auto* rock = reinterpret_cast<const std::uint8_t*>("Rock\0\0\0\0\0\0\0\0\0\0\0\0");
    const auto* jazz = reinterpret_cast<const std::uint8_t*>("Jazz\0\0\0\0\0\0\0\0\0\0\0\0");
    const auto* hall = reinterpret_cast<const std::uint8_t*>("Hall\0\0\0\0\0\0\0\0\0\0\0\0");
    const auto* lower = reinterpret_cast<const std::uint8_t*>("rock\0\0\0\0\0\0\0\0\0\0\0\0");

    // The first argument is the zero-based entry to leave out, and the third selects the list: 1
    // for presets, 0 for effect presets. "Rock" sits in entry 1, so asking for entry 0 finds it
    // and asking for entry 1 does not.
    EXPECT_TRUE(IsDuplicatePresetName(0, rock, 1, 16));
    EXPECT_FALSE(IsDuplicatePresetName(1, rock, 1, 16)) << "its own name is no duplicate";
    EXPECT_FALSE(IsDuplicatePresetName(0, jazz, 1, 16));
    EXPECT_FALSE(IsDuplicatePresetName(0, lower, 1, 16)) << "bytes compared exactly";
    EXPECT_TRUE(IsDuplicatePresetName(0, hall, 0, 16));
    EXPECT_FALSE(IsDuplicatePresetName(4, hall, 0, 16));
    EXPECT_FALSE(IsDuplicatePresetName(0, rock, 0, 16));
    EXPECT_FALSE(IsDuplicatePresetName(0, nullptr, 1, 16));
}

TEST(Texts, BlankDelayAndNumberTexts)
{
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText("   "));
    EXPECT_FALSE(IsBlankText(" a "));

    // Up to code 476 the text is the code times 0.021 with three decimals: 100 gives 2.100 and 476
    // gives 9.996.
    EXPECT_EQ(DelayCodeText(100), "2.100");
    EXPECT_EQ(DelayCodeText(476), "9.996");
    EXPECT_EQ(DelayCodeText(477), "11.0");
    EXPECT_EQ(DelayCodeText(0), "0.000");

    // Base 16 is filled up to four digits but not cut to them, as 12345 shows; the other bases get
    // no fill. Base 1 has no digits to write with and gives empty text.
    EXPECT_EQ(NumberText(10, 16), "000A");
    EXPECT_EQ(NumberText(4660, 16), "1234");
    EXPECT_EQ(NumberText(0x12345, 16), "12345");
    EXPECT_EQ(NumberText(10, 10), "10");
    EXPECT_EQ(NumberText(-7, 10), "-7");
    EXPECT_EQ(NumberText(5, 2), "101");
    EXPECT_EQ(NumberText(5, 1), "");
}

TEST(Texts, ElapsedTimeInSeconds)
{
    // No fixture resets this global, so it is saved here and restored at the end. The checks are
    // EXPECT rather than ASSERT, so a failure still reaches the restoring line.
    const std::int64_t saved = g_liPerfFreq;
    g_liPerfFreq = 3000000;
    EXPECT_EQ(ElapsedTimeText(3000000), "延时(秒)=1.000000 ");
    EXPECT_EQ(ElapsedTimeText(1500000), "延时(秒)=0.500000 ");
    // A frequency of zero must give zero seconds instead of a division by zero.
    g_liPerfFreq = 0;
    EXPECT_EQ(ElapsedTimeText(5), "延时(秒)=0.000000 ");
    g_liPerfFreq = saved;
}

TEST(Globals, StartValuesAndCurveColours)
{
    EXPECT_EQ(g_nDeviceId, 1);
    EXPECT_EQ(g_strTitle, "KRM-910");
    EXPECT_EQ(g_strModel, "KRM910");
    EXPECT_EQ(g_CurveArgb[CURVE_EFFECT], 0xDCFF0000u);
    EXPECT_EQ(g_CurveArgb[CURVE_MUSIC], 0xFF3679EDu);
    EXPECT_EQ(g_CurveArgb[CURVE_OUTPUT0 + 7], 0xFF2DF4EBu);
}

}  // namespace
