// The HEX-line reader: what each record kind adds to the image and to the header, the
// model tag taken from the record at the header position, the header check and its
// notice, and lines it refuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/LinkGlobals.h"
#include "link/upgrade/HexLineReader.h"
#include "model/SharedDefine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// ":" count, address, type, data, then a checksum pair the reader does not read.
std::string Line(std::uint8_t type, int address, const Bytes& data)
{
    // Every byte becomes two upper-case digits, high half first, so a count of 2 is written "02"
    // and address 0x5000 as "50" then "00".
    static const char* kDigits = "0123456789ABCDEF";
    std::string line = ":";
    const auto pair = [&](int b) {
        line += kDigits[(b >> 4) & 15];
        line += kDigits[b & 15];
    };
    pair(int(data.size()));
    pair(address >> 8);
    pair(address & 0xFF);
    pair(type);
    for (const std::uint8_t b : data)
        pair(b);
    // The checksum pair is a plain "00". With no data the line is still 11 characters: the colon
    // and five pairs.
    pair(0);
    return line;
}

class HexLineReaderTest : public ::testing::Test {
protected:
    HexLineReaderTest()
    {
        ResetProgramState();
        // The callback holds a pointer to this fixture and appends to notices, so it must not be
        // called once the fixture is gone.
        SetNoticeFunction([this](const std::string& text) { notices.push_back(text); });
        reader.ResetHexParseState();
    }
    ~HexLineReaderTest() override { ResetProgramState(); }

    CHexLineReader reader;
    Bytes image;
    std::vector<std::string> notices;
};

TEST_F(HexLineReaderTest, RecordsFillTheImageAndTheHeader)
{
    ASSERT_TRUE(reader.ParseHexLine(Line(4, 0, {0x08, 0x00}), 0, image));
    EXPECT_EQ(image, (Bytes{0x08, 0x00})) << "mode 0 keeps an extended address's data";
    EXPECT_EQ(reader.Header()[0], 0x08);
    EXPECT_EQ(reader.Header()[4], 0x08) << "mode 0 keeps the first two data bytes";

    // The image is appended to, not replaced: the two bytes of the first record stay in front of
    // the address 50 00 and the data AA BB.
    ASSERT_TRUE(reader.ParseHexLine(Line(0, 0x5000, {0xAA, 0xBB}), 1, image));
    EXPECT_EQ(image, (Bytes{0x08, 0x00, 0x50, 0x00, 0xAA, 0xBB})) << "mode 1 puts the address first";
    EXPECT_EQ(reader.Header()[6], 0x50);
    EXPECT_EQ(reader.Header()[12], 0x50) << "a data record's address";
    EXPECT_EQ(reader.Record().count, 2);
    EXPECT_EQ(reader.Record().type, 0);

    // The image grows from 6 to 8 bytes: address 00 00 goes in and the data 01 02 stays out.
    ASSERT_TRUE(reader.ParseHexLine(Line(4, 0, {0x01, 0x02}), 1, image));
    EXPECT_EQ(image.size(), 8u) << "mode 1 adds only the address of an extended record";
}

TEST_F(HexLineReaderTest, RecordAtTheHeaderPositionGivesTheTag)
{
    reader.ParseHexLine(Line(4, 0, {0x08, 0x00}), 0, image);
    const std::string tag = "KRM-810-31EQ-V3.5";
    Bytes data(tag.begin(), tag.end());
    // One byte more than the 17 characters of the tag, so the test shows that the tag stops before
    // it.
    data.push_back(0x77);
    ASSERT_TRUE(reader.ParseHexLine(Line(0, 0x8000, data), 2, image));
    EXPECT_EQ(std::string(reader.Tag().begin(), reader.Tag().end()), tag);
    EXPECT_EQ(reader.Header()[2], 8);
    // The high byte of the record's address, 0x8000.
    EXPECT_EQ(reader.Header()[14], 0x80);
}

TEST_F(HexLineReaderTest, HeaderOfAnotherImageIsRefusedWithItsNotice)
{
    // A single data record at 0x1234 leaves a header the check does not accept, with no tag record
    // read before it.
    reader.ParseHexLine(Line(0, 0x1234, {1, 2, 3}), 0, image);
    EXPECT_EQ(reader.CheckHexHeader(), 0);
    g_bChinese = 1;
    // The second check gives the same result but a notice of its own, now in the other language.
    // The language is looked up at the call, not when the callback is set.
    EXPECT_EQ(reader.CheckHexHeader(), 0);
    g_bChinese = 0;
    EXPECT_EQ(notices, (std::vector<std::string>{"Hex File is error!", "Hex 文件错误!"}));
}

TEST_F(HexLineReaderTest, ShortOrGarbledLinesChangeNothing)
{
    // In order: no count at all, a count of 4 with one data byte, a valid 15-character line cut to
    // 11 so that one of its two data bytes is lost, and a line of full length whose first data
    // byte is not hex.
    for (const std::string& line : {std::string(":"), std::string(":0400000001"), Line(0, 0, {1, 2}).substr(0, 11),
                                    std::string(":02000000ZZ0000")}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(reader.ParseHexLine(line, 0, image));
    }
    EXPECT_TRUE(image.empty());
    // A value-initialised array is all zeros, which is what the reset left in the header.
    EXPECT_EQ(reader.Header(), (std::array<std::uint8_t, CHexLineReader::HEADER_SIZE>{}));
}

}  // namespace
