#include "controls/logic/LevelMeter.h"

#include <algorithm>

void CLevelMeter::Reset(int width)
{
    m_nWidth = std::max(0, width);
    m_nLevel = 0;
    m_nPeak = 0;
}

LevelMeterFrame CLevelMeter::SetLevel(int level)
{
    m_nLevel = level;
    if (level > m_nPeak || level == 0)
        m_nPeak = level;
    m_nLevel = std::clamp(m_nLevel, MIN_LEVEL, MAX_LEVEL);
    return Draw();
}

LevelMeterFrame CLevelMeter::Draw()
{
    LevelMeterFrame frame;
    frame.width = m_nWidth;
    if (m_nWidth == 0)
        return frame;
    const double p = PixelsPerUnit();
    // A level of 0 before the first SetLevel draws as the lowest level, as SetLevel(0) does.
    const int level = std::clamp(m_nLevel, MIN_LEVEL, MAX_LEVEL);
    const int barEnd = static_cast<int>((level - MIN_LEVEL) * p);
    frame.barColumns = std::min(barEnd + 1, m_nWidth);
    if (m_nPeak > 0) {
        const int fullScale = static_cast<int>((MAX_LEVEL - MIN_LEVEL) * p);
        const int peak = std::min(static_cast<int>((m_nPeak - MIN_LEVEL) * p), fullScale);
        frame.peakColumn = std::min(peak, m_nWidth - 1);
        // The marker takes the colour where the bar stopped, not its own column's.
        frame.peakColour = ColumnColour(frame.barColumns, m_nWidth);
        --m_nPeak;
    }
    return frame;
}

COLORREF CLevelMeter::ColumnColour(int column, int width)
{
    const double step = std::max(510.0 / std::max(width, 1), 1.0);
    const double c = column * step;
    if (c <= 255)
        return MakeColorRef(static_cast<std::uint8_t>(c), 255, 0);
    // Past the red end (meters wider than 510 pixels) the colour stays red.
    return MakeColorRef(255, static_cast<std::uint8_t>(std::clamp(510.0 - c, 0.0, 255.0)), 0);
}
