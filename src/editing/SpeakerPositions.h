#pragma once
// The car picture's eighteen speaker positions: a picture button with a delay edit (and
// its hidden spin) beside it, and the speaker roles shown there. A position shared by
// several roles, or by several outputs of one role, shows and edits one output: the first
// output of a family of roles (front high, front low, rear low), else the last output of
// the role. Standard C++ only.

#include <array>
#include <cstdint>
#include <span>

constexpr int SPEAKER_POSITION_COUNT = 18;
constexpr int SPEAKER_ROLE_MAX = 24;  // roles 1..24; 0 is none
constexpr int NO_OUTPUT = -1;

struct SpeakerPosition {
    int picture;                        // 2700 + k
    int edit;                           // 2580 + k
    int spin;                           // 2610 + k
    std::array<std::uint8_t, 3> roles;  // the roles shown here, the leading one first; 0 ends
};

const std::array<SpeakerPosition, SPEAKER_POSITION_COUNT>& SpeakerPositions();

// The position that shows role, or -1 for role 0, roles above 24 and none.
int SpeakerPositionOfRole(int role);
// The output that has role (roles: one entry per output), as the pictures and delay edits
// look it up; NO_OUTPUT when none has it.
int FindChannelByType(int role, std::span<const std::uint8_t> roles);
// The output a position shows and edits; NO_OUTPUT for a position no output's role uses.
int FindOutputAtPosition(int position, std::span<const std::uint8_t> roles);
// The picture button and the delay spin of a role's position; 0 when it has none.
int GetPictureButtonId(int role);
int GetDelaySpinId(int role);
