#pragma once
// The link-all dialog: which of the front, rear, centre and sub outputs (0..5) is the base
// when all six are put into one link group. Six radios, exactly one chosen; the first at
// opening. Texts in the display language. User-interface thread only.

#include <array>

#include <wx/dialog.h>

class wxRadioButton;

class CAll_Link_Dlg : public wxDialog {
public:
    explicit CAll_Link_Dlg(wxWindow* parent = nullptr);

    // wxID_OK or wxID_CANCEL; after OK m_nBaseChannel names the base output.
    int DoModal();

    int m_nBaseChannel = 0;

    wxRadioButton& Radio(int k) const { return *m_radios[std::size_t(k)]; }

private:
    void OnInitDialog();

    std::array<wxRadioButton*, 6> m_radios{};
};
