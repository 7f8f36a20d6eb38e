#pragma once
// The simulated processor's own codec for device frames, written apart from the
// program's frame builders so that the two check each other:
// A2 A2 A2 A3, command, address, slot, type, channel or code, index, linked, 0,
// u16 length (little-endian), payload, XOR of command..last payload byte, AA.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

inline constexpr std::uint8_t kWrite = 0xB3;
inline constexpr std::uint8_t kRead = 0xB4;
inline constexpr std::uint8_t kAck = 0x64;
inline constexpr std::uint8_t kResend = 0x65;
inline constexpr std::uint8_t kData = 0x66;
inline constexpr std::uint8_t kReadToStore = 0xAB;
inline constexpr std::size_t kFrameOverhead = 16;

struct SimFrame {
    std::uint8_t command = 0;
    std::uint8_t address = 1;
    std::uint8_t slot = 0;
    std::uint8_t type = 0;
    std::uint8_t channel = 0;
    std::uint8_t index = 0;
    std::uint8_t linked = 0;
    std::vector<std::uint8_t> payload;
};

std::vector<std::uint8_t> EncodeFrame(const SimFrame& frame);

// Decodes the frame that starts at bytes[0] with the four start bytes. False when the
// bytes hold no complete frame, or its XOR or end byte is wrong.
bool DecodeFrame(const std::uint8_t* bytes, std::size_t size, SimFrame& frame);

}  // namespace sim
