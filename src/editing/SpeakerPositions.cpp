#include "editing/SpeakerPositions.h"

#include <algorithm>

#include "editing/SpeakerRoles.h"
#include "res/FormIds.h"

namespace {

// The edit and spin of position k; the picture beside them, by its number in the picture
// row, which the front positions number in another order.
constexpr SpeakerPosition Position(int k, int picture, std::uint8_t lead, std::uint8_t second = 0,
                                   std::uint8_t third = 0)
{
    return {ID_PICTURE_FIRST + picture, ID_DELAY_EDIT_FIRST + k, ID_DELAY_SPIN_FIRST + k, {lead, second, third}};
}

// Positions 7 and 10 carry no role: their picture stays hidden and has no handler.
constexpr std::array<SpeakerPosition, SPEAKER_POSITION_COUNT> POSITIONS = {
    Position(0, 0, 1, 4),                                 // front-left high, mid-high
    Position(1, 2, 2),                                    // front-left mid
    Position(2, 4, 3, 5, 6),                              // front-left low, mid-low, full range
    Position(3, 1, 7, 10),                                // front-right high, mid-high
    Position(4, 3, 8),                                    // front-right mid
    Position(5, 5, 9, 11, 12),                            // front-right low, mid-low, full range
    Position(6, 6, 13),                                   // rear-left high
    Position(7, 7, 0),         Position(8, 8, 14, 15),    // rear-left low, full range
    Position(9, 9, 16),                                   // rear-right high
    Position(10, 10, 0),       Position(11, 11, 17, 18),  // rear-right low, full range
    Position(12, 12, 22),                                 // left sub
    Position(13, 13, 24),                                 // sub
    Position(14, 14, 23),                                 // right sub
    Position(15, 15, 20),                                 // centre low
    Position(16, 16, 21),                                 // centre full range
    Position(17, 17, 19),                                 // centre high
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
