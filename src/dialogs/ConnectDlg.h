#pragma once
// The connection-type dialog ("Link"): reach the processor over USB, Wi-Fi or a COM port,
// with the list of this machine's serial ports for the last. Its OK makes the chosen type
// the connection type; the caller reads the chosen port with GetPort. User-interface
// thread only.

#include <wx/dialog.h>
#include <wx/string.h>

#include "link/ComPortList.h"

class CButtonRadio;
class wxButton;
class wxChoice;

class CConnectDlg : public wxDialog {
public:
    // ports: where the serial ports are listed (this machine's unless a test says else).
    explicit CConnectDlg(wxWindow* parent, ComPortSource ports = {});

    // 0 USB, 1 Wi-Fi, 2 COM (a ConnectType), as the radio group last showed it.
    int GetType() const { return m_nType; }
    wxString GetPort() const { return m_strPort; }

    // The dialog's ids, for the tests that drive it.
    static constexpr int IDC_RADIO_USB = 1798;
    static constexpr int IDC_RADIO_WIFI = 1799;
    static constexpr int IDC_RADIO_COM = 1888;
    static constexpr int IDC_COMBO_COM = 1896;

private:
    void CreateControls();
    void OnInitDialog(wxInitDialogEvent& event);
    void OnRadioNotCom(wxCommandEvent& event);
    void OnRadioCom(wxCommandEvent& event);
    void OnSelchangeCom(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void End(int code);

    void FillComPorts();
    // The members from the radio group, and back.
    void ReadType();
    void ShowType();

    ComPortSource m_portSource;
    wxChoice* m_comboCom = nullptr;
    wxButton* m_btnOK = nullptr;
    CButtonRadio* m_radioUsb = nullptr;
    CButtonRadio* m_radioWifi = nullptr;
    CButtonRadio* m_radioCom = nullptr;
    int m_nType = 0;
    wxString m_strPort;
};
