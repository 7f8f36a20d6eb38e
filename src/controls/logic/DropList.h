// The rows of a drop-down list and what the list decides without a window: groups opened
// by separator rows, the selection that follows the pointer, the index of the last row
// chosen from the popup, the row height and which rows a popup of a given height shows.
// The popup list window draws these rows and feeds pointer, wheel and key input into it.
// User-interface thread only.
#pragma once

#include <string>
#include <vector>

#include "model/ColorRefType.h"

// One row: a separator row opens a group and carries the group's title as its text.
struct DropListItem {
    std::string text;
    bool separator = false;
    COLORREF textColour = MakeColorRef(255, 255, 255);
    COLORREF highlightedTextColour = MakeColorRef(255, 255, 255);
};

class CDropList {
public:
    static constexpr int DEFAULT_ROW_HEIGHT = 16;  // until a row font is given
    static constexpr int NO_ROW = -1;
    static constexpr int WHEEL_SCROLL_ROWS = 3;  // rows one wheel notch scrolls the list

    // Appends a plain white row; its index. The first row of an empty list opens group 1;
    // adding a second row to a one-row list first selects the remembered index.
    int AddString(const std::string& text);
    // As AddString, at index (-1 appends); -1 when index lies past the end.
    int InsertString(int index, const std::string& text);
    // A row of group `group`: group count + 1 makes it a separator row opening that group,
    // a group up to the count a plain row with the given colours; -1 (nothing added) for a
    // group above count + 1. Rows are always appended.
    int AddItem(const std::string& text, int group, COLORREF textColour, COLORREF highlightedTextColour);
    // -1 for an index with no row. A plain row goes alone (result: rows left); a separator
    // row takes its group's rows with it, up to the next separator row, which stays
    // (result 1), or to the end of the list (result: rows left).
    int DeleteString(int index);
    // No rows, no groups, nothing selected, remembered index 0.
    void ResetContent();

    int GetCount() const { return static_cast<int>(m_items.size()); }
    int GetGroupCount() const { return m_nGroups; }
    bool HasRow(int index) const { return index >= 0 && index < GetCount(); }
    const DropListItem& GetItem(int index) const { return m_items.at(static_cast<std::size_t>(index)); }

    // The list's selection (NO_ROW when none). Selecting an index with no row does nothing
    // and answers false.
    int GetCurSel() const { return m_nCurSel; }
    bool SetCurSel(int index);

    // The index of the last row chosen from the popup.
    int GetLastSel() const { return m_nLastSel; }
    void SetLastSel(int index) { m_nLastSel = index; }

    // The committed selection: the row last chosen or set by the program. It moves with
    // its row when rows are inserted or deleted before it; the selection returns to it
    // when the popup closes without a choice.
    int GetCommitted() const { return m_nCommitted; }
    bool Commit(int index);
    void RestoreCommitted() { m_nCurSel = m_nCommitted; }

    // Every row has one height; the row font's height once a font is given.
    int GetRowHeight() const { return m_nRowHeight; }
    void SetRowHeight(int pixels);

    // The popup's list area: its height in pixels decides how many rows show at once.
    void SetViewHeight(int pixels);
    int GetTopIndex() const { return m_nTopIndex; }
    int FullyVisibleRows() const;
    // True when the rows do not all fit the view, so the list scrolls.
    bool Scrolls() const { return GetCount() * m_nRowHeight > m_nViewHeight; }
    // Scrolls by rows (negative: up), within the rows there are.
    void ScrollBy(int rows);
    // Scrolls just far enough that the row shows whole.
    void EnsureVisible(int index);
    // A wheel turn over the list: away from the user (positive delta) scrolls up.
    void Wheel(int delta);
    // The row at y pixels below the view's top, NO_ROW below the last row.
    int RowAt(int y) const;
    // The row's top in the view (negative or past the view when scrolled out).
    int RowTop(int index) const { return (index - m_nTopIndex) * m_nRowHeight; }

    // Hot tracking: the row under the pointer becomes the selection; no notice.
    void TrackPointer(int y);

private:
    int AddPlainRow(int index, const std::string& text);
    void ClampTopIndex();
    void ForgetRows(int first, int last);
    static void FollowInsert(int& selection, int index);
    static void FollowErase(int& selection, int first, int last);

    std::vector<DropListItem> m_items;
    int m_nGroups = 0;
    int m_nCurSel = NO_ROW;
    int m_nCommitted = NO_ROW;
    int m_nLastSel = 0;
    int m_nRowHeight = DEFAULT_ROW_HEIGHT;
    int m_nViewHeight = 0;
    int m_nTopIndex = 0;
    int m_nWheelRest = 0;
};
