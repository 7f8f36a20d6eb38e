#include "editing/SpeakerRoles.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {

constexpr int LAST_ROLE = 24;

struct RolePlace {
    std::uint8_t role;
    int picture;
    int delaySpin;
};

// Several roles share a picture (and the delay spin beside it): a tweeter and a mid-high
// speaker stand on the same spot of the car.
constexpr std::array<RolePlace, LAST_ROLE> ROLE_PLACES{{
    {1, 2700, 2610},  {2, 2702, 2611},  {3, 2704, 2612},  {4, 2700, 2610},  {5, 2704, 2612},  {6, 2704, 2612},
    {7, 2701, 2613},  {8, 2703, 2614},  {9, 2705, 2615},  {10, 2701, 2613}, {11, 2705, 2615}, {12, 2705, 2615},
    {13, 2706, 2616}, {14, 2708, 2618}, {15, 2708, 2618}, {16, 2709, 2619}, {17, 2711, 2621}, {18, 2711, 2621},
    {19, 2717, 2627}, {20, 2715, 2625}, {21, 2716, 2626}, {22, 2712, 2622}, {23, 2714, 2624}, {24, 2713, 2623},
}};

const RolePlace* PlaceOf(std::uint8_t role)
{
    return role >= 1 && role <= LAST_ROLE ? &ROLE_PLACES[role - 1] : nullptr;
}

struct PictureRole {
    int picture;
    std::uint8_t role;
};

constexpr PictureRole PICTURE_ROLES[] = {
    {2700, 1},  {2701, 7},  {2702, 2},  {2703, 8},  {2704, 3},  {2705, 9},  {2706, 13}, {2708, 14},
    {2709, 16}, {2711, 17}, {2712, 22}, {2713, 24}, {2714, 23}, {2715, 20}, {2716, 21}, {2717, 19},
};

struct RoleFamily {
    std::uint8_t role;
    std::initializer_list<std::uint8_t> members;
};

const RoleFamily FAMILIES[] = {
    {1, {1, 4}}, {3, {3, 5, 6}}, {7, {7, 10}}, {9, {9, 11, 12}}, {14, {14, 15}}, {17, {17, 18}},
};

}  // namespace

int GetPictureButtonId(std::uint8_t role)
{
    const RolePlace* place = PlaceOf(role);
    return place ? place->picture : 0;
}

int GetDelaySpinId(std::uint8_t role)
{
    const RolePlace* place = PlaceOf(role);
    return place ? place->delaySpin : 0;
}

std::uint8_t PictureButtonRole(int pictureId)
{
    for (const PictureRole& entry : PICTURE_ROLES)
        if (entry.picture == pictureId)
            return entry.role;
    return 0;
}

std::optional<int> FindChannelByType(std::uint8_t role, std::span<const std::uint8_t> outputRoles)
{
    const int outputs = int(outputRoles.size());
    for (const RoleFamily& family : FAMILIES) {
        if (family.role != role)
            continue;
        for (int ch = 0; ch < outputs; ++ch)
            if (std::find(family.members.begin(), family.members.end(), outputRoles[std::size_t(ch)]) !=
                family.members.end())
                return ch;
        return std::nullopt;
    }
    for (int ch = outputs - 1; ch >= 0; --ch)
        if (outputRoles[std::size_t(ch)] == role)
            return ch;
    return std::nullopt;
}
