// The level meter's state and what one drawing of it shows: a bar from green through
// yellow to red over the width, ending at the level, and a one-pixel peak marker that
// falls back one level unit at every drawing. Levels 4..40 span the width. The state
// starts at zero and every colour stays within 0..255, however wide the meter.
// User-interface thread only.
#pragma once

#include "model/ColorRefType.h"

inline constexpr COLORREF LEVEL_METER_BACK = MakeColorRef(41, 41, 49);

// One drawing: columns 0..barColumns-1 in their column colours, and the peak column
// (none when peakColumn < 0) in peakColour.
struct LevelMeterFrame {
    int width = 0;
    int barColumns = 0;
    int peakColumn = -1;
    COLORREF peakColour = 0;
};

class CLevelMeter {
public:
    static constexpr int MIN_LEVEL = 4;
    static constexpr int MAX_LEVEL = 40;

    // A meter of `width` pixels at level 0 with no peak.
    void Reset(int width);
    // Takes the level (0 also drops the peak), then draws once.
    LevelMeterFrame SetLevel(int level);
    // One drawing of the present state; the peak then falls by one unit.
    LevelMeterFrame Draw();

    int GetLevel() const { return m_nLevel; }
    int GetPeak() const { return m_nPeak; }
    int GetWidth() const { return m_nWidth; }

    // The bar colour of column i on a meter `width` pixels wide.
    static COLORREF ColumnColour(int column, int width);

private:
    double PixelsPerUnit() const { return m_nWidth / 36.0; }

    int m_nWidth = 0;
    int m_nLevel = 0;
    int m_nPeak = 0;
};
