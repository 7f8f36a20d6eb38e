#include "editing/SpeakerPositions.h"

#include <algorithm>

namespace {

// The edit and spin of position k; the picture beside them, which the front positions
// number in another order.
constexpr SpeakerPosition Position(int k, int picture, std::uint8_t lead, std::uint8_t second = 0,
                                   std::uint8_t third = 0)
{
    return {picture, 2580 + k, 2610 + k, {lead, second, third}};
}

// Positions 7 and 10 carry no role: their picture stays hidden and has no handler.
constexpr std::array<SpeakerPosition, SPEAKER_POSITION_COUNT> POSITIONS = {
    Position(0, 2700, 1, 4),                                   // front-left high, mid-high
    Position(1, 2702, 2),                                      // front-left mid
    Position(2, 2704, 3, 5, 6),                                // front-left low, mid-low, full range
    Position(3, 2701, 7, 10),                                  // front-right high, mid-high
    Position(4, 2703, 8),                                      // front-right mid
    Position(5, 2705, 9, 11, 12),                              // front-right low, mid-low, full range
    Position(6, 2706, 13),                                     // rear-left high
    Position(7, 2707, 0),         Position(8, 2708, 14, 15),   // rear-left low, full range
    Position(9, 2709, 16),                                     // rear-right high
    Position(10, 2710, 0),        Position(11, 2711, 17, 18),  // rear-right low, full range
    Position(12, 2712, 22),                                    // left sub
    Position(13, 2713, 24),                                    // sub
    Position(14, 2714, 23),                                    // right sub
    Position(15, 2715, 20),                                    // centre low
    Position(16, 2716, 21),                                    // centre full range
    Position(17, 2717, 19),                                    // centre high
};

bool Shows(const SpeakerPosition& position, int role)
{
    return role != 0 && std::find(position.roles.begin(), position.roles.end(), role) != position.roles.end();
}

bool IsFamily(const SpeakerPosition& position)
{
    return position.roles[1] != 0;
}

}  // namespace

const std::array<SpeakerPosition, SPEAKER_POSITION_COUNT>& SpeakerPositions()
{
    return POSITIONS;
}

int SpeakerPositionOfRole(int role)
{
    if (role <= 0 || role > SPEAKER_ROLE_MAX)
        return -1;
    for (int k = 0; k < SPEAKER_POSITION_COUNT; ++k)
        if (Shows(POSITIONS[std::size_t(k)], role))
            return k;
    return -1;
}

int FindChannelByType(int role, std::span<const std::uint8_t> roles)
{
    const int k = SpeakerPositionOfRole(role);
    if (k < 0)
        return NO_OUTPUT;
    const SpeakerPosition& position = POSITIONS[std::size_t(k)];
    // A family's leading role stands for the whole family, and its first output wins;
    // any other role is matched alone, and its last output wins.
    const int count = int(roles.size());
    if (IsFamily(position) && position.roles[0] == role) {
        for (int ch = 0; ch < count; ++ch)
            if (Shows(position, roles[std::size_t(ch)]))
                return ch;
        return NO_OUTPUT;
    }
    for (int ch = count - 1; ch >= 0; --ch)
        if (roles[std::size_t(ch)] == role)
            return ch;
    return NO_OUTPUT;
}

int FindOutputAtPosition(int position, std::span<const std::uint8_t> roles)
{
    if (position < 0 || position >= SPEAKER_POSITION_COUNT)
        return NO_OUTPUT;
    return FindChannelByType(POSITIONS[std::size_t(position)].roles[0], roles);
}

int GetPictureButtonId(int role)
{
    const int k = SpeakerPositionOfRole(role);
    return k < 0 ? 0 : POSITIONS[std::size_t(k)].picture;
}

int GetDelaySpinId(int role)
{
    const int k = SpeakerPositionOfRole(role);
    return k < 0 ? 0 : POSITIONS[std::size_t(k)].spin;
}
