/*
 * Keeps one step and passes it with its kind and parameters to the value-kind functions, which
 * turn it into text and back. The typed flag steers both readers: GetValue reads the text only
 * while it is set, and Leave asks something of the window only then.
 */
#include "controls/logic/NumEditState.h"

std::optional<std::string> NumEditState::Text()
{
    return FormatValue(m_kind, m_value, m_params);
}

bool NumEditState::SetValue(int step)
{
    if (step < m_params.min || step > m_params.max)
        return false;
    m_value = step;
    return true;
}

void NumEditState::SetRange(int min, int max)
{
    m_params.min = min;
    m_params.max = max;
    m_value = min;
}

void NumEditState::SetKind(int kind, const std::string& unit)
{
    m_kind = kind;
    m_params.unit = unit;
}

int NumEditState::GetValue(const std::string& text)
{
    if (m_bTyped) {
        // Text that cannot be read leaves the old step, yet the flag is still cleared.
        if (const std::optional<int> step = ReadText(m_kind, text, m_params))
            m_value = *step;
        m_bTyped = false;
    }
    return m_value;
}

LeaveAction NumEditState::Leave(const std::string& text)
{
    if (!m_bTyped && !CommitsUntypedText(m_kind))
        return {};
    const CommitResult result = CommitText(m_kind, text, m_value, m_params);
    switch (result.outcome) {
    case CommitOutcome::Nothing: return {};
    case CommitOutcome::Restore:
        // The previous value stays; typed garbage gives way to its text again.
        return m_bTyped ? LeaveAction{Text(), false} : LeaveAction{};
    // The step is stored before Text() runs, so the text shows the new value.
    case CommitOutcome::Stored: m_value = result.step; return m_bTyped ? LeaveAction{Text(), true} : LeaveAction{};
    }
    return {};
}
