#pragma once

#include "model/Point.h"

// A rectangle in graph client coordinates; right and bottom lie just outside it.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }

    friend bool operator==(const CRect&, const CRect&) = default;
};
