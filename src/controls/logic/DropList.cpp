/*
 * Holds the rows of a drop list and two selections that must follow them: the current one, which
 * pointer tracking moves, and the committed one, to which it can be restored. Inserting or
 * deleting rows adjusts both by index. Changes of row height, view height or scroll position pass
 * through ClampTopIndex, which keeps the top row between 0 and the last position that still fills
 * the view.
 */
#include "controls/logic/DropList.h"

#include <algorithm>

namespace {

constexpr int WHEEL_NOTCH = 120;

}  // namespace

int CDropList::AddString(const std::string& text)
{
    return AddPlainRow(GetCount(), text);
}

int CDropList::InsertString(int index, const std::string& text)
{
    if (index == -1)
        index = GetCount();
    if (index < 0 || index > GetCount())
        return -1;
    return AddPlainRow(index, text);
}

int CDropList::AddPlainRow(int index, const std::string& text)
{
    // The one-row case selects before the insert, so only a remembered index of 0 has a row to
    // select; inserting at 0 then moves that selection to 1.
    if (m_items.empty())
        ++m_nGroups;
    else if (m_items.size() == 1)
        SetCurSel(m_nLastSel);
    m_items.insert(m_items.begin() + index, DropListItem{text});
    FollowInsert(m_nCurSel, index);
    FollowInsert(m_nCommitted, index);
    return index;
}

void CDropList::FollowInsert(int& selection, int index)
{
    if (selection >= index)
        ++selection;
}

void CDropList::FollowErase(int& selection, int first, int last)
{
    // Erasing rows 2 to 4 means first 2 and last 5: selection 6 becomes 3, selection 3 is lost and
    // selection 1 stays.
    if (selection >= last)
        selection -= last - first;
    else if (selection >= first)
        selection = NO_ROW;
}

int CDropList::AddItem(const std::string& text, int group, COLORREF textColour, COLORREF highlightedTextColour)
{
    if (group > m_nGroups + 1)
        return -1;
    DropListItem item{text, false, textColour, highlightedTextColour};
    if (group == m_nGroups + 1) {
        item.separator = true;
        ++m_nGroups;
    }
    m_items.push_back(item);
    return GetCount() - 1;
}

int CDropList::DeleteString(int index)
{
    if (!HasRow(index))
        return -1;
    if (!m_items[static_cast<std::size_t>(index)].separator) {
        ForgetRows(index, index + 1);
        return GetCount();
    }
    --m_nGroups;
    int end = index + 1;
    while (end < GetCount() && !m_items[static_cast<std::size_t>(end)].separator)
        ++end;
    // Must be read before ForgetRows, which lowers GetCount while end keeps its old value.
    const bool nextGroupStays = end < GetCount();
    ForgetRows(index, end);
    return nextGroupStays ? 1 : GetCount();
}

// Removes rows first..last-1; the selection moves with the rows after them and is lost
// when its own row goes.
void CDropList::ForgetRows(int first, int last)
{
    m_items.erase(m_items.begin() + first, m_items.begin() + last);
    FollowErase(m_nCurSel, first, last);
    FollowErase(m_nCommitted, first, last);
    ClampTopIndex();
}

void CDropList::ResetContent()
{
    m_items.clear();
    m_nGroups = 0;
    m_nCurSel = NO_ROW;
    m_nCommitted = NO_ROW;
    m_nLastSel = 0;
    m_nTopIndex = 0;
}

bool CDropList::SetCurSel(int index)
{
    if (!HasRow(index))
        return false;
    m_nCurSel = index;
    return true;
}

bool CDropList::Commit(int index)
{
    if (!SetCurSel(index))
        return false;
    m_nCommitted = index;
    return true;
}

void CDropList::SetRowHeight(int pixels)
{
    m_nRowHeight = std::max(1, pixels);
    ClampTopIndex();
}

void CDropList::SetViewHeight(int pixels)
{
    m_nViewHeight = std::max(0, pixels);
    ClampTopIndex();
}

int CDropList::FullyVisibleRows() const
{
    // SetRowHeight keeps the divisor at 1 or more, and a view shorter than one row still counts as
    // showing one.
    return std::max(1, m_nViewHeight / m_nRowHeight);
}

void CDropList::ClampTopIndex()
{
    // Ten rows with three visible give a last top of 7; a list shorter than the view gives 0.
    const int lastTop = std::max(0, GetCount() - FullyVisibleRows());
    m_nTopIndex = std::clamp(m_nTopIndex, 0, lastTop);
}

void CDropList::ScrollBy(int rows)
{
    m_nTopIndex += rows;
    ClampTopIndex();
}

void CDropList::EnsureVisible(int index)
{
    if (!HasRow(index))
        return;
    if (index < m_nTopIndex)
        m_nTopIndex = index;
    else if (index >= m_nTopIndex + FullyVisibleRows())
        m_nTopIndex = index - FullyVisibleRows() + 1;
    ClampTopIndex();
}

void CDropList::Wheel(int delta)
{
    m_nWheelRest += delta;
    // Part turns carry over: a delta of 200 scrolls one notch, three rows up, and leaves 80, so 40
    // more makes the next notch.
    const int notches = m_nWheelRest / WHEEL_NOTCH;
    m_nWheelRest -= notches * WHEEL_NOTCH;
    ScrollBy(-notches * WHEEL_SCROLL_ROWS);
}

int CDropList::RowAt(int y) const
{
    if (y < 0)
        return NO_ROW;
    const int index = m_nTopIndex + y / m_nRowHeight;
    return HasRow(index) ? index : NO_ROW;
}

void CDropList::TrackPointer(int y)
{
    // Where there is no row, RowAt gives NO_ROW, which SetCurSel refuses, so the previous
    // selection stays.
    SetCurSel(RowAt(y));
}
