/*
 * Builds a window from a fixed control map, fills it and runs it modally. DoModal sets the texts
 * before the modal loop starts and publishes the instance in s_pOpen just for that loop. The
 * language button flips the global flag, then relabels this window and, when m_pView is set, the
 * main form.
 */
#include "dialogs/VersionDlg.h"

#include <cstdint>

#include <wx/button.h>

#include "controls/SN_Edit.h"
#include "controls/TransparentStatic.h"
#include "dialogs/DialogKeys.h"
#include "editing/ViewHost.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/SharedObjects.h"
#include "res/VersionDlgMap.h"

CVersionDlg* CVersionDlg::s_pOpen = nullptr;

namespace {

constexpr std::uint32_t LCID_CHINESE_PRC = 2052;

wxRect RectOf(int id)
{
    return DialogRectOf(VERSION_DLG_CONTROLS, id);
}

// Position and size go last in the constructor call, so this fits controls whose parameters end
// that way. The serial edit takes a style after its size and is therefore built by hand. The
// parent window owns and deletes the control.
template <class Control, class... Args>
Control* Make(wxWindow* parent, int id, Args&&... args)
{
    const wxRect rect = RectOf(id);
    auto* control = new Control(parent, id, std::forward<Args>(args)..., rect.GetPosition(), rect.GetSize());
    control->SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    return control;
}

std::string FieldText(const char* field, int size)
{
    return FieldToCString(reinterpret_cast<const std::uint8_t*>(field), size);
}

}  // namespace

CVersionDlg::CVersionDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Help", wxDefaultPosition, wxDefaultSize, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetClientSize(SizeOf(VERSION_DLG_SIZE));
    SetBackgroundColour(g_brDialogBack.GetColour());
    m_stDevice = Make<CTransparentStatic>(this, IDC_HELP_DEVICE, wxString());
    Make<CTransparentStatic>(this, IDC_HELP_PRODUCT, wxString(HELP_PRODUCT_TEXT));
    {
        const wxRect rect = RectOf(IDC_HELP_SERIAL);
        m_editSerial = new CSN_Edit(this, IDC_HELP_SERIAL, wxString(), rect.GetPosition(), rect.GetSize(),
                                    wxTE_READONLY | wxTE_CENTRE);
        m_editSerial->SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    }
    m_btnLanguage = Make<wxButton>(this, IDC_HELP_LANGUAGE, wxString());
    // A first label only; ShowTexts replaces it before the dialog is shown.
    m_btnUpdate = Make<wxButton>(this, IDC_HELP_UPDATE, wxString::FromUTF8("机器软件升级"));
    m_btnQuit = Make<wxButton>(this, IDC_HELP_QUIT, wxString::FromUTF8("退出"));
    m_btnLanguage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLanguageButton(); });
    m_btnUpdate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnUpdateButton(); });
    m_btnQuit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnQuitButton(); });
    // No button is the default or the cancel button: Enter and Escape close nothing.
    SetEscapeId(wxID_NONE);
    SetAffirmativeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { KeepDialogKeysAway(*this, event); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnQuitButton(); });
    CentreOnParent();
}

int CVersionDlg::DoModal()
{
    // The modal loop lasts as long as the user likes, and a lock held across it would block any
    // other thread that needs g_csComm.
    AssertNoCommLockHeld();
    OnInitDialog();
    s_pOpen = this;
    const int result = ShowModal();
    s_pOpen = nullptr;
    return result;
}

void CVersionDlg::OnInitDialog()
{
    // No firmware update is under way while the dialog is open.
    g_bUpgradeMode = 0;
    ShowTexts("帮助");
    std::string device, serial;
    {
        // Both fields are copied in one hold of the lock, so they belong together; the controls
        // are filled from the copies after it is released.
        CommLock lock(g_csComm);
        device = FieldText(g_DeviceIdText.data(), DEVICE_ID_TEXT_SIZE);
        serial = FieldText(g_SerialText.data(), SERIAL_TEXT_SIZE);
    }
    m_stDevice->SetLabel(wxString::FromUTF8(device));
    // ChangeValue, unlike SetValue, sends no text event. An empty serial shows as "S/N:" alone.
    m_editSerial->ChangeValue(wxString::FromUTF8("S/N:" + serial));
}

void CVersionDlg::ShowTexts(const char* chineseCaption)
{
    SetTitle(wxString::FromUTF8(LangText(chineseCaption, "About")));
    m_btnQuit->SetLabel(wxString::FromUTF8(LangText("退出", "Quit")));
    m_btnUpdate->SetLabel(wxString::FromUTF8(LangText("设备固件更新", "Firmware Update")));
    // The button names the language a press switches to, so the English display offers Chinese, in
    // Chinese characters only when g_lcidSystem is 2052.
    const char* chinese = g_lcidSystem == LCID_CHINESE_PRC ? "中文" : "Chinese";
    m_btnLanguage->SetLabel(wxString::FromUTF8(LangText("English", chinese)));
}

void CVersionDlg::OnLanguageButton()
{
    g_bChinese = !g_bChinese;
    ShowTexts("关于");
    if (m_pView) {
        m_pView->ApplyLanguage();
        m_pView->RefreshSeatDelayLabels();
    }
}

void CVersionDlg::OnUpdateButton()
{
    EndModal(wxID_OK);
}

void CVersionDlg::OnQuitButton()
{
    // The close box also lands here; without a modal loop there is nothing to end and the call
    // does nothing.
    if (IsModal())
        EndModal(wxID_CANCEL);
}
