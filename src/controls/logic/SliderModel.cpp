#include "controls/logic/SliderModel.h"

#include <algorithm>
#include <cstdlib>

#include "model/DataDefine.h"

void SliderModel::SetRange(int minimum, int maximum)
{
    m_nMin = minimum;
    m_nMax = maximum;
}

void SliderModel::SetPos(int value)
{
    m_nPos = Clamped(m_bNoInvert ? value : m_nMax - value);
}

int SliderModel::GetPos() const
{
    return m_bNoInvert ? m_nPos : m_nMax - m_nPos;
}

void SliderModel::SetThumbPos(int position)
{
    m_nPos = Clamped(position);
}

int SliderModel::SetPageSize(int page)
{
    const int previous = m_nPage;
    m_nPage = page;
    return previous;
}

void SliderModel::SetMargins(int left, int top, int right, int bottom)
{
    m_nMarginLeft = left;
    m_nMarginTop = top;
    m_nMarginRight = right;
    m_nMarginBottom = bottom;
}

void SliderModel::SetChannelSize(int width, int height)
{
    m_nChannelWidth = width;
    m_nChannelHeight = height;
}

void SliderModel::SetThumbSize(int width, int height)
{
    m_nThumbWidth = width;
    m_nThumbHeight = height;
}

// An empty range, or a thumb that fills the channel, has no travel to map: the thumb stays
// at the start and every pixel reads as the minimum.
int SliderModel::PosToPixel(int position) const
{
    const int start = StartMargin() + ThumbSize() / 2;
    if (m_nMax == m_nMin)
        return start;
    const double ratio = double(position - m_nMin) / double(m_nMax - m_nMin);
    return start + int(Travel() * ratio);
}

int SliderModel::PixelToPos(int pixel) const
{
    const int travel = Travel();
    if (travel == 0)
        return m_nMin;
    const double along = double(pixel - StartMargin() - ThumbSize() / 2) / double(travel);
    return int(m_nMin + along * double(m_nMax - m_nMin));
}

SliderPoint SliderModel::ThumbOrigin() const
{
    const int centre = ThumbCentre();
    if (m_bVertical)
        return {m_nMarginLeft, centre - m_nThumbHeight / 2};
    return {centre - m_nThumbWidth / 2, m_nMarginTop};
}

bool SliderModel::ButtonDown(int x, int y)
{
    if (!m_bEnabled)
        return false;
    const int coordinate = AxisOf(x, y);
    m_bDragging = true;
    m_nDragOffset = OnThumb(coordinate) ? coordinate - ThumbCentre() : 0;
    ClickStep(coordinate);
    return true;
}

void SliderModel::MouseMove(int x, int y)
{
    if (!m_bDragging || !m_bEnabled)
        return;
    const int target = LimitedTarget(AxisOf(x, y));
    if (target == ThumbCentre())
        return;
    // Only a change is worth a moving notice: a pixel that truncates to the same position
    // moves nothing.
    const int position = Clamped(PixelToPos(target));
    if (position == m_nPos)
        return;
    m_nPos = position;
    m_bMoved = true;
}

bool SliderModel::ButtonUp()
{
    if (!m_bEnabled)
        return false;
    m_bDragging = false;
    m_bMoved = false;
    return true;
}

bool SliderModel::TimerTick()
{
    const bool moved = m_bMoved;
    m_bMoved = false;
    return moved;
}

bool SliderModel::Key(SliderKey key)
{
    if (!m_bEnabled)
        return false;
    const int back = m_bReverseKeys ? 1 : -1;
    switch (key) {
    case SliderKey::PageUp: StepBy(-m_nPage); break;
    case SliderKey::PageDown: StepBy(m_nPage); break;
    case SliderKey::Home: m_nPos = Clamped(m_nMin); break;
    case SliderKey::End: m_nPos = Clamped(m_nMax); break;
    case SliderKey::Left:
    case SliderKey::Up: StepBy(back); break;
    case SliderKey::Right:
    case SliderKey::Down: StepBy(-back); break;
    }
    return true;
}

// One notch moves one position. Deltas below a notch add up until they make one, so a
// touchpad moves the slider as a wheel does; a turn the other way starts a fresh sum. Only
// single notches step: one message of more than a notch moves nothing, but is still reported.
bool SliderModel::Wheel(int delta)
{
    if (!m_bEnabled)
        return false;
    if (std::abs(delta) > WHEEL_NOTCH)
        return true;
    if ((delta > 0 && m_nWheelGathered < 0) || (delta < 0 && m_nWheelGathered > 0))
        m_nWheelGathered = 0;
    m_nWheelGathered += delta;
    if (m_nWheelGathered >= WHEEL_NOTCH) {
        m_nWheelGathered -= WHEEL_NOTCH;
        StepBy(-1);
    } else if (m_nWheelGathered <= -WHEEL_NOTCH) {
        m_nWheelGathered += WHEEL_NOTCH;
        StepBy(1);
    }
    return true;
}

bool SliderModel::SetEnabled(bool enabled)
{
    m_bEnabled = enabled;
    if (enabled || !m_bDragging)
        return false;
    m_bDragging = false;
    return true;
}

void SliderModel::SetFrequency(int hz)
{
    if (m_nFrequencyMode == 1)
        m_nPos = m_nMax - FreqToIndex(hz);
    else if (m_nFrequencyMode == 2)
        m_nPos = m_nMax + HIGH_BAND_INDEX_OFFSET - FreqToIndex(hz);
    m_nPos = Clamped(m_nPos);
}

int SliderModel::GetFrequency() const
{
    int position = m_nPos;
    if (m_nFrequencyMode == 1 && position == 136)
        position = 135;
    int index = m_nMax - position;
    if (m_nFrequencyMode == 2)
        index += HIGH_BAND_INDEX_OFFSET;
    // A range wider than the table would read past it.
    index = std::clamp(index, 0, FREQ_POINTS - 1);
    return int(g_FreqTable[std::size_t(index)]);
}

// Limited to the maximum first, then to the minimum, so an inverted range reads as its minimum.
int SliderModel::Clamped(int position) const
{
    return std::max(std::min(position, m_nMax), m_nMin);
}

int SliderModel::LimitedTarget(int coordinate) const
{
    const int target = coordinate - m_nDragOffset;
    const int first = StartMargin() + ThumbSize() / 2;
    const int last = ChannelSize() - EndMargin() - ThumbSize() / 2;
    return std::max(std::min(target, last), first);
}

bool SliderModel::OnThumb(int coordinate) const
{
    const int top = ThumbCentre() - ThumbSize() / 2;
    return coordinate >= top && coordinate < top + ThumbSize();
}

// A press on the thumb starts a drag; a press beside it moves one step toward the press and
// starts none. The step stays inside the range, also where truncation of the pixel reads the
// press as the current position.
void SliderModel::ClickStep(int coordinate)
{
    const int target = LimitedTarget(coordinate);
    if (target == ThumbCentre())
        return;
    const int pressed = PixelToPos(target);
    StepBy(m_nPos - pressed > 0 ? -1 : 1);
    m_bDragging = false;
    m_bMoved = true;
}
