#include "editing/SpeakerPositions.h"

#include <algorithm>

#include "editing/SpeakerRoles.h"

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

}  // namespace

const std::array<SpeakerPosition, SPEAKER_POSITION_COUNT>& SpeakerPositions()
{
    return POSITIONS;
}

std::optional<int> SpeakerPositionOfRole(std::uint8_t role)
{
    if (role == 0)
        return std::nullopt;
    for (int k = 0; k < SPEAKER_POSITION_COUNT; ++k) {
        const auto& roles = POSITIONS[std::size_t(k)].roles;
        if (std::find(roles.begin(), roles.end(), role) != roles.end())
            return k;
    }
    return std::nullopt;
}

std::optional<int> FindOutputAtPosition(int position, std::span<const std::uint8_t> roles)
{
    if (position < 0 || position >= SPEAKER_POSITION_COUNT)
        return std::nullopt;
    const std::uint8_t lead = POSITIONS[std::size_t(position)].roles[0];
    if (lead == 0)
        return std::nullopt;
    return FindChannelByType(lead, roles);
}
