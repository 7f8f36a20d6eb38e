// How the two progress bars paint a reading, decided without a window.
//
// The gradient bar fills from its start edge in bands: the band count follows the start
// and end colours, and the fill ends on the first band edge past the bar's length. A
// position at or below the lower bound, or above the upper one, shows an empty bar
// without text. The percentage text reads "Complete" / "已完成" followed by the percent.
//
// The bitmap bar copies as many columns of its fill picture as the position's share of
// the range says; an empty range shows no fill.
#pragma once

#include <string>

#include "controls/logic/ProgressPosition.h"
#include "model/ColorRefType.h"

inline constexpr COLORREF GRADIENT_START_COLOUR = MakeColorRef(113, 210, 49);
inline constexpr COLORREF GRADIENT_END_COLOUR = MakeColorRef(0, 0, 255);
inline constexpr COLORREF GRADIENT_BACK_COLOUR = MakeColorRef(255, 255, 255);
inline constexpr COLORREF GRADIENT_TEXT_COLOUR = MakeColorRef(0, 0, 0);

// Whether the reading shows a fill (and, with the percentage on, its text).
bool GradientShowsFill(const ProgressReading& reading);
// The bar's length over an extent of `extent` pixels (position / upper x extent); 0 when
// the reading shows no fill.
int GradientBarLength(const ProgressReading& reading, int extent);
// The number of bands the bar is cut into for the two colours (210 for the defaults).
int GradientBandCount(COLORREF start, COLORREF end);
// Where the filled part ends: the far edge of the first band that passes `length`, or
// the extent when no band passes it.
int GradientFillEnd(int length, int extent, int bands);
// "Complete" or "已完成" followed by the percent as "%3.0f %%"; empty when the reading
// shows no fill.
std::string GradientPercentText(const ProgressReading& reading, bool chinese);

// The columns of a fill picture `fillWidth` wide that the bitmap bar shows.
int BitmapBarWidth(const ProgressReading& reading, int fillWidth);
