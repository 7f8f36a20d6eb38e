#pragma once
// An Intel-HEX reading of a processor image, one record line at a time: the data of each
// record is appended to the image, and the records that carry the image's header and
// model tag are kept aside so that CheckHexHeader can tell whether the file is meant for
// this processor. Nothing in the program reads HEX files yet; the reader stands ready.
//
// User-interface thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CHexLineReader {
public:
    static constexpr std::size_t HEADER_SIZE = 16;
    static constexpr std::size_t TAG_SIZE = 17;
    static constexpr std::size_t MAX_RECORD_DATA = 255;

    // One decoded record: byte count, address high and low, record type, data.
    struct HexRecord {
        std::uint8_t count = 0;
        std::uint8_t addressHigh = 0;
        std::uint8_t addressLow = 0;
        std::uint8_t type = 0;
        std::vector<std::uint8_t> data;
    };

    // Forgets the header, the tag and the last record, before a file is read.
    void ResetHexParseState();
    // Decodes one record line (":" then hex pairs; the checksum pair is not read) and
    // applies it to image in mode 0 or 1. false, with nothing changed, when the line is
    // shorter than its byte count says or holds a character that is no hex digit.
    bool ParseHexLine(const std::string& line, int mode, std::vector<std::uint8_t>& image);
    // 1 when the header and the tag name this processor; otherwise the notice "Hex 文件错误!"
    // / "Hex File is error!" (by g_bChinese) and 0.
    int CheckHexHeader();

    const std::array<std::uint8_t, HEADER_SIZE>& Header() const { return m_Header; }
    const std::array<std::uint8_t, TAG_SIZE>& Tag() const { return m_Tag; }
    const HexRecord& Record() const { return m_Record; }

private:
    static bool Decode(const std::string& line, HexRecord& record);
    void TakeHeaderAndTag();

    HexRecord m_Record;
    std::array<std::uint8_t, HEADER_SIZE> m_Header{};
    std::array<std::uint8_t, TAG_SIZE> m_Tag{};
};
