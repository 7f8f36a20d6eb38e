/*
 * Converts between SimFrame and the bytes of a device frame. Both directions use the same XOR over
 * the bytes after the start mark, so what EncodeFrame writes, DecodeFrame accepts. Decoding
 * finishes its checks before it fills the caller's frame, so a refused input leaves that frame
 * unchanged.
 */
#include "sim/SimFrame.h"

#include <iterator>

namespace sim {

namespace {

constexpr std::uint8_t kStart[4] = {0xA2, 0xA2, 0xA2, 0xA3};
constexpr std::uint8_t kEnd = 0xAA;
// Four start bytes and ten header bytes; the check and end bytes bring the overhead to 16.
constexpr std::size_t kHeader = 14;

std::uint8_t Xor(const std::uint8_t* from, const std::uint8_t* to)
{
    std::uint8_t check = 0;
    for (; from != to; ++from)
        check ^= *from;
    return check;
}

}  // namespace

std::vector<std::uint8_t> EncodeFrame(const SimFrame& frame)
{
    const std::size_t n = frame.payload.size();
    const std::uint8_t header[] = {frame.command,
                                   frame.address,
                                   frame.slot,
                                   frame.type,
                                   frame.channel,
                                   frame.index,
                                   frame.linked,
                                   0,
                                   static_cast<std::uint8_t>(n & 0xFF),
                                   static_cast<std::uint8_t>(n >> 8)};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 + sizeof header + n + 2);
    bytes.insert(bytes.end(), kStart, kStart + 4);
    bytes.insert(bytes.end(), std::begin(header), std::end(header));
    bytes.insert(bytes.end(), frame.payload.begin(), frame.payload.end());
    // The argument is worked out before the push, so bytes.size() still marks the end of the
    // payload.
    bytes.push_back(Xor(bytes.data() + 4, bytes.data() + bytes.size()));
    bytes.push_back(kEnd);
    return bytes;
}

bool DecodeFrame(const std::uint8_t* bytes, std::size_t size, SimFrame& frame)
{
    // Guarantees that the length field at bytes 12 and 13 can be read.
    if (size < kFrameOverhead)
        return false;
    for (int i = 0; i < 4; ++i)
        if (bytes[i] != kStart[i])
            return false;
    const std::size_t n = bytes[12] | (bytes[13] << 8);
    const std::size_t length = n + kFrameOverhead;
    // A claimed payload of 8 needs 24 bytes. Extra bytes behind the frame are accepted, as a
    // report is usually longer than its frame.
    if (length > size)
        return false;
    if (bytes[length - 1] != kEnd || Xor(bytes + 4, bytes + length - 2) != bytes[length - 2])
        return false;
    frame.command = bytes[4];
    frame.address = bytes[5];
    frame.slot = bytes[6];
    frame.type = bytes[7];
    frame.channel = bytes[8];
    frame.index = bytes[9];
    frame.linked = bytes[10];
    frame.payload.assign(bytes + kHeader, bytes + kHeader + n);
    return true;
}

}  // namespace sim
