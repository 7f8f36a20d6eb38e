#pragma once
// The model-select dialog: how outputs 4 and 5 are laid out, as a centre output with one
// sub or as a left and a right sub, on two car pictures over a background that labels
// them. A click on the layout not in force applies it through the view and closes the
// dialog; a click on the one in force does nothing. User-interface thread only.

#include <wx/bitmap.h>
#include <wx/dialog.h>

class CBitButton;
class CSkinPanel;
class IViewHost;
class wxCommandEvent;

class CSelectModalDlg : public wxDialog {
public:
    explicit CSelectModalDlg(wxWindow* parent = nullptr);

    void SetView(IViewHost* view) { m_pView = view; }
    // wxID_OK after the centre layout was chosen, wxID_CANCEL after the two-sub layout or
    // the close box; the opener does not use it.
    int DoModal();

    CBitButton& Button(int id) const;

    IViewHost* m_pView = nullptr;

private:
    void OnInitDialog();
    void OnButton(wxCommandEvent& event);
    void ChooseLayout(int bTwo);

    CSkinPanel* m_pGround = nullptr;
    CBitButton* m_btnSubMode = nullptr;
    CBitButton* m_btnCentreMode = nullptr;
    wxBitmap m_bmBackCn;
    wxBitmap m_bmBackEn;
};
