#pragma once
// The left/right pairs of speaker roles that the pair link joins, and the one lookup of a
// linked output's partner. The pair table names its outputs counted from 1 (0 for none),
// as it is kept in the model; every reader asks PairPartner, which takes and gives output
// indexes counted from 0. No window.

#include <array>
#include <cstdint>
#include <span>

#include "model/DataDefine.h"

using LinkPairTable = std::array<LinkPair, LINK_PAIR_COUNT>;

// The roles of each pair in table order: (left, right).
struct LinkPairRoles {
    std::uint8_t left;
    std::uint8_t right;
};
extern const std::array<LinkPairRoles, LINK_PAIR_COUNT> LINK_PAIR_ROLES;

// Fills the table from the roles of the outputs in output order: the output with a pair's
// left role is its first channel, the one with the right role its second; where two
// outputs hold the same role the later one wins. A pair with both sides filled is linked.
// Returns the number of linked pairs.
int BuildLinkPairs(std::span<const std::uint8_t> outputRoles, LinkPairTable& pairs);

// The output linked with output ch by the first linked pair that holds it, or -1: also when
// that pair names a partner that is no output.
int PairPartner(int ch, const LinkPairTable& pairs);

// The two outputs of a linked pair (counted from 0); -1 where a side names no output.
int PairFirst(const LinkPair& pair);
int PairSecond(const LinkPair& pair);
