/*
 * Keeps colours apart from the cell text, which lives in the grid's own table. The setters write
 * colour records or defaults, and the attribute provider asks CellLookOf for the outcome when the
 * grid fetches a cell's attributes. The grid caches those attributes, so each colour change must
 * end in ShowColours. Rows should be removed through DeleteItem or DeleteAllItems, which keep the
 * records in step.
 */
#include "controls/ColorListCtrl.h"

#include <wx/settings.h>

#include "res/ColorRef.h"

namespace {

// Hands the grid each cell's colours from the list's records as it draws the cell.
class CellColourProvider : public wxGridCellAttrProvider {
public:
    explicit CellColourProvider(const CColorListCtrl& list) : m_list(list) {}

    wxGridCellAttr* GetAttr(int row, int column, wxGridCellAttr::wxAttrKind kind) const override
    {
        wxGridCellAttr* base = wxGridCellAttrProvider::GetAttr(row, column, kind);
        // The base attribute may be shared by a whole column, so it is cloned before colouring;
        // otherwise one cell's colours would spread to the others. The reference got from the base
        // is released here, and the caller takes over the new one.
        wxGridCellAttr* attr = base ? base->Clone() : new wxGridCellAttr;
        if (base)
            base->DecRef();
        const CellLook look = m_list.CellLookOf(row, column);
        attr->SetTextColour(WxColour(look.text));
        attr->SetBackgroundColour(WxColour(look.back));
        return attr;
    }

private:
    const CColorListCtrl& m_list;
};

}  // namespace

CColorListCtrl::CColorListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxGrid(parent, id, pos, size, wxBORDER_SIMPLE)
{
    CreateGrid(0, 0, wxGridSelectRows);
    // CreateGrid must run first, as it makes the table. The table takes ownership of the provider,
    // so nothing here deletes it.
    GetTable()->SetAttrProvider(new CellColourProvider(*this));
    EnableEditing(false);
    HideRowLabels();
    DisableDragColSize();
    DisableDragRowSize();
    DisableDragColMove();
    EnableGridLines(false);
    SetCellHighlightPenWidth(0);
    SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
    SetColLabelSize(GetCharHeight() + 8);
    SetDefaultRowSize(GetCharHeight() + 6, true);
}

int CColorListCtrl::InsertColumn(int column, const wxString& heading, int alignment, int width)
{
    // An index out of range is pulled to the nearest end: 99 in a list of three columns appends at
    // 3. Callers should use the returned index.
    column = std::clamp(column, 0, GetNumberCols());
    InsertCols(column, 1);
    SetColLabelValue(column, heading);
    SetColSize(column, width);
    wxGridCellAttr* attr = new wxGridCellAttr;
    attr->SetAlignment(alignment, wxALIGN_CENTRE);
    // The grid takes over the attribute. It carries the column's alignment, which the provider's
    // clone keeps when it adds colours.
    SetColAttr(column, attr);
    ShowColours();
    return column;
}

int CColorListCtrl::InsertItem(int row, const wxString& text)
{
    row = std::clamp(row, 0, GetNumberRows());
    InsertRows(row, 1);
    // Without columns the row is still added, but there is no cell to hold the text.
    if (GetNumberCols() > 0)
        SetCellValue(row, 0, text);
    ShowColours();
    return row;
}

bool CColorListCtrl::SetItemText(int row, int column, const wxString& text)
{
    if (row < 0 || row >= GetNumberRows() || column < 0 || column >= GetNumberCols())
        return false;
    SetCellValue(row, column, text);
    return true;
}

wxString CColorListCtrl::GetCellText(int row, int column) const
{
    if (row < 0 || row >= GetNumberRows() || column < 0 || column >= GetNumberCols())
        return {};
    return GetCellValue(row, column);
}

void CColorListCtrl::SetDefaultColours(COLORREF text, COLORREF back)
{
    m_defaults = CellLook{text, back};
    // The ground beyond the last row and column takes the list's background too.
    SetDefaultCellBackgroundColour(WxColour(back));
    GetGridWindow()->SetBackgroundColour(WxColour(back));
    ShowColours();
}

void CColorListCtrl::SetCellColours(int row, int column, COLORREF text, COLORREF back)
{
    m_colours.SetCell(row, column, text, back);
    ShowColours();
}

void CColorListCtrl::SetRowColours(int row, COLORREF text, COLORREF back)
{
    if (GetNumberCols() == 0)
        return;
    // Only the columns present now are passed on, so a column added later is not covered by this
    // call.
    m_colours.SetRow(row, GetNumberCols(), text, back);
    ShowColours();
}

void CColorListCtrl::ClearColours()
{
    m_colours.Clear();
    ShowColours();
}

bool CColorListCtrl::DeleteItem(int row)
{
    if (row < 0 || row >= GetNumberRows())
        return false;
    DeleteRows(row, 1);
    // Deleting row 2 moves row 3 up to 2, so the colour records must move the same way before the
    // repaint.
    m_colours.DeleteRow(row);
    ShowColours();
    return true;
}

bool CColorListCtrl::DeleteAllItems()
{
    if (GetNumberRows() > 0)
        DeleteRows(0, GetNumberRows());
    // Runs for an empty list too, since records may exist without rows. The default colours stay.
    ClearColours();
    return true;
}

CellLook CColorListCtrl::CellLookOf(int row, int column) const
{
    if (m_defaults)
        return m_colours.LookOf(row, column, *m_defaults);
    // Read afresh at each call, so a change of system colours is picked up when attributes are
    // next fetched.
    const CellLook system{ColorRefOf(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)),
                          ColorRefOf(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW))};
    return m_colours.LookOf(row, column, system);
}

// The list repaints at once after each change of its colours.
void CColorListCtrl::ShowColours()
{
    // Without this the grid could repaint from attributes cached with the old colours.
    ClearAttrCache();
    ForceRefresh();
    Update();
}
