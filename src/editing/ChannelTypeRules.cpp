/*
 * Constant tables answer the menu's questions, and no function here keeps state between calls. A
 * row's position in DEFAULTS and MENU_TEXTS is its role code, so both must stay in code order,
 * while MENU_ROWS alone decides the order on screen. The marks are built by spreading the roles in
 * use through CONFLICTS.
 */
#include "editing/ChannelTypeRules.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Roles whose item is grayed while another output holds the role of the row. The front
// rules hold for both sides alike: the high of one side rules out the mid-high and full
// range of both.
struct Conflict {
    // An initializer_list does not own its elements. These stay valid because the table's rows are
    // initialized in place and live as long as the program.
    std::initializer_list<int> held;
    std::initializer_list<int> grayed;
};

// The lookup goes only from held to grayed, so each clash is entered from both sides: 1 grays 4,
// and 4 grays 1. An entry on one side only would make the result depend on which role was chosen
// first.
const Conflict CONFLICTS[] = {
    {{1, 7}, {4, 6, 10, 12}},
    {{2, 8}, {4, 5, 6, 10, 11, 12}},
    {{3, 9}, {5, 6, 11, 12}},
    {{4, 10}, {1, 2, 5, 6, 7, 8, 11, 12}},
    {{5, 11}, {2, 3, 4, 6, 8, 9, 10, 12}},
    {{6, 12}, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}},
    {{15, 18}, {13, 14, 16, 17}},
    {{13, 14, 16, 17}, {15, 18}},
    {{21}, {19, 20}},
    {{19, 20}, {21}},
    {{24}, {22, 23}},
    {{22, 23}, {24}},
};

bool Holds(std::initializer_list<int> roles, int role)
{
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

// Mix index 0..3: the front-left, front-right, rear-left and rear-right inputs.
struct DefaultRow {
    int lowPass;
    int highPass;
    std::initializer_list<std::pair<int, int>> levels;  // (input, level)
};

// The low-pass cut-off comes first: role 2 with {1500, 500} keeps the band from 500 to 1500 Hz.
const DefaultRow DEFAULTS[CHANNEL_TYPE_ROLES] = {
    {20000, 20, {{0, 25}, {1, 25}, {2, 25}, {3, 25}}},
    {20000, 2200, {{0, 100}}},
    {1500, 500, {{0, 100}}},
    {500, 20, {{0, 100}}},
    {20000, 600, {{0, 100}}},
    {1600, 20, {{0, 100}}},
    {20000, 20, {{0, 100}}},
    {20000, 2200, {{1, 100}}},
    {1500, 500, {{1, 100}}},
    {500, 20, {{1, 100}}},
    {20000, 600, {{1, 50}}},  // the right mid-high and full range start at half level
    {1600, 20, {{1, 100}}},
    {20000, 20, {{1, 50}}},
    {20000, 2200, {{2, 100}}},
    {500, 20, {{2, 100}}},
    {20000, 20, {{2, 100}}},
    {20000, 2200, {{3, 100}}},
    {500, 20, {{3, 100}}},
    {20000, 20, {{3, 100}}},
    {20000, 2200, {{0, 50}, {1, 50}}},
    {500, 20, {{0, 50}, {1, 50}}},
    {20000, 20, {{0, 50}, {1, 50}}},
    {150, 20, {{0, 50}}},
    {150, 20, {{1, 50}}},
    {150, 20, {{0, 50}, {1, 50}}},
};

constexpr int SEPARATOR = -1;
constexpr int MENU_ROWS[] = {0,  SEPARATOR, 1,  2,  3,         4,         5,  6,  SEPARATOR, 7,  8,
                             9,  10,        11, 12, SEPARATOR, 13,        14, 15, SEPARATOR, 16, 17,
                             18, SEPARATOR, 19, 20, 21,        SEPARATOR, 22, 23, 24};

const char* const MENU_TEXTS[CHANNEL_TYPE_ROLES] = {
    "空",       "前左高频",   "前左中频",   "前左低频", "前左中高频", "前左中低频", "前左全频", "前右高频", "前右中频",
    "前右低频", "前右中高频", "前右中低频", "前右全频", "后左高频",   "后左低频",   "后左全频", "后右高频", "后右低频",
    "后右全频", "中置高频",   "中置低频",   "中置全频", "左超低",     "右超低",     "超低",
};

}  // namespace

ChannelTypeMarks PrepareChannelTypeMarks(std::span<const std::uint8_t> outputRoles, int ch)
{
    ChannelTypeMarks marks{};
    for (std::size_t i = 0; i < outputRoles.size(); ++i) {
        const int role = outputRoles[i];
        // Besides skipping outputs without a role, this keeps a code past 24 from indexing beyond
        // the marks.
        if (role == 0 || role >= CHANNEL_TYPE_ROLES)
            continue;
        marks[std::size_t(role)] = {true, true};
        // The output's own role grays no others, since choosing a new role gives up the old one:
        // an output with role 6 may change to 1.
        if (int(i) == ch)
            continue;
        // For roles 1, 7, 3 and ch 1, output 0 grays 4, 6, 10 and 12, and output 2 grays 5, 6, 11
        // and 12. With the three roles in use also grayed, 2, 8 and 9 are what is left of 1..12.
        for (const Conflict& conflict : CONFLICTS)
            if (Holds(conflict.held, role))
                for (int grayed : conflict.grayed)
                    marks[std::size_t(grayed)].grayed = true;
    }
    marks[0].grayed = false;
    return marks;
}

std::span<const int> ChannelTypeMenuRows()
{
    return MENU_ROWS;
}

const char* ChannelTypeMenuText(int role)
{
    return role >= 0 && role < CHANNEL_TYPE_ROLES ? MENU_TEXTS[role] : "";
}

std::optional<ChannelTypeDefault> ChannelTypeDefaults(int role)
{
    if (role < 0 || role >= CHANNEL_TYPE_ROLES)
        return std::nullopt;
    const DefaultRow& row = DEFAULTS[role];
    // The empty braces set all mix levels to zero, so inputs the row does not name are silent:
    // role 19 gives 50, 50 and then zeros.
    ChannelTypeDefault result{row.lowPass, row.highPass, {}};
    for (const auto& [input, level] : row.levels)
        result.mix[std::size_t(input)] = std::uint8_t(level);
    return result;
}
