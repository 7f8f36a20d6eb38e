// The connection-type and device-address dialogs, driven through their controls: what
// they preselect, what a choice makes of their results and of the connection type, their
// texts in both languages, Enter and Escape on the address dialog, and a picture of each.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/uiaction.h>

#include "controls/ButtonRadio.h"
#include "dialogs/ConnectDlg.h"
#include "dialogs/DeviceDlg.h"
#include "gui/GuiSupport.h"
#include "link/LinkGlobals.h"
#include "model/SharedDefine.h"
#include "res/SharedObjects.h"

namespace {

namespace fs = std::filesystem;

// Opens the connection and device dialogs, works their controls with events built by hand, and
// compares the getters, the return code and the global connection state. The fixture resets those
// globals around each test and gives the port list a made-up sysfs tree, so the machine's real
// ports play no part. Dialogs shown without a modal loop are driven directly after ShowAndPaint;
// those run with ShowModal get their input from a CallAfter queued beforehand. The connect dialog
// keeps a choice to itself until OK, which then writes the type and the changed flag.
template <class Control>
Control& ControlOf(wxWindow& dialog, int id)
{
    Control* control = wxDynamicCast(dialog.FindWindow(id), Control);
    EXPECT_NE(control, nullptr) << "control " << id;
    return *control;
}

std::vector<std::string> ItemsOf(const wxChoice& list)
{
    std::vector<std::string> items;
    for (unsigned k = 0; k < list.GetCount(); ++k)
        items.push_back(list.GetString(k).utf8_string());
    return items;
}

// A click on a radio button as the toolkit reports it: checked, then the notice.
void Click(CButtonRadio& radio)
{
    // SetValue sends no event in wxWidgets, so the notice a real click would cause is built and
    // sent here.
    radio.SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio.GetId());
    click.SetEventObject(&radio);
    click.SetInt(1);
    radio.GetEventHandler()->ProcessEvent(click);
}

void Click(wxButton& button)
{
    wxCommandEvent click(wxEVT_BUTTON, button.GetId());
    click.SetEventObject(&button);
    // A command event climbs from the button to its parents, so a handler bound on the dialog gets
    // it too.
    button.GetEventHandler()->ProcessEvent(click);
}

// A choice from a drop-down list as the toolkit reports it.
void Choose(wxChoice& list, const wxString& item)
{
    const int index = list.FindString(item);
    // A failed ASSERT leaves this helper only; the calling test goes on with the old selection.
    ASSERT_NE(index, wxNOT_FOUND) << item;
    list.SetSelection(index);
    wxCommandEvent choice(wxEVT_CHOICE, list.GetId());
    choice.SetEventObject(&list);
    choice.SetInt(index);
    choice.SetString(item);
    list.GetEventHandler()->ProcessEvent(choice);
}

// A key as the dialog first hears it, before the control with the focus does.
void PressKey(wxDialog& dialog, int code)
{
    // Given directly to the dialog, so it needs no keyboard focus and no window manager.
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = code;
    key.SetEventObject(&dialog);
    dialog.GetEventHandler()->ProcessEvent(key);
}

// Shows the dialog (which initialises it) and waits for its first paint.
void ShowAndPaint(wxDialog& dialog)
{
    // The dialog paints again after this returns, so the flag lives as long as it does.
    auto painted = std::make_shared<bool>(false);
    dialog.Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
        *painted = true;
        // Handlers bound last run first; without Skip the dialog's own painting would not run.
        event.Skip();
    });
    dialog.Move(20, 20);
    dialog.Show();
    dialog.Raise();
    PumpUntil([&] { return *painted; }, 5000);
    // The children paint after the dialog does, so they get some time before a picture is taken.
    PumpEvents(300);
}

// The dialog's client area as it is on the screen, written into the build folder.
wxImage WriteShot(wxDialog& dialog, const std::string& name)
{
    dialog.Refresh();
    PumpEvents(300);
    // Taken from the screen, so the dialog must be shown and uncovered. The rectangle starts at
    // the client origin and leaves out the title bar, which makes pixel (3, 3) part of the
    // dialog's own background.
    const wxBitmap shot = GrabScreen(wxRect(dialog.ClientToScreen(wxPoint(0, 0)), dialog.GetClientSize()));
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile(SCREENSHOT_DIR "/" + name + ".png", wxBITMAP_TYPE_PNG));
    return shot.ConvertToImage();
}

void WriteText(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text << "\n";
}

class ConnectDialogs : public testing::Test {
protected:
    void SetUp() override
    {
        ResetProgramState();
        g_bChinese = 0;
        // The shared pictures outlive a single test, so they are made only when they do not exist
        // yet.
        if (!g_brDialogBack.IsOk())
            CreateSharedObjects();
        root = fs::temp_directory_path() / ("connect-dialog-" + std::to_string(::getpid()));
        // A run that ended early may have left a folder of the same name, whose ports would show
        // up in the list.
        fs::remove_all(root);
        // An empty tty folder is a machine without serial ports; AddMachinePorts fills it for the
        // tests that need some.
        fs::create_directories(root / "class" / "tty");
        ports.sysRoot = root.string();
    }

    void TearDown() override
    {
        // Tests that create a dialog with new do not delete it themselves. The windows go first,
        // while the port tree and the globals they were opened on still hold.
        DestroyAllWindows();
        fs::remove_all(root);
        ResetProgramState();
        g_bChinese = 0;
    }

    // A present UART (ttyS0) and a USB serial adapter (ttyUSB0), as the kernel lists them.
    void AddMachinePorts()
    {
        const fs::path tty = root / "class" / "tty";
        const fs::path uart = root / "devices" / "platform" / "serial8250";
        fs::create_directories(uart);
        fs::create_directories(tty / "ttyS0");
        fs::create_directory_symlink(uart, tty / "ttyS0" / "device");
        // Linux lists UART slots that have no chip behind them with type 0; another value marks a
        // port that is really there.
        WriteText(tty / "ttyS0" / "type", "4");
        // The device path leads through a usb folder, as it does for a real adapter. There is no
        // type file here, and the port must be listed all the same.
        const fs::path adapter = root / "devices" / "pci0000:00" / "usb1" / "1-1" / "1-1:1.0" / "ttyUSB0";
        fs::create_directories(adapter);
        fs::create_directories(tty / "ttyUSB0");
        fs::create_directory_symlink(adapter, tty / "ttyUSB0" / "device");
    }

    fs::path root;
    ComPortSource ports;
};

struct TypeCase {
    int type;
    int checkedId;
};

std::string TypeName(const testing::TestParamInfo<TypeCase>& info)
{
    // Indexed by the connection type itself, so the CONNECT_ values must count up from 0 in this
    // order, and a further type needs a name here.
    const char* const names[] = {"Usb", "Wifi", "Com"};
    return names[info.param.type];
}

class ConnectDialogOpens : public ConnectDialogs, public testing::WithParamInterface<TypeCase> {};

TEST_P(ConnectDialogOpens, OnTheCurrentTypeWithThePortListOnlyForCom)
{
    AddMachinePorts();
    // Set before the dialog is shown, because showing it is what initialises the controls from
    // this value.
    g_nConnectType = GetParam().type;
    auto* dialog = new CConnectDlg(nullptr, ports);
    ShowAndPaint(*dialog);

    for (int id : {CConnectDlg::IDC_RADIO_USB, CConnectDlg::IDC_RADIO_WIFI, CConnectDlg::IDC_RADIO_COM}) {
        // Comparing every button with the expected id also shows that the other two are off.
        EXPECT_EQ(ControlOf<CButtonRadio>(*dialog, id).GetValue(), id == GetParam().checkedId) << id;
        EXPECT_EQ(ControlOf<CButtonRadio>(*dialog, id).GetTextColor(), *wxBLACK);
    }
    const wxChoice& list = ControlOf<wxChoice>(*dialog, CConnectDlg::IDC_COMBO_COM);
    // The list is filled for each type but can be used only with Com. The port getter answers for
    // the disabled list as well.
    EXPECT_EQ(list.IsEnabled(), GetParam().type == CONNECT_COM);
    EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"ttyS0", "ttyUSB0"}));
    // Nothing remembered yet: the USB adapter is the likelier way to the processor.
    EXPECT_EQ(list.GetStringSelection(), "ttyUSB0");
    EXPECT_EQ(dialog->GetPort(), "ttyUSB0");
    EXPECT_EQ(dialog->GetType(), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Types, ConnectDialogOpens,
                         testing::Values(TypeCase{CONNECT_USB, CConnectDlg::IDC_RADIO_USB},
                                         TypeCase{CONNECT_WIFI, CConnectDlg::IDC_RADIO_WIFI},
                                         TypeCase{CONNECT_COM, CConnectDlg::IDC_RADIO_COM}),
                         TypeName);

TEST_F(ConnectDialogs, ChoosingComAndAPortMakesThemTheResultAndTheConnectionType)
{
    AddMachinePorts();
    auto* dialog = new CConnectDlg(nullptr, ports);
    ShowAndPaint(*dialog);
    auto& list = ControlOf<wxChoice>(*dialog, CConnectDlg::IDC_COMBO_COM);

    Click(ControlOf<CButtonRadio>(*dialog, CConnectDlg::IDC_RADIO_COM));
    EXPECT_TRUE(list.IsEnabled());
    EXPECT_EQ(dialog->GetType(), CONNECT_COM);
    // The longest name the machine offers, shown whole.
    const wxImage shot = WriteShot(*dialog, "dialog-connect");
    EXPECT_EQ(PixelOf(shot, 3, 3), DIALOG_BACK_COLOUR);
    Choose(list, "ttyS0");
    EXPECT_EQ(dialog->GetPort(), "ttyS0");
    // Going to Wifi and back must not lose the chosen port: ttyS0 is still the result after OK,
    // and not the preselected ttyUSB0.
    Click(ControlOf<CButtonRadio>(*dialog, CConnectDlg::IDC_RADIO_WIFI));
    EXPECT_FALSE(list.IsEnabled());
    Click(ControlOf<CButtonRadio>(*dialog, CConnectDlg::IDC_RADIO_COM));

    // Up to here the choice lives in the dialog alone; the global changes with the OK click below.
    EXPECT_EQ(g_nConnectType, CONNECT_USB);
    Click(ControlOf<wxButton>(*dialog, wxID_OK));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(g_nConnectType, CONNECT_COM);
    EXPECT_EQ(g_bInterfaceChanged, 1);
    EXPECT_EQ(dialog->GetPort(), "ttyS0");
}

TEST_F(ConnectDialogs, KeepingTheTypeChangesNoInterface)
{
    g_nConnectType = CONNECT_WIFI;
    // Set to 1 beforehand, so the check at the end shows that OK writes a 0 when the type stays
    // the same and does not just leave the flag alone.
    g_bInterfaceChanged = 1;
    auto* dialog = new CConnectDlg(nullptr, ports);
    ShowAndPaint(*dialog);
    Click(ControlOf<wxButton>(*dialog, wxID_OK));
    EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(g_nConnectType, CONNECT_WIFI);
    EXPECT_EQ(g_bInterfaceChanged, 0);
}

TEST_F(ConnectDialogs, WithoutSerialPortsTheListHoldsNull)
{
    auto* dialog = new CConnectDlg(nullptr, ports);
    ShowAndPaint(*dialog);
    EXPECT_EQ(ItemsOf(ControlOf<wxChoice>(*dialog, CConnectDlg::IDC_COMBO_COM)), std::vector<std::string>{"NULL"});
    // The placeholder row is returned as if it were a port name, so a caller has to expect the
    // text NULL here.
    EXPECT_EQ(dialog->GetPort(), "NULL");
}

TEST_F(ConnectDialogs, RunsModallyAndEndsWithOkOnTheLinkButton)
{
    CConnectDlg dialog(nullptr, ports);
    // Queued before ShowModal, which does not return until the dialog ends; the call then runs
    // inside the modal loop.
    dialog.CallAfter([&] {
        Click(ControlOf<CButtonRadio>(dialog, CConnectDlg::IDC_RADIO_WIFI));
        Click(ControlOf<wxButton>(dialog, wxID_OK));
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(g_nConnectType, CONNECT_WIFI);
    EXPECT_EQ(g_bInterfaceChanged, 1);
}

// Ways of leaving a dialog without its OK button.
enum class Leave { Escape, CloseWindow };

void LeaveBy(wxDialog& dialog, Leave how)
{
    if (how == Leave::CloseWindow) {
        dialog.Close();
        return;
    }
    PressKey(dialog, WXK_ESCAPE);
}

class ConnectDialogLeft : public ConnectDialogs, public testing::WithParamInterface<Leave> {};

TEST_P(ConnectDialogLeft, WithoutLinkCancelsAndKeepsTheConnectionType)
{
    AddMachinePorts();
    g_nConnectType = CONNECT_USB;
    g_bInterfaceChanged = 0;
    CConnectDlg dialog(nullptr, ports);
    dialog.CallAfter([&] {
        // Another type is picked first, so that leaving has a choice to throw away.
        Click(ControlOf<CButtonRadio>(dialog, CConnectDlg::IDC_RADIO_COM));
        LeaveBy(dialog, GetParam());
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(g_nConnectType, CONNECT_USB);
    EXPECT_EQ(g_bInterfaceChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, ConnectDialogLeft, testing::Values(Leave::Escape, Leave::CloseWindow),
                         [](const testing::TestParamInfo<Leave>& way) {
                             return std::string(way.param == Leave::Escape ? "Escape" : "CloseWindow");
                         });

TEST_F(ConnectDialogs, EnterPressesLink)
{
    CConnectDlg dialog(nullptr, ports);
    dialog.CallAfter([&] {
        Click(ControlOf<CButtonRadio>(dialog, CConnectDlg::IDC_RADIO_COM));
        // No button is clicked; the key alone must end the dialog with OK and apply the Com choice
        // just made.
        PressKey(dialog, WXK_RETURN);
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(g_nConnectType, CONNECT_COM);
}

TEST_F(ConnectDialogs, ClosingTheDeviceDialogsWindowCancels)
{
    CDeviceDlg dialog(nullptr);
    // Closing the window cancels this dialog, whereas a typed Escape leaves it open, as the last
    // test shows.
    dialog.CallAfter([&] { dialog.Close(); });
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

TEST_F(ConnectDialogs, ConnectDialogInChinese)
{
    // Set before the dialog is created, since its texts are chosen while it is being built and
    // shown.
    g_bChinese = 1;
    auto* dialog = new CConnectDlg(nullptr, ports);
    ShowAndPaint(*dialog);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "联机");
    EXPECT_EQ(ControlOf<wxButton>(*dialog, wxID_OK).GetLabel().utf8_string(), "联机");
    EXPECT_EQ(ControlOf<CButtonRadio>(*dialog, CConnectDlg::IDC_RADIO_USB).GetLabel().utf8_string(),
              "使用USB连接到设备");
    EXPECT_EQ(ControlOf<CButtonRadio>(*dialog, CConnectDlg::IDC_RADIO_WIFI).GetLabel().utf8_string(),
              "使用WIFI无线连接到设备");
    EXPECT_EQ(ControlOf<CButtonRadio>(*dialog, CConnectDlg::IDC_RADIO_COM).GetLabel().utf8_string(),
              "使用COM连接到设备");
    WriteShot(*dialog, "dialog-connect-cn");
}

TEST_F(ConnectDialogs, DeviceDialogInChinese)
{
    g_bChinese = 1;
    auto* dialog = new CDeviceDlg(nullptr);
    ShowAndPaint(*dialog);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "设备");
    EXPECT_EQ(ControlOf<wxButton>(*dialog, wxID_OK).GetLabel().utf8_string(), "确定");
    EXPECT_EQ(ControlOf<CButtonRadio>(*dialog, CDeviceDlg::IDC_RADIO_ADDRESS).GetLabel().utf8_string(),
              "改变当前设备ID");
    EXPECT_EQ(ControlOf<CButtonRadio>(*dialog, CDeviceDlg::IDC_RADIO_DEVICE).GetLabel().utf8_string(), "连接设备");
    WriteShot(*dialog, "dialog-device-cn");
}

TEST_F(ConnectDialogs, DeviceDialogOffersEveryAddressAndTheKnownDevices)
{
    // A slot of 0 holds no device. With 5 in slot 0 and 12 in slot 9, the eight empty slots
    // between them must leave no rows, and the order of the slots is kept.
    g_DeviceIdList.fill(0);
    g_DeviceIdList[0] = 5;
    g_DeviceIdList[9] = 12;
    auto* dialog = new CDeviceDlg(nullptr);
    ShowAndPaint(*dialog);
    auto& addresses = ControlOf<wxChoice>(*dialog, CDeviceDlg::IDC_LIST_ADDRESS);
    auto& devices = ControlOf<wxChoice>(*dialog, CDeviceDlg::IDC_LIST_DEVICE);
    EXPECT_EQ(addresses.GetCount(), 250u);
    EXPECT_EQ(addresses.GetStringSelection(), "2");  // the frames carry address 1
    EXPECT_EQ(dialog->GetNewAddress(), 2);
    EXPECT_EQ(ItemsOf(devices), (std::vector<std::string>{"5", "12"}));
    EXPECT_EQ(devices.GetStringSelection(), "5");
    EXPECT_EQ(dialog->GetDevice(), 5);
    const wxImage shot = WriteShot(*dialog, "dialog-device");
    EXPECT_EQ(PixelOf(shot, 3, 3), DIALOG_BACK_COLOUR);

    Choose(addresses, "17");
    Choose(devices, "12");
    EXPECT_EQ(dialog->GetNewAddress(), 17);
    EXPECT_EQ(dialog->GetDevice(), 12);
    // Picking rows in the lists changes the two numbers but not which action is asked for.
    EXPECT_EQ(dialog->GetAction(), 0);
}

TEST_F(ConnectDialogs, DeviceDialogWithoutKnownDevicesGivesDeviceZero)
{
    g_DeviceIdList.fill(0);
    auto* dialog = new CDeviceDlg(nullptr);
    ShowAndPaint(*dialog);
    EXPECT_EQ(ControlOf<wxChoice>(*dialog, CDeviceDlg::IDC_LIST_DEVICE).GetCount(), 0u);
    // The same 0 that marks an empty slot, so it cannot be mistaken for a known device.
    EXPECT_EQ(dialog->GetDevice(), 0);
}

TEST_F(ConnectDialogs, EnterAndEscapeTypedOnTheDeviceDialogLeaveItOpen)
{
    CDeviceDlg dialog(nullptr);
    int keysSeen = 0;
    bool openAfterEnter = false;
    bool openAfterEscape = false;
    // Counts the keys that reach the dialog. Skip passes each one on, so the dialog still handles
    // it as usual.
    dialog.Bind(wxEVT_CHAR_HOOK, [&keysSeen](wxKeyEvent& event) {
        ++keysSeen;
        event.Skip();
    });
    dialog.CallAfter([&] {
        auto& addresses = ControlOf<wxChoice>(dialog, CDeviceDlg::IDC_LIST_ADDRESS);
        // Real keystrokes go to whatever window has the focus, so the dialog must be on the screen
        // before it is raised and its list focused.
        PumpUntil([&] { return addresses.IsShownOnScreen(); }, 5000);
        wxUIActionSimulator keys;
        keys.MouseMove(addresses.GetScreenRect().GetTopLeft() - wxPoint(0, 8));
        dialog.Raise();
        addresses.SetFocus();
        PumpEvents(200);
        keys.Char(WXK_RETURN);
        // Ends when the key arrives or when the dialog closes, so a dialog that did close is
        // noticed without waiting out the full time.
        PumpUntil([&] { return keysSeen >= 1 || !dialog.IsModal(); }, 3000);
        PumpEvents(200);
        // Stored for the checks after ShowModal, as the dialog is no longer modal by then.
        openAfterEnter = dialog.IsModal();
        keys.Char(WXK_ESCAPE);
        PumpUntil([&] { return keysSeen >= 2 || !dialog.IsModal(); }, 3000);
        PumpEvents(200);
        openAfterEscape = dialog.IsModal();
        // Something has to end the modal loop or ShowModal would not return; a dialog already
        // closed by a key must not be ended twice.
        if (dialog.IsModal())
            Click(ControlOf<wxButton>(dialog, wxID_OK));
    });
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    // Shows that both keys were delivered; a lost key would otherwise look just like one the
    // dialog ignored.
    EXPECT_EQ(keysSeen, 2);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_TRUE(openAfterEscape);
}

}  // namespace
