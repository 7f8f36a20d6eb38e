#pragma once
// The speaker roles as the car picture shows them: which picture button and which delay
// spin stand for a role, which role a picture selects, and which output has a role.
// Plain tables, no window. Roles are the ChannelType codes (0 none, 1..24).

#include <cstdint>
#include <optional>
#include <span>

// The picture button of a role; 0 for role 0 and for codes above 24.
int GetPictureButtonId(std::uint8_t role);
// The delay spin beside that picture; 0 for role 0 and for codes above 24.
int GetDelaySpinId(std::uint8_t role);
// The role a press on the picture looks for; 0 for a picture that looks for none
// (2707 and 2710, and ids that are no picture).
std::uint8_t PictureButtonRole(int pictureId);

// The output whose role is `role`, among the outputs' roles in output order. A role
// that stands for a family on one picture (1, 3, 7, 9, 14, 17) gives the first output
// whose role is of the family; any other role the last output with exactly that role;
// none when no output has it.
std::optional<int> FindChannelByType(std::uint8_t role, std::span<const std::uint8_t> outputRoles);
