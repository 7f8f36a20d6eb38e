#include "dialogs/DeviceDlg.h"

#include <wx/button.h>
#include <wx/choice.h>

#include "controls/ButtonRadio.h"
#include "link/DeviceAddressLists.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/DialogUnits.h"
#include "res/SharedObjects.h"

namespace {

// A small dialog of the connection dialog's height and first width.
constexpr int DIALOG_WIDTH = 199;
constexpr int DIALOG_HEIGHT = 88;

// Each radio button on the row of the list it goes with. The heights of the lists are
// the dropped lists'; closed, they take the toolkit's own height.
constexpr DialogUnitRect RADIO_ADDRESS{14, 13, 120, 10};
constexpr DialogUnitRect LIST_ADDRESS{140, 11, 45, 155};
constexpr DialogUnitRect RADIO_DEVICE{14, 38, 120, 10};
constexpr DialogUnitRect LIST_DEVICE{140, 36, 45, 155};
constexpr DialogUnitRect BUTTON_OK{70, 66, 50, 14};

wxChoice* NewList(wxWindow* parent, int id, const DialogUnitRect& place)
{
    return new wxChoice(parent, id, PositionOf(place), wxSize(DialogUnitsToPixelsX(place.width), -1));
}

void Fill(wxChoice& list, const std::vector<std::string>& items, int selected)
{
    list.Clear();
    for (const std::string& item : items)
        list.Append(wxString::FromUTF8(item));
    if (selected >= 0)
        list.SetSelection(selected);
}

}  // namespace

CDeviceDlg::CDeviceDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Device")
{
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetBackgroundColour(g_brDialogBack.GetColour());
    CreateControls();
    SetClientSize(DialogUnitsToPixelsSize(DIALOG_WIDTH, DIALOG_HEIGHT));

    // The window's close cancels; the toolkit would otherwise take it for a click on OK,
    // the only button.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_INIT_DIALOG, &CDeviceDlg::OnInitDialog, this);
    Bind(wxEVT_CHAR_HOOK, &CDeviceDlg::OnCharHook, this);
    // A choice in either list is what the dialog returns, so both are heard.
    Bind(wxEVT_CHOICE, &CDeviceDlg::OnSelchangeAddress, this, IDC_LIST_ADDRESS);
    Bind(wxEVT_CHOICE, &CDeviceDlg::OnSelchangeDevice, this, IDC_LIST_DEVICE);
}

void CDeviceDlg::CreateControls()
{
    m_radioAddress = new CButtonRadio(this, IDC_RADIO_ADDRESS, "Change the device ID", PositionOf(RADIO_ADDRESS),
                                      SizeOf(RADIO_ADDRESS), wxRB_GROUP);
    m_listAddress = NewList(this, IDC_LIST_ADDRESS, LIST_ADDRESS);
    m_radioDevice = new CButtonRadio(this, IDC_RADIO_DEVICE, "Connect to the device", PositionOf(RADIO_DEVICE),
                                     SizeOf(RADIO_DEVICE));
    m_listDevice = NewList(this, IDC_LIST_DEVICE, LIST_DEVICE);
    m_btnOK = new wxButton(this, wxID_OK, "OK", PositionOf(BUTTON_OK), SizeOf(BUTTON_OK));
}

void CDeviceDlg::OnInitDialog(wxInitDialogEvent&)
{
    FillLists();
    if (g_bChinese) {
        m_radioAddress->SetLabel(wxString::FromUTF8("改变当前设备ID"));
        m_radioDevice->SetLabel(wxString::FromUTF8("连接设备"));
        m_btnOK->SetLabel(wxString::FromUTF8("确定"));
        SetTitle(wxString::FromUTF8("设备"));
    }
}

void CDeviceDlg::FillLists()
{
    const DeviceAddressLists lists = MakeDeviceAddressLists(g_nDeviceId, g_nMaxDeviceId, g_DeviceIdList);
    Fill(*m_listAddress, lists.addresses, lists.addressSelected);
    m_nNewAddress = lists.newAddress;
    Fill(*m_listDevice, lists.devices, lists.deviceSelected);
    m_nDevice = lists.device;
}

void CDeviceDlg::OnCharHook(wxKeyEvent& event)
{
    // Enter and Escape would end the dialog through its buttons; here they only take the
    // focus back to the dialog. Every other key goes to the control that has the focus.
    switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE: SetFocus(); return;
    default: event.Skip();
    }
}

void CDeviceDlg::OnSelchangeAddress(wxCommandEvent&)
{
    m_nNewAddress = AddressOfItem(m_listAddress->GetStringSelection().utf8_string());
}

void CDeviceDlg::OnSelchangeDevice(wxCommandEvent&)
{
    m_nDevice = AddressOfItem(m_listDevice->GetStringSelection().utf8_string());
}
