#pragma once
// A list of the kind the form and the EQ panel keep hidden and no code shows (the
// link-group lists, the panel's crossover and release lists): its rows and the chosen
// one, kept as the toolkit's choice control keeps them, without the platform's own list
// widget, which took a millisecond and more to make for each of these. Setting the
// selection in code posts nothing; a user's choice would come as wxEVT_CHOICE, and a
// hidden list gets none. User-interface thread only.

#include <vector>

#include <wx/string.h>

#include "controls/SkinControl.h"

class CComboBox : public CSkinControl {
public:
    CComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);

    // Adds a row at the end; its index.
    int Append(const wxString& text);
    // Removes every row; no row is chosen then.
    void Clear();
    unsigned int GetCount() const { return unsigned(m_rows.size()); }
    // The row's text; empty for an index with no row.
    wxString GetString(unsigned int index) const;
    // The chosen row, or wxNOT_FOUND.
    int GetSelection() const { return m_nSelection; }
    // Chooses the row; wxNOT_FOUND, or an index with no row, chooses none.
    void SetSelection(int index);

    // The chosen row's text over the parent's picture, should the list ever show.
    void Render(wxDC& dc) override;

private:
    std::vector<wxString> m_rows;
    int m_nSelection = wxNOT_FOUND;
};
