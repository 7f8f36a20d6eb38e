#pragma once
// The device-address dialog: a new address for the processor (1 .. the highest address)
// and one of the known devices. Enter and Escape never end it; only its OK does, or the
// window's close. User-interface thread only.

#include <wx/dialog.h>

class CButtonRadio;
class wxButton;
class wxChoice;

class CDeviceDlg : public wxDialog {
public:
    explicit CDeviceDlg(wxWindow* parent);

    int GetNewAddress() const { return m_nNewAddress; }
    int GetDevice() const { return m_nDevice; }
    // Which of the two actions is meant; nothing sets it, so it stays 0.
    int GetAction() const { return m_nAction; }

    // The dialog's ids, for the tests that drive it.
    static constexpr int IDC_LIST_DEVICE = 1001;
    static constexpr int IDC_LIST_ADDRESS = 1002;
    static constexpr int IDC_RADIO_ADDRESS = 1003;
    static constexpr int IDC_RADIO_DEVICE = 1004;

private:
    void CreateControls();
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSelchangeAddress(wxCommandEvent& event);
    void OnSelchangeDevice(wxCommandEvent& event);

    void FillLists();

    wxButton* m_btnOK = nullptr;
    wxChoice* m_listDevice = nullptr;
    wxChoice* m_listAddress = nullptr;
    CButtonRadio* m_radioAddress = nullptr;
    CButtonRadio* m_radioDevice = nullptr;
    int m_nAction = 0;
    int m_nNewAddress = 0;
    int m_nDevice = 0;
};
