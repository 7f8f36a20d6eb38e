#pragma once
// The rows of a drop-down popup, drawn by us: dark rows, a blue highlight that follows the
// pointer, per-row text colours, bold separator rows that open groups with a line after
// their title, ellipses on rows too long to show, and a slim scroll bar when the rows do
// not all fit. Pointer moves select without choosing; a click, or a key that moves the
// selection, asks the popup to take the choice. User-interface thread only.

#include <wx/font.h>

#include "controls/SkinControl.h"
#include "model/ColorRefType.h"

class CDropWnd;
class CDropList;

class CDropListBox : public CSkinControl {
public:
    static constexpr int LIST_ID = 1825;

    CDropListBox(CDropWnd* popup, CDropList& rows);

    // Only while no row font is set: plain rows use it, separator rows a bold copy, and
    // the row height becomes the font's pixel height.
    void SetRowFont(const wxFont& font);
    void SetBackColor(COLORREF colour);
    void SetSelColor(COLORREF colour);

    // The rows or the selection changed from outside: repaints now.
    void RowsChanged() { RedrawNow(); }

    // Whether the pointer is over the list now (the last pointer event said so).
    bool PointerInside() const { return m_bPointerInside; }

    void Render(wxDC& dc) override;

private:
    void RenderRow(wxDC& dc, int index, const wxRect& row, int textRight);
    void RenderScrollBar(wxDC& dc);
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);
    void Track(int y);

    CDropWnd* m_pPopup;
    CDropList& m_rows;
    wxFont m_rowFont;
    wxFont m_separatorFont;
    wxColour m_back{50, 50, 50};
    wxColour m_highlight{0, 120, 215};
    bool m_bPointerInside = false;
};
