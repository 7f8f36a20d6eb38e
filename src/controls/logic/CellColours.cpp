/*
 * Setting a cell appends a record and leaves earlier ones in place, and LookOf searches from the
 * newest back, so the latest colours win.
 */
#include "controls/logic/CellColours.h"

#include <algorithm>

void CCellColours::SetCell(int row, int column, COLORREF text, COLORREF back)
{
    m_records.push_back({row, column, text, back});
}

void CCellColours::SetRow(int row, int columns, COLORREF text, COLORREF back)
{
    for (int column = 0; column < columns; ++column)
        SetCell(row, column, text, back);
}

void CCellColours::DeleteRow(int row)
{
    // The erase must come before the shift: when row 2 is deleted, row 3's records become row 2
    // and would be erased too.
    std::erase_if(m_records, [row](const CellColour& record) { return record.row == row; });
    for (CellColour& record : m_records)
        if (record.row > row)
            --record.row;
}

CellLook CCellColours::LookOf(int row, int column, CellLook defaults) const
{
    const auto last = std::find_if(m_records.rbegin(), m_records.rend(), [&](const CellColour& record) {
        return record.row == row && record.column == column;
    });
    return last == m_records.rend() ? defaults : CellLook{last->text, last->back};
}
