#pragma once
// One input's mix level of an output stored into the output's record, by the screens that
// change one level at a time (the mixer panel, the routing buttons). The record takes a
// whole row, so the row is the record's own with that one level replaced: the levels the
// screen does not show stay as they are. Standard C++ only; user-interface thread.

#include <cstdint>

class CKTV_OutData;

// The first input that a screen stores through the second mix setter: the routing buttons
// split the row after input 7, the mixer panel after input 8. The record marks the group
// of whichever levels changed, so the split only picks the setter.
constexpr int ROUTING_FIRST_MIX2_INPUT = 8;
constexpr int MIXER_FIRST_MIX2_INPUT = 9;

// input 0..11, level 0..100; an input outside the row changes nothing.
void StoreMixLevel(CKTV_OutData& record, int input, std::uint8_t level, int firstMix2Input);
