#pragma once
// A report list whose single cells or whole rows can have text and background colours of
// their own, and whose columns the user cannot resize by dragging the header dividers.
// A cell takes the colours set last for it, else the system's window colours; deleting a
// row keeps every other row's colours with that row. Built on the toolkit's grid, the
// list control of this toolkit that can colour single cells; it reads only, one row a
// selection, with headings and no row labels. User-interface thread only.

#include <optional>

#include <wx/grid.h>

#include "controls/logic/CellColours.h"

class CColorListCtrl : public wxGrid {
public:
    CColorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize);

    // alignment: wxALIGN_LEFT, wxALIGN_CENTRE or wxALIGN_RIGHT.
    int InsertColumn(int column, const wxString& heading, int alignment = wxALIGN_LEFT, int width = 80);
    int GetColumnCount() const { return GetNumberCols(); }
    // A row with its first cell; later rows move down (their colour records stay where they
    // were, as the list control's do).
    int InsertItem(int row, const wxString& text);
    bool SetItemText(int row, int column, const wxString& text);
    wxString GetCellText(int row, int column) const;
    int GetItemCount() const { return GetNumberRows(); }

    // The colours of every cell that has none of its own; the system's window colours
    // until set.
    void SetDefaultColours(COLORREF text, COLORREF back);
    void SetCellColours(int row, int column, COLORREF text, COLORREF back);
    // Every column of the header; nothing without columns.
    void SetRowColours(int row, COLORREF text, COLORREF back);
    void ClearColours();
    bool DeleteItem(int row);
    bool DeleteAllItems();

    // The colours a cell draws in now.
    CellLook CellLookOf(int row, int column) const;

private:
    void ShowColours();

    CCellColours m_colours;
    std::optional<CellLook> m_defaults;
};
