#include "editing/SpeakerRoles.h"

#include <algorithm>

#include "editing/SpeakerPositions.h"

namespace {

const SpeakerPosition* PositionOf(std::uint8_t role)
{
    const std::optional<int> k = SpeakerPositionOfRole(role);
    return k ? &SpeakerPositions()[std::size_t(*k)] : nullptr;
}

bool IsMember(const SpeakerPosition& position, std::uint8_t role)
{
    return role != 0 && std::find(position.roles.begin(), position.roles.end(), role) != position.roles.end();
}

}  // namespace

int GetPictureButtonId(std::uint8_t role)
{
    const SpeakerPosition* position = PositionOf(role);
    return position ? position->picture : 0;
}

int GetDelaySpinId(std::uint8_t role)
{
    const SpeakerPosition* position = PositionOf(role);
    return position ? position->spin : 0;
}

std::uint8_t PictureButtonRole(int pictureId)
{
    // A picture looks for the leading role of its position (0 where it has none).
    for (const SpeakerPosition& position : SpeakerPositions())
        if (position.picture == pictureId)
            return position.roles[0];
    return 0;
}

std::optional<int> FindChannelByType(std::uint8_t role, std::span<const std::uint8_t> outputRoles)
{
    if (role == 0)
        return std::nullopt;  // no role: an output without one is not found by it
    const int outputs = int(outputRoles.size());
    // A position's leading role stands for its whole family (the roles the position
    // shows), and the first output of the family is found.
    const SpeakerPosition* position = PositionOf(role);
    if (position && position->roles[0] == role && position->roles[1] != 0) {
        for (int ch = 0; ch < outputs; ++ch)
            if (IsMember(*position, outputRoles[std::size_t(ch)]))
                return ch;
        return std::nullopt;
    }
    for (int ch = outputs - 1; ch >= 0; --ch)
        if (outputRoles[std::size_t(ch)] == role)
            return ch;
    return std::nullopt;
}
