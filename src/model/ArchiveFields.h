// The archived form of the records' fields, as the framework's archives write them:
// bytes, 16-bit words and 32-bit integers little-endian, and texts behind a length
// prefix (one byte below 0xFF; else 0xFF and a 16-bit length below 0xFFFF; else 0xFFFF
// and a 32-bit length). A record writes its fields into a CFieldWriter and hands the bytes
// to the archive in one piece; it reads them back one by one through a CFieldReader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Archive.h"

class CFieldWriter {
public:
    void Byte(const std::uint8_t& value) { m_Bytes.push_back(value); }
    void Word(const std::uint16_t& value);
    void Long(const std::int32_t& value);
    void Text(const std::string& text);
    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }

private:
    std::vector<std::uint8_t> m_Bytes;
};

class CFieldReader {
public:
    // A text longer than this is no record's: the archive counts as failed.
    static constexpr std::uint32_t MAX_TEXT = 4096;

    explicit CFieldReader(CArchive& ar) : m_Archive(ar) {}
    // Each false once the archive has ended or failed; the value is then unchanged.
    bool Byte(std::uint8_t& value);
    bool Word(std::uint16_t& value);
    bool Long(std::int32_t& value);
    bool Text(std::string& text);
    bool Ok() const { return m_bOk; }

private:
    bool Bytes(std::uint8_t* data, std::size_t size);

    CArchive& m_Archive;
    bool m_bOk = true;
};
