#pragma once
// The pair-link dialog: before left and right outputs are linked, the user chooses the
// side whose settings are copied onto the other, on two picture cards over a background
// that asks the question and names each side; exactly one card is chosen at a time. The
// caller sets the pair kind (the English title: front, rear or sub pair), runs it and,
// after OK, reads the chosen side. User-interface thread only.

#include <wx/bitmap.h>
#include <wx/dialog.h>

class CBitButton;
class CSkinPanel;
class wxCloseEvent;
class wxCommandEvent;

class CCH_Link_Dlg : public wxDialog {
public:
    explicit CCH_Link_Dlg(wxWindow* parent = nullptr);

    // wxID_OK or wxID_CANCEL.
    int DoModal();

    int m_nPairKind = 0;  // in: 0 front pair, 1 rear pair, 2 sub pair
    int m_nBaseSide = 0;  // out: 0 copy left onto right, 1 right onto left
    int m_nRadio = 0;     // bound to the hidden radios; nothing reads it

    CBitButton& Button(int id) const;

private:
    void CreateControls();
    void OnInitDialog();
    void OnButton(wxCommandEvent& event);
    void ChooseSide(int side);
    void OnClose(wxCloseEvent& event);

    CSkinPanel* m_pGround = nullptr;
    wxBitmap m_bmBackCn;
    wxBitmap m_bmBackEn;
};
