/*
 * Reads and writes the listening positions' delays and the current position in g_SeatTable, taking
 * g_csComm for each access. Positions and channels outside the table read as 0 or are ignored.
 * Stepping is plain arithmetic on a value the caller has read and stores again itself.
 */
#include "editing/SeatDelays.h"

#include <algorithm>
#include <cstdint>

#include "model/CommMutex.h"
#include "model/DataDefine.h"

namespace {

constexpr int POSITIONS = 4;

bool InTable(int p, int ch)
{
    return p >= 0 && p < POSITIONS && ch >= 0 && ch < SEAT_CHANNELS;
}

}  // namespace

int CurrentListeningPosition()
{
    CommLock lock(g_csComm);
    // The limit applies to the value returned and leaves the table alone: a stored 7 reads as 3.
    return std::min<int>(g_SeatTable[SEAT_CURRENT_POSITION], POSITIONS - 1);
}

void StoreListeningPosition(int p)
{
    if (p < 0 || p >= POSITIONS)
        return;
    CommLock lock(g_csComm);
    g_SeatTable[SEAT_CURRENT_POSITION] = std::uint8_t(p);
}

int SeatDelay(int p, int ch)
{
    if (!InTable(p, ch))
        return 0;
    CommLock lock(g_csComm);
    return GetS16(&g_SeatTable[std::size_t(SeatDelayOffset(p, ch))]);
}

void StoreSeatDelay(int p, int ch, int samples)
{
    if (!InTable(p, ch))
        return;
    CommLock lock(g_csComm);
    // Stored as a signed 16-bit value with no limit applied here; the range 0..960 is kept by
    // SteppedSeatDelay.
    SetS16(&g_SeatTable[std::size_t(SeatDelayOffset(p, ch))], std::int16_t(samples));
}

int StepSize(int repeatCount)
{
    if (repeatCount <= 10)
        return 1;
    return repeatCount <= 20 ? 20 : 30;
}

int SteppedSeatDelay(int samples, int repeatCount, bool up)
{
    // At a repeat count of 15 the step is 20, so 950 going up stops at 960. A value already past
    // the limit is returned unchanged, so 1000 stays 1000 going up, and a negative one stays put
    // going down.
    if (up)
        return samples >= SEAT_MAX_DELAY ? samples : std::min(samples + StepSize(repeatCount), SEAT_MAX_DELAY);
    return samples <= 0 ? samples : std::max(samples - StepSize(repeatCount), 0);
}

std::string ListeningPositionName(int p, bool chinese)
{
    // The labels are static texts, in which a doubled ampersand shows one.
    static const char* const NAMES_CN[POSITIONS] = {"前左", "前中置", "前右", "后中置"};
    static const char* const NAMES_EN[POSITIONS] = {"L&&Front", "C&&Front", "R&&Front", "C&&Rear"};
    if (p < 0 || p >= POSITIONS)
        return {};
    return chinese ? NAMES_CN[p] : NAMES_EN[p];
}
