// Which output a speaker picture or delay edit of the car picture stands for, and which
// controls a role shows.

#include <array>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

#include "editing/SpeakerPositions.h"
#include "editing/SpeakerRoles.h"
#include "support/CaseName.h"

namespace {

using Roles = std::array<std::uint8_t, 8>;

// Gives the empty result the lookup's own type, so that it can stand in the table rows and be
// compared directly.
constexpr std::optional<int> NONE = std::nullopt;

// The index into roles is the output, counted from 0, and expected is such an index.
struct LookupCase {
    const char* name;
    Roles roles;
    std::uint8_t role;
    std::optional<int> expected;
};

// In the first row role 1 is asked for; output 5 holds it exactly, but output 2 holds 4 of the
// same family and comes first, so 2 is expected. In the fourth row role 3 is asked for and output
// 3 with role 5 wins over output 4. Role 22 goes the other way: of outputs 0 and 6 the last is
// taken. Role 0 finds nothing although every output holds it.
const LookupCase LOOKUP_CASES[] = {
    {"a family's first output wins", {0, 0, 4, 0, 0, 1, 0, 0}, 1, 2},
    {"a member alone is matched by its own role", {0, 0, 4, 0, 0, 1, 0, 0}, 4, 2},
    {"a single role's last output wins", {22, 0, 0, 0, 0, 0, 22, 0}, 22, 6},
    {"the front-left low family takes mid-low", {0, 0, 0, 5, 3, 0, 0, 0}, 3, 3},
    {"no output with the role", {1, 7, 0, 0, 0, 0, 0, 0}, 24, NONE},
    {"role 0 is no role", {0, 0, 0, 0, 0, 0, 0, 0}, 0, NONE},
};

class ChannelByType : public testing::TestWithParam<LookupCase> {};

TEST_P(ChannelByType, FindsTheOutputThePictureStandsFor)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(FindChannelByType(c.role, c.roles), c.expected) << c.name;
}

// Each row becomes a test of its own, so one failing row does not hide the others.
INSTANTIATE_TEST_SUITE_P(Roles, ChannelByType, testing::ValuesIn(LOOKUP_CASES), CaseName());

TEST(SpeakerPositions, APositionEditsTheOutputItsLeadingRoleFinds)
{
    // Outputs 1 and 4 both show at position 2 (front-left low): the first one is edited.
    const Roles roles = {0, 6, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(FindOutputAtPosition(2, roles), 1);
    // Positions 7 and 10 carry no role and edit nothing.
    EXPECT_EQ(FindOutputAtPosition(7, roles), NONE);
    EXPECT_EQ(FindOutputAtPosition(10, roles), NONE);
    EXPECT_EQ(FindOutputAtPosition(18, roles), NONE);
}

// A picture or spin of 0 means that the role has no such control.
struct ControlCase {
    std::uint8_t role;
    int picture;
    int spin;
};

// Roles can share controls: 1 and 4 both give 2700 and 2610. The spin can't be computed from the
// picture by one offset, as 2704 goes with 2612 but 2705 with 2615. Code 25, one past the last
// role, gets 0 like role 0.
const ControlCase CONTROL_CASES[] = {
    {1, 2700, 2610},  {4, 2700, 2610},  {2, 2702, 2611},  {5, 2704, 2612},  {10, 2701, 2613},
    {8, 2703, 2614},  {12, 2705, 2615}, {13, 2706, 2616}, {15, 2708, 2618}, {16, 2709, 2619},
    {18, 2711, 2621}, {22, 2712, 2622}, {24, 2713, 2623}, {23, 2714, 2624}, {20, 2715, 2625},
    {21, 2716, 2626}, {19, 2717, 2627}, {0, 0, 0},        {25, 0, 0},
};

TEST(SpeakerPositions, EachRoleHasItsPictureAndDelaySpin)
{
    for (const ControlCase& c : CONTROL_CASES) {
        // The cast makes the message show a number, since a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(GetPictureButtonId(c.role), c.picture) << "role " << int(c.role);
        EXPECT_EQ(GetDelaySpinId(c.role), c.spin) << "role " << int(c.role);
    }
}

// This is no exact inverse of GetPictureButtonId: role 5 shows at 2704, but 2704 answers with 3,
// the role that leads its position.
TEST(SpeakerPositions, APictureLooksForTheLeadingRoleOfItsPosition)
{
    EXPECT_EQ(PictureButtonRole(2700), 1);
    EXPECT_EQ(PictureButtonRole(2704), 3);
    EXPECT_EQ(PictureButtonRole(2701), 7);
    EXPECT_EQ(PictureButtonRole(2713), 24);
    // 2707 and 2710 lie in the gaps of the picture ids and 2580 lies before them; each gives role
    // 0.
    EXPECT_EQ(PictureButtonRole(2707), 0);
    EXPECT_EQ(PictureButtonRole(2710), 0);
    EXPECT_EQ(PictureButtonRole(2580), 0);
}

}  // namespace
