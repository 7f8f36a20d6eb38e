#pragma once
// Between the model's rectangles (right and bottom just outside), which the look and
// placement rules use, and the toolkit's.

#include <wx/gdicmn.h>

#include "model/Rect.h"

inline CRect ToCRect(const wxRect& r)
{
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

inline wxRect ToWxRect(const CRect& r)
{
    return wxRect(r.left, r.top, r.Width(), r.Height());
}
