#pragma once
// The car picture's eighteen speaker positions: a picture button with a delay edit (and
// its hidden spin) beside it, and the speaker roles shown there, the leading one first.
// A position that shows several roles stands for them as a family: its output is the
// first output of the family. A position shared by several outputs shows and edits that
// one output (SpeakerRoles.h finds it). Standard C++ only.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

constexpr int SPEAKER_POSITION_COUNT = 18;

struct SpeakerPosition {
    int picture;                        // picture button
    int edit;                           // delay edit, 2580 + k
    int spin;                           // its spin, 2610 + k
    std::array<std::uint8_t, 3> roles;  // the roles shown here, the leading one first; 0 ends
};

const std::array<SpeakerPosition, SPEAKER_POSITION_COUNT>& SpeakerPositions();

// The position that shows role; none for role 0, codes above 24 and the two positions
// that carry no role.
std::optional<int> SpeakerPositionOfRole(std::uint8_t role);
// The output a position shows and edits (roles: one entry per output); none for a
// position that no output's role uses.
std::optional<int> FindOutputAtPosition(int position, std::span<const std::uint8_t> roles);
