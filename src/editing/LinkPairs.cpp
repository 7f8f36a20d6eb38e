/*
 * Turns the roles of the outputs into a table of left/right pairs and answers which output is
 * linked to which. The table counts outputs from 1 so that 0 can mean an empty side; OutputOf is
 * the one step back to indexes from 0.
 */
#include "editing/LinkPairs.h"

const std::array<LinkPairRoles, LINK_PAIR_COUNT> LINK_PAIR_ROLES = {{
    {1, 7},    // front high
    {2, 8},    // front mid
    {3, 9},    // front low
    {4, 10},   // front mid-high
    {5, 11},   // front mid-low
    {6, 12},   // front full range
    {13, 16},  // rear high
    {14, 17},  // rear low
    {15, 18},  // rear full range
    {22, 23},  // left and right sub
}};

namespace {

int OutputOf(int number)
{
    return number >= 1 && number <= OUTPUT_COUNT ? number - 1 : -1;
}

}  // namespace

int BuildLinkPairs(std::span<const std::uint8_t> outputRoles, LinkPairTable& pairs)
{
    // Clearing first keeps an output that lost its role from leaving an old number or linked flag
    // behind.
    pairs = {};
    // Roles {1, 7, 2} fill pair 0 with outputs 1 and 2 and link it; pair 1 gets only channelA = 3
    // and stays unlinked, so the result is 1.
    for (std::size_t ch = 0; ch < outputRoles.size(); ++ch)
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            const auto number = std::uint8_t(ch + 1);
            if (outputRoles[ch] == LINK_PAIR_ROLES[k].left)
                pairs[k].channelA = number;
            else if (outputRoles[ch] == LINK_PAIR_ROLES[k].right)
                pairs[k].channelB = number;
        }
    int linked = 0;
    for (LinkPair& pair : pairs)
        if (pair.channelA && pair.channelB) {
            pair.linked = 1;
            ++linked;
        }
    return linked;
}

int PairFirst(const LinkPair& pair)
{
    return OutputOf(pair.channelA);
}

int PairSecond(const LinkPair& pair)
{
    return OutputOf(pair.channelB);
}

int PairPartner(int ch, const LinkPairTable& pairs)
{
    if (ch < 0 || ch >= OUTPUT_COUNT)
        return -1;
    const int number = ch + 1;
    for (const LinkPair& pair : pairs) {
        if (!pair.linked || (pair.channelA != number && pair.channelB != number))
            continue;
        return OutputOf(pair.channelA == number ? pair.channelB : pair.channelA);
    }
    return -1;
}
