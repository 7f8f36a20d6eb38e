/*
 * Turns a reading into pixel counts and text. For the gradient bar, GradientShowsFill gates both
 * the length and the text, and GradientFillEnd takes a length and a band count to find where the
 * paint stops; the bitmap bar has its own rule in BitmapBarWidth.
 */
#include "controls/logic/ProgressLook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

int Red(COLORREF c)
{
    return static_cast<int>(c & 0xFF);
}
int Green(COLORREF c)
{
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(COLORREF c)
{
    return static_cast<int>((c >> 16) & 0xFF);
}

}  // namespace

bool GradientShowsFill(const ProgressReading& reading)
{
    // An upper bound of 0 or less has no length to measure against.
    return reading.position > reading.lower && reading.position <= reading.upper && reading.upper > 0;
}

int GradientBarLength(const ProgressReading& reading, int extent)
{
    if (!GradientShowsFill(reading))
        return 0;
    // Dividing as double keeps the fraction: position 50 with an upper bound of 200 over 300
    // pixels gives 75.
    return static_cast<int>(static_cast<double>(reading.position) / reading.upper * extent);
}

int GradientBandCount(COLORREF start, COLORREF end)
{
    int dr = Red(end) - Red(start);
    int dg = Green(end) - Green(start);
    int db = Blue(end) - Blue(start);
    if (dr == 0 && dg == 0 && db == 0) {
        // Flat colours: the start colour's own components give the count.
        if (start == 0)
            return 255;
        dr = Red(start);
        dg = Green(start);
        db = Blue(start);
    }
    return std::max({std::abs(dr), std::abs(dg), std::abs(db)});
}

int GradientFillEnd(int length, int extent, int bands)
{
    // With length 50, extent 100 and 4 bands the edges are 25, 50, 75 and 100; 50 does not pass
    // the length, so the fill ends at 75.
    for (int i = 0; i < bands; ++i) {
        // Integer band edges: trunc(i x extent / bands) without rounding errors.
        const int farEdge = static_cast<int>(static_cast<long long>(i + 1) * extent / bands);
        if (farEdge > length)
            return farEdge;
    }
    return extent;
}

std::string GradientPercentText(const ProgressReading& reading, bool chinese)
{
    if (!GradientShowsFill(reading))
        return {};
    // The check above guarantees lower < upper, so the divisor is not zero.
    const double percent = (reading.position - reading.lower) * 100.0 / (reading.upper - reading.lower);
    char number[16];
    std::snprintf(number, sizeof number, "%3.0f %%", percent);
    return std::string(chinese ? "已完成" : "Complete") + number;
}

int BitmapBarWidth(const ProgressReading& reading, int fillWidth)
{
    if (reading.Empty())
        return 0;
    // Multiplying in 64 bits before dividing keeps large products whole: 200 columns at 30 of
    // 0..100 give 60.
    const long long width = static_cast<long long>(fillWidth) * reading.position / (reading.upper - reading.lower);
    return static_cast<int>(std::clamp<long long>(width, 0, fillWidth));
}
