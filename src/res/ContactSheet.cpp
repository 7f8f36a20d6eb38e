/*
 * Collects one cell per table entry with its drawn bitmap, places the cells in rows, and only then
 * creates the sheet, because its height comes out of the layout. The cells keep pointers into the
 * table, so the table must stay unchanged while a sheet is made. Saving draws a fresh sheet each
 * time.
 */
#include "res/ContactSheet.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "res/Art.h"
#include "res/ArtPalette.h"
#include "res/ArtTable.h"
#include "res/SharedObjects.h"

namespace {

constexpr int SHEET_WIDTH = 1400;
constexpr int CELL_GAP = 10;
constexpr int LABEL_HEIGHT = 14;
constexpr int MIN_CELL_WIDTH = 100;
constexpr int LARGE_WIDTH = 400;  // wider pictures are shown at half size

struct Cell {
    const ArtEntry* entry;
    wxBitmap picture;
    wxRect place;  // picture area; the label sits below it
};

wxBitmap Shown(const ArtEntry& entry, bool chinese)
{
    wxBitmap picture = ArtBitmapIn(entry.id, chinese);
    if (picture.IsOk() && entry.width > LARGE_WIDTH) {
        wxImage half = picture.ConvertToImage().Scale(entry.width / 2, entry.height / 2, wxIMAGE_QUALITY_HIGH);
        picture = wxBitmap(half);
    }
    return picture;
}

// Lays the cells out in rows, left to right; returns the sheet's height.
int LayOut(std::vector<Cell>& cells)
{
    int x = CELL_GAP, y = CELL_GAP, rowHeight = 0;
    for (Cell& cell : cells) {
        const wxSize size = cell.picture.IsOk() ? cell.picture.GetSize() : wxSize(20, 10);
        const int width = std::max(size.x, MIN_CELL_WIDTH);
        // The second test keeps a picture wider than the sheet from leaving an empty row above it.
        // With x at 1300, a cell 100 wide would end at 1400, past 1390, so it opens the next row
        // at x 10.
        if (x + width > SHEET_WIDTH - CELL_GAP && x > CELL_GAP) {
            x = CELL_GAP;
            y += rowHeight + LABEL_HEIGHT + CELL_GAP;
            rowHeight = 0;
        }
        cell.place = wxRect(x, y, size.x, size.y);
        x += width + CELL_GAP;
        rowHeight = std::max(rowHeight, size.y);
    }
    return y + rowHeight + LABEL_HEIGHT + CELL_GAP;
}

}  // namespace

wxBitmap MakeContactSheet(bool chinese)
{
    std::vector<Cell> cells;
    for (const ArtEntry& entry : ArtTable())
        cells.push_back({&entry, Shown(entry, chinese), {}});
    const int height = LayOut(cells);

    wxBitmap sheet(SHEET_WIDTH, height, 24);
    wxMemoryDC dc(sheet);
    dc.SetBackground(wxBrush(ART_PANEL));
    dc.Clear();
    dc.SetFont(FontOfHeight(11));
    dc.SetTextForeground(ART_TEXT_DIM);
    for (const Cell& cell : cells) {
        if (cell.picture.IsOk())
            dc.DrawBitmap(cell.picture, cell.place.GetTopLeft(), true);
        else
            dc.DrawText("(none)", cell.place.GetTopLeft());
        const wxString label = wxString::Format("%d %s", cell.entry->id, ArtStateName(cell.entry->state));
        // GetBottom is the last pixel row inside the picture: one at y 10 and 50 high ends at 59,
        // so its label starts at 61.
        dc.DrawText(label, cell.place.x, cell.place.GetBottom() + 2);
    }
    // The bitmap has to leave the DC before the caller can draw or save it.
    dc.SelectObject(wxNullBitmap);
    return sheet;
}

bool WriteContactSheet(const wxString& path, bool chinese)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    return MakeContactSheet(chinese).SaveFile(path, wxBITMAP_TYPE_PNG);
}
