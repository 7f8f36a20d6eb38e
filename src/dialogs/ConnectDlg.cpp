#include "dialogs/ConnectDlg.h"

#include <utility>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>

#include "controls/ButtonRadio.h"
#include "link/ComPortChoice.h"
#include "link/LinkGlobals.h"
#include "model/SharedDefine.h"
#include "res/DialogUnits.h"
#include "res/SharedObjects.h"

namespace {

// The dialog's size in dialog units. The port list is wider than a list of COM1 .. COM16
// needs, so that the names of this machine's ports (ttyUSB0) show whole beside the
// toolkit's arrow; the dialog and its button make room.
constexpr int DIALOG_WIDTH = 224;
constexpr int DIALOG_HEIGHT = 88;

constexpr DialogUnitRect RADIO_USB{14, 11, 132, 10};
constexpr DialogUnitRect RADIO_WIFI{14, 31, 132, 10};
constexpr DialogUnitRect RADIO_COM{14, 51, 132, 10};
// The height is the dropped list's; the closed list takes the toolkit's own height.
constexpr DialogUnitRect COMBO_COM{150, 50, 64, 155};
constexpr DialogUnitRect BUTTON_OK{87, 69, 50, 14};

}  // namespace

CConnectDlg::CConnectDlg(wxWindow* parent, ComPortSource ports)
    : wxDialog(parent, wxID_ANY, "Link"),
      m_portSource(std::move(ports))
{
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetBackgroundColour(g_brDialogBack.GetColour());
    CreateControls();
    SetClientSize(DialogUnitsToPixelsSize(DIALOG_WIDTH, DIALOG_HEIGHT));

    // With no Cancel button the toolkit would take Escape and the window's close for a
    // click on Link, which changes the connection type; both cancel instead, and Enter
    // presses Link.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, &CConnectDlg::OnCharHook, this);
    Bind(wxEVT_INIT_DIALOG, &CConnectDlg::OnInitDialog, this);
    Bind(wxEVT_RADIOBUTTON, &CConnectDlg::OnRadioNotCom, this, IDC_RADIO_USB);
    Bind(wxEVT_RADIOBUTTON, &CConnectDlg::OnRadioNotCom, this, IDC_RADIO_WIFI);
    Bind(wxEVT_RADIOBUTTON, &CConnectDlg::OnRadioCom, this, IDC_RADIO_COM);
    Bind(wxEVT_CHOICE, &CConnectDlg::OnSelchangeCom, this, IDC_COMBO_COM);
    Bind(wxEVT_BUTTON, &CConnectDlg::OnOK, this, wxID_OK);
}

void CConnectDlg::CreateControls()
{
    // In the order the keyboard moves through them: the radio group, the list, the button.
    m_radioUsb = new CButtonRadio(this, IDC_RADIO_USB, "Use the USB connect to the device", PositionOf(RADIO_USB),
                                  SizeOf(RADIO_USB), wxRB_GROUP);
    m_radioWifi = new CButtonRadio(this, IDC_RADIO_WIFI, "Use the WIFI connect to the device", PositionOf(RADIO_WIFI),
                                   SizeOf(RADIO_WIFI));
    m_radioCom = new CButtonRadio(this, IDC_RADIO_COM, "Use the COM connect to the device", PositionOf(RADIO_COM),
                                  SizeOf(RADIO_COM));
    m_comboCom =
        new wxChoice(this, IDC_COMBO_COM, PositionOf(COMBO_COM), wxSize(DialogUnitsToPixelsX(COMBO_COM.width), -1));
    m_btnOK = new wxButton(this, wxID_OK, "Link", PositionOf(BUTTON_OK), SizeOf(BUTTON_OK));
    m_btnOK->SetDefault();
}

void CConnectDlg::OnInitDialog(wxInitDialogEvent&)
{
    for (CButtonRadio* radio : {m_radioUsb, m_radioWifi, m_radioCom})
        radio->SetTextColor(*wxBLACK);
    if (g_bChinese) {
        m_radioUsb->SetLabel(wxString::FromUTF8("使用USB连接到设备"));
        m_radioWifi->SetLabel(wxString::FromUTF8("使用WIFI无线连接到设备"));
        m_radioCom->SetLabel(wxString::FromUTF8("使用COM连接到设备"));
        m_btnOK->SetLabel(wxString::FromUTF8("联机"));
        SetTitle(wxString::FromUTF8("联机"));
    }
    m_nType = g_nConnectType;
    m_comboCom->Enable(m_nType == CONNECT_COM);
    FillComPorts();
    ShowType();
}

void CConnectDlg::FillComPorts()
{
    std::vector<SComPortInfo> ports;
    ListComPorts(ports, false, m_portSource);
    const ComPortChoice choice = ChooseComPort(ports, m_strPort.utf8_string());
    m_comboCom->Clear();
    for (const std::string& item : choice.items)
        m_comboCom->Append(wxString::FromUTF8(item));
    m_comboCom->SetSelection(choice.selected);
    m_strPort = wxString::FromUTF8(choice.port);
}

void CConnectDlg::ReadType()
{
    if (m_radioCom->GetValue())
        m_nType = CONNECT_COM;
    else if (m_radioWifi->GetValue())
        m_nType = CONNECT_WIFI;
    else
        m_nType = CONNECT_USB;
}

void CConnectDlg::ShowType()
{
    CButtonRadio* const radios[] = {m_radioUsb, m_radioWifi, m_radioCom};
    if (m_nType >= CONNECT_USB && m_nType <= CONNECT_COM)
        radios[m_nType]->SetValue(true);
}

void CConnectDlg::OnRadioNotCom(wxCommandEvent&)
{
    ReadType();
    m_comboCom->Disable();
}

void CConnectDlg::OnRadioCom(wxCommandEvent&)
{
    ReadType();
    m_comboCom->Enable();
}

void CConnectDlg::OnSelchangeCom(wxCommandEvent&)
{
    m_strPort = m_comboCom->GetStringSelection();
}

void CConnectDlg::OnOK(wxCommandEvent&)
{
    ReadType();
    // Tells a reply wait under way that the link it waits on is no longer the one chosen.
    g_bInterfaceChanged = m_nType != g_nConnectType ? 1 : 0;
    g_nConnectType = m_nType;
    End(wxID_OK);
}

void CConnectDlg::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE: End(wxID_CANCEL); return;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: {
        // Link is the default button: Enter presses it wherever the focus is.
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(m_btnOK);
        m_btnOK->GetEventHandler()->ProcessEvent(click);
        return;
    }
    default: event.Skip();
    }
}

void CConnectDlg::End(int code)
{
    // Shown without a modal loop the dialog only hides, and its caller reads the code.
    SetReturnCode(code);
    EndDialog(code);
}
