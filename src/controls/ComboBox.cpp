/*
 * The rows and one selection index make up the whole state. Clear and SetSelection keep that index
 * at either wxNOT_FOUND or an existing row, and Append only adds rows, so Render can index the
 * vector after one test.
 */
#include "controls/ComboBox.h"

CComboBox::CComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size)
{
}

int CComboBox::Append(const wxString& text)
{
    m_rows.push_back(text);
    return int(m_rows.size()) - 1;
}

void CComboBox::Clear()
{
    m_rows.clear();
    // Reset together with the rows, or Render would index an empty vector.
    m_nSelection = wxNOT_FOUND;
    Redraw();
}

wxString CComboBox::GetString(unsigned int index) const
{
    return index < m_rows.size() ? m_rows[index] : wxString();
}

void CComboBox::SetSelection(int index)
{
    m_nSelection = index >= 0 && index < int(m_rows.size()) ? index : wxNOT_FOUND;
    Redraw();
}

void CComboBox::Render(wxDC& dc)
{
    PaintParentUnder(dc);
    if (m_nSelection == wxNOT_FOUND)
        return;
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(m_rows[std::size_t(m_nSelection)], 2, 0);
}
