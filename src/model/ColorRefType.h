#pragma once
// The colour type the records, the look rules and the controls keep, on its own so that a
// look rule needs no record header for it. The toolkit's colours: res/ColorRef.h.

#include <cstdint>

// A colour as the drawing code keeps it: red in the low byte.
using COLORREF = std::uint32_t;
constexpr COLORREF MakeColorRef(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
