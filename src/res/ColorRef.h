#pragma once
// Between the colours the controls keep (COLORREF: red in the low byte, as the records and
// the look rules hold them) and the toolkit's colours.

#include <wx/colour.h>

#include "model/ColorRefType.h"

inline wxColour WxColour(COLORREF colour)
{
    return wxColour(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

inline COLORREF ColorRefOf(const wxColour& colour)
{
    return MakeColorRef(colour.Red(), colour.Green(), colour.Blue());
}
