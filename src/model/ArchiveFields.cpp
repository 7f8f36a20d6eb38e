/*
 * Turns record fields into little-endian bytes and back. The writer only gathers bytes in memory
 * and cannot report a failure; the reader pulls each field from the archive and stays failed after
 * the first error, so a caller may read many fields and test Ok() once at the end.
 */
#include "model/ArchiveFields.h"

#include <span>

namespace {

constexpr std::uint8_t SHORT_TEXT_MARK = 0xFF;
constexpr std::uint16_t MEDIUM_TEXT_MARK = 0xFFFF;

}  // namespace

void CFieldWriter::Word(const std::uint16_t& value)
{
    m_Bytes.push_back(std::uint8_t(value));
    m_Bytes.push_back(std::uint8_t(value >> 8));
}

void CFieldWriter::Long(const std::int32_t& value)
{
    const auto v = std::uint32_t(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_Bytes.push_back(std::uint8_t(v >> shift));
}

// The prefix grows with the byte count: 254 bytes give FE, 300 bytes give FF 2C 01, and 65535
// bytes give FF FF FF followed by the four-byte length FF FF 00 00.
void CFieldWriter::Text(const std::string& text)
{
    if (text.size() < SHORT_TEXT_MARK) {
        Byte(std::uint8_t(text.size()));
    } else if (text.size() < MEDIUM_TEXT_MARK) {
        Byte(SHORT_TEXT_MARK);
        Word(std::uint16_t(text.size()));
    } else {
        Byte(SHORT_TEXT_MARK);
        Word(MEDIUM_TEXT_MARK);
        Long(std::int32_t(text.size()));
    }
    m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
}

// Once a read has failed the archive is not touched again, so later fields cannot be filled from
// the wrong position.
bool CFieldReader::Bytes(std::uint8_t* data, std::size_t size)
{
    if (m_bOk && !m_Archive.Read(std::span<std::uint8_t>(data, size)))
        m_bOk = false;
    return m_bOk;
}

bool CFieldReader::Byte(std::uint8_t& value)
{
    std::uint8_t b = 0;
    if (!Bytes(&b, 1))
        return false;
    value = b;
    return true;
}

bool CFieldReader::Word(std::uint16_t& value)
{
    std::uint8_t b[2] = {};
    if (!Bytes(b, 2))
        return false;
    value = std::uint16_t(b[0] | b[1] << 8);
    return true;
}

bool CFieldReader::Long(std::int32_t& value)
{
    std::uint8_t b[4] = {};
    if (!Bytes(b, 4))
        return false;
    // Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more does not
    // shift into a sign bit.
    value = std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                         std::uint32_t(b[3]) << 24);
    return true;
}

bool CFieldReader::Text(std::string& text)
{
    std::uint8_t shortLength = 0;
    if (!Byte(shortLength))
        return false;
    std::uint32_t length = shortLength;
    if (shortLength == SHORT_TEXT_MARK) {
        std::uint16_t medium = 0;
        if (!Word(medium))
            return false;
        length = medium;
        if (medium == MEDIUM_TEXT_MARK) {
            std::int32_t longLength = 0;
            if (!Long(longLength))
                return false;
            length = std::uint32_t(longLength);
        }
    }
    // Tested before the string is allocated, so a damaged prefix cannot ask for gigabytes. A
    // negative 32-bit length has become a huge unsigned one by now and is refused here too.
    if (length > MAX_TEXT) {
        m_bOk = false;
        return false;
    }
    std::string read(length, '\0');
    if (!Bytes(reinterpret_cast<std::uint8_t*>(read.data()), read.size()))
        return false;
    text = std::move(read);
    return true;
}
