/*
 * Turns a mask picture into runs of non-white pixels, row by row, and answers point tests by a
 * linear search through those runs.
 */
#include "controls/logic/MaskRegion.h"

#include <cstddef>

namespace {

bool IsWhite(const std::uint8_t* pixel)
{
    return pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255;
}

}  // namespace

MaskRegion MaskRegion::FromPixels(const std::uint8_t* rgb, int width, int height)
{
    MaskRegion region;
    if (!rgb || width <= 0 || height <= 0)
        return region;
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* row = rgb + std::size_t(y) * std::size_t(width) * 3;
        int x = 0;
        while (x < width) {
            while (x < width && IsWhite(row + std::size_t(x) * 3))
                ++x;
            const int left = x;
            while (x < width && !IsWhite(row + std::size_t(x) * 3))
                ++x;
            // A row white, black, black, white gives left 1 and right 3; its white tail then
            // leaves x equal to left, and no empty run is stored.
            if (x > left)
                region.m_runs.push_back({y, left, x});
        }
    }
    return region;
}

bool MaskRegion::Contains(int x, int y) const
{
    for (const MaskRun& run : m_runs)
        if (run.y == y && x >= run.left && x < run.right)
            return true;
    return false;
}
