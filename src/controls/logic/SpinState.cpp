#include "controls/logic/SpinState.h"

#include <algorithm>
#include <utility>

#include "controls/logic/NumberText.h"
#include "model/DataDefine.h"

void SpinState::SetRange(NumEditState& edit, int min, int max)
{
    m_min = min;
    m_max = max;
    edit.SetRange(min, max);
    m_kind = edit.Kind();
    // A later range leaves the position where it is.
    if (!m_bRangeSet)
        m_position = min;
    m_bRangeSet = true;
}

int SpinState::GetPos(NumEditState& edit, const std::string& editText)
{
    m_position = edit.GetValue(editText);
    return m_position;
}

bool SpinState::SetPos(NumEditState& edit, int step)
{
    if (step < m_min || step > m_max)
        return false;
    m_position = step;
    edit.SetValue(step);
    return true;
}

bool SpinState::Step(NumEditState& edit, const std::string& editText, int delta)
{
    // Text typed and not read yet is where the step starts from.
    const int start = edit.IsTyped() ? GetPos(edit, editText) : m_position;
    const int next = std::max(std::min(start + delta, m_max), m_min);
    if (next != m_position) {
        m_position = next;
        m_bPending = true;
    }
    if (IsFrequencyKind(m_kind))
        StepFrequency(edit);
    edit.SetValue(m_position);
    // A step announced at once leaves the change pending, so the next release announces
    // once more.
    return !m_bHeld;
}

void SpinState::StepFrequency(NumEditState& edit)
{
    const int shown = edit.Value();
    if (m_position == shown)
        return;  // the range stopped the step
    const int i = FreqToIndex(m_position);
    int walked;
    if (m_position > shown)
        walked = std::min(WholePart(g_FreqTable[std::size_t(std::min(i + 1, FREQ_POINTS - 1))]), m_max);
    else
        walked = std::max(i == 0 ? 0 : WholePart(g_FreqTable[std::size_t(i - 1 == 0 ? 1 : i - 1)]), m_min);
    SetPos(edit, walked);
}

bool SpinState::Release()
{
    m_bHeld = false;
    return std::exchange(m_bPending, false);
}

bool SpinState::Tick()
{
    return std::exchange(m_bPending, false);
}
