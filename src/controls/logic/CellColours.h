// The cell colours of the colour list: records of (row, column, text colour, background
// colour) in the order they were set; a cell takes the colours of the last record that
// names it, else the list's default colours. Deleting a row drops its records and moves
// the records of the rows below it up with their rows, so each row keeps its colours.
// User-interface thread only.
#pragma once

#include <vector>

#include "model/ColorRefType.h"

struct CellColour {
    int row = -1;
    int column = -1;
    COLORREF text = 0;
    COLORREF back = 0;
};

struct CellLook {
    COLORREF text = 0;
    COLORREF back = 0;
    friend bool operator==(const CellLook&, const CellLook&) = default;
};

class CCellColours {
public:
    void SetCell(int row, int column, COLORREF text, COLORREF back);
    // Every one of `columns` columns of the row.
    void SetRow(int row, int columns, COLORREF text, COLORREF back);
    void Clear() { m_records.clear(); }
    void DeleteRow(int row);

    CellLook LookOf(int row, int column, CellLook defaults) const;
    std::size_t RecordCount() const { return m_records.size(); }

private:
    std::vector<CellColour> m_records;
};
