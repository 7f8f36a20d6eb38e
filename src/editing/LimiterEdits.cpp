/*
 * Stands between plain int values and the narrower limiter fields of the output records. The
 * setters drop a bad channel or code before any record is touched, and the getters answer 0 for a
 * bad channel, which a caller cannot tell from a stored 0.
 */
#include "editing/LimiterEdits.h"

#include <cstdint>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/KTV_OutData.h"

namespace {

constexpr int MAX_THRESHOLD = 360;
constexpr int MAX_ATTACK = 106;
constexpr int MAX_RELEASE = 5;

bool IsChannel(int ch)
{
    return ch >= 0 && ch < CLimiterEdits::CHANNELS;
}

}  // namespace

void CLimiterEdits::SetThreshold(int ch, int code)
{
    // The range is checked before the cast, since 65536 would wrap to 0 in 16 bits and pass as a
    // valid threshold.
    if (IsChannel(ch) && code >= 0 && code <= MAX_THRESHOLD)
        m_Data.GetOutput(ch)->SetLimitThreshold(std::uint16_t(code));
}

void CLimiterEdits::SetAttack(int ch, int code)
{
    if (IsChannel(ch) && code >= 0 && code <= MAX_ATTACK)
        m_Data.GetOutput(ch)->SetLimitAttack(std::uint8_t(code));
}

void CLimiterEdits::SetRelease(int ch, int index)
{
    if (IsChannel(ch) && index >= 0 && index <= MAX_RELEASE)
        m_Data.GetOutput(ch)->SetLimitRelease(std::uint8_t(index));
}

int CLimiterEdits::GetThreshold(int ch) const
{
    return IsChannel(ch) ? m_Data.GetOutput(ch)->GetLimitThreshold() : 0;
}

int CLimiterEdits::GetAttack(int ch) const
{
    return IsChannel(ch) ? m_Data.GetOutput(ch)->GetLimitAttack() : 0;
}

int CLimiterEdits::GetRelease(int ch) const
{
    return IsChannel(ch) ? m_Data.GetOutput(ch)->GetLimitRelease() : 0;
}

std::vector<int> CLimiterEdits::LinkedChannels(int ch)
{
    std::vector<int> linked;
    if (!IsChannel(ch))
        return linked;
    // With link groups {1, 1, 2, 3, 4, 1}, channel 0 gives 1 and 5, in rising order and without
    // itself.
    for (int j = 0; j < CHANNELS; ++j)
        if (j != ch && g_nLinkGroup[std::size_t(j)] == g_nLinkGroup[std::size_t(ch)])
            linked.push_back(j);
    return linked;
}
