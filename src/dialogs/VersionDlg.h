#pragma once
// The help dialog: the connected processor's identification text and the serial line, the
// switch of the whole program between Chinese and English, and the way into the firmware
// update: its update button ends it with OK, after which the opener runs the update
// dialog; Quit and the close box end it with Cancel. No key works as a dialog key: Enter
// and Escape only move the focus to the dialog itself. User-interface thread only.

#include <wx/dialog.h>

class CSN_Edit;
class CTransparentStatic;
class IViewHost;
class wxButton;

class CVersionDlg : public wxDialog {
public:
    explicit CVersionDlg(wxWindow* parent = nullptr);

    // wxID_OK by the update button, wxID_CANCEL by Quit or the close box.
    int DoModal();

    void OnLanguageButton();
    void OnUpdateButton();
    void OnQuitButton();

    CTransparentStatic& DeviceLine() { return *m_stDevice; }
    CSN_Edit& SerialLine() { return *m_editSerial; }
    wxButton& LanguageButton() { return *m_btnLanguage; }
    wxButton& UpdateButton() { return *m_btnUpdate; }
    wxButton& QuitButton() { return *m_btnQuit; }

    // The open dialog while it runs, else null (tests press its buttons).
    static CVersionDlg* Open() { return s_pOpen; }

    IViewHost* m_pView = nullptr;

private:
    void OnInitDialog();
    // The caption and buttons in the display language; the caption of a switch to Chinese
    // reads "about", that of an opening in Chinese "help".
    void ShowTexts(const char* chineseCaption);

    CSN_Edit* m_editSerial = nullptr;
    wxButton* m_btnLanguage = nullptr;
    wxButton* m_btnQuit = nullptr;
    CTransparentStatic* m_stDevice = nullptr;
    wxButton* m_btnUpdate = nullptr;
    static CVersionDlg* s_pOpen;
};
