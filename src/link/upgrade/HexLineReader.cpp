/*
 * Decodes HEX text one record line at a time into a caller's image, with chosen address and data
 * bytes collected in a 16-byte header. ParseHexLine decodes into a local record, stores it,
 * applies it by mode and record type, then lets TakeHeaderAndTag test the header gathered so far.
 * Header and tag build up across lines, so ResetHexParseState comes before the first line of a
 * file and CheckHexHeader after the last.
 */
#include "link/upgrade/HexLineReader.h"

#include <algorithm>
#include <cstring>

#include "model/SharedDefine.h"

namespace {

constexpr int RECORD_DATA = 0;
constexpr int RECORD_EXTENDED_ADDRESS = 4;
constexpr std::uint8_t HEADER_MARK[4] = {8, 0, 0x80, 0};        // header bytes 0, 1, 12, 13
constexpr std::uint8_t IMAGE_ID[4] = {0x08, 0x00, 0x50, 0x00};  // header bytes 8..11
constexpr const char* MODEL_TAG = "KRM-810-31EQ-V3.5";
constexpr std::size_t TAG_COMPARED = 15;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The byte of the hex pair at text position at; false when there is none.
bool PairAt(const std::string& line, std::size_t at, std::uint8_t& byte)
{
    // Adding to at, rather than subtracting from the size, keeps an empty line from wrapping the
    // unsigned arithmetic.
    if (at + 1 >= line.size())
        return false;
    const int high = HexDigit(line[at]);
    const int low = HexDigit(line[at + 1]);
    if (high < 0 || low < 0)
        return false;
    byte = std::uint8_t(high * 16 + low);
    return true;
}

}  // namespace

void CHexLineReader::ResetHexParseState()
{
    m_Record = HexRecord{};
    m_Header.fill(0);
    m_Tag.fill(0);
}

bool CHexLineReader::Decode(const std::string& line, HexRecord& record)
{
    // After the start character: count, address high, address low, type, then the data.
    if (!PairAt(line, 1, record.count) || !PairAt(line, 3, record.addressHigh) || !PairAt(line, 5, record.addressLow) ||
        !PairAt(line, 7, record.type))
        return false;
    record.data.assign(record.count, 0);
    // Two characters per byte, starting after the four leading pairs: a count of 2 reads the pairs
    // at positions 9 and 11.
    for (std::size_t i = 0; i < record.count; ++i)
        if (!PairAt(line, 9 + 2 * i, record.data[i]))
            return false;
    return true;
}

bool CHexLineReader::ParseHexLine(const std::string& line, int mode, std::vector<std::uint8_t>& image)
{
    HexRecord record;
    if (!Decode(line, record))
        return false;
    // Stored only after the whole line has decoded, so a bad line leaves the last record, header
    // and image as they were.
    m_Record = record;
    const std::vector<std::uint8_t>& data = m_Record.data;
    if (mode == 0 && data.size() >= 2) {
        m_Header[4] = data[0];
        m_Header[5] = data[1];
    } else if (mode == 1) {
        image.push_back(m_Record.addressHigh);
        image.push_back(m_Record.addressLow);
        m_Header[6] = m_Record.addressHigh;
        m_Header[7] = m_Record.addressLow;
    }
    if (m_Record.type == RECORD_DATA) {
        image.insert(image.end(), data.begin(), data.end());
        m_Header[12] = m_Record.addressHigh;
        m_Header[13] = m_Record.addressLow;
    } else if (m_Record.type == RECORD_EXTENDED_ADDRESS) {
        if (mode == 0)
            image.insert(image.end(), data.begin(), data.end());
        // Capped at 16 because a record may hold up to 255 bytes, far more than the header has
        // room for.
        std::copy_n(data.begin(), std::min(data.size(), HEADER_SIZE), m_Header.begin());
    }
    TakeHeaderAndTag();
    return true;
}

// The record at the image's header position carries the model tag.
void CHexLineReader::TakeHeaderAndTag()
{
    if (m_Header[0] != HEADER_MARK[0] || m_Header[1] != HEADER_MARK[1] || m_Header[12] != HEADER_MARK[2] ||
        m_Header[13] != HEADER_MARK[3])
        return;
    m_Header[2] = 8;
    m_Header[3] = 0;
    m_Header[14] = 0x80;
    m_Header[15] = 0;
    // Bytes 8 to 11, which CheckHexHeader compares, are a copy of bytes 4 to 7: data bytes from
    // mode 0 and the address from mode 1.
    std::copy_n(m_Header.begin() + 4, 4, m_Header.begin() + 8);
    m_Tag.fill(0);
    std::copy_n(m_Record.data.begin(), std::min(m_Record.data.size(), TAG_SIZE), m_Tag.begin());
}

int CHexLineReader::CheckHexHeader()
{
    const bool imageMatches = std::equal(std::begin(IMAGE_ID), std::end(IMAGE_ID), m_Header.begin() + 8);
    // Only the first 15 of the 17 tag characters count, so the tag must begin "KRM-810-31EQ-V3"
    // and its ending ".5" may differ.
    const bool tagMatches = std::memcmp(m_Tag.data(), MODEL_TAG, TAG_COMPARED) == 0;
    if (imageMatches && tagMatches)
        return 1;
    ShowNotice(LangText("Hex 文件错误!", "Hex File is error!"));
    return 0;
}
