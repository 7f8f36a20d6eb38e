#pragma once
// The speaker-role menu's decisions, without a window: which roles the menu of an output
// offers (a role another output holds, or one that clashes with it, cannot be chosen), its
// items' texts and order, and what choosing a role sets on the output (crossover cut-offs
// and input mix). Roles are the ChannelType codes: 0 none, 1..24.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

constexpr int CHANNEL_TYPE_ROLES = 25;          // codes 0..24
constexpr int ID_CHANNEL_TYPE_COMMAND = 32793;  // + code: the menu's command of a role
constexpr int MIX_LEVELS = 12;

struct ChannelTypeMark {
    bool grayed = false;
    bool checked = false;
};
using ChannelTypeMarks = std::array<ChannelTypeMark, CHANNEL_TYPE_ROLES>;

// The marks of the menu for output ch, from the roles of the outputs in output order: every
// role in use is grayed and checked (ch's own included), and the roles that clash with the
// role of another output are grayed. "None" is never grayed.
ChannelTypeMarks PrepareChannelTypeMarks(std::span<const std::uint8_t> outputRoles, int ch);

// The menu's rows in order: a role code, or -1 for a separator between the groups.
std::span<const int> ChannelTypeMenuRows();
// The menu text of a role (the menu has its texts in Chinese only).
const char* ChannelTypeMenuText(int role);

struct ChannelTypeDefault {
    int lowPassHz;
    int highPassHz;
    std::array<std::uint8_t, MIX_LEVELS> mix;  // input levels 0..100
};
// What choosing a role sets on its output; none for codes past 24, which set the mix to
// all zeros and leave the filters.
std::optional<ChannelTypeDefault> ChannelTypeDefaults(int role);
