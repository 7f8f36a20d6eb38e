#pragma once
// The text of a delay in one of the three delay units, as the listening-position labels,
// the delay manager and the report show it: samples at 48 kHz as milliseconds, or the
// distance sound travels in that time (0.346 m per ms) in centimetres or inches. The same
// whatever the locale. Standard C++ only.

#include <string>

// unit is a DelayUnit (0 ms, 1 cm, 2 inch); any other unit gives an empty text.
std::string FormatDelayText(int samples, int unit, int bChinese);
std::string FormatDelayMsText(int samples, int bChinese);
std::string FormatDelayCmText(int samples, int bChinese);
std::string FormatDelayInchText(int samples, int bChinese);
