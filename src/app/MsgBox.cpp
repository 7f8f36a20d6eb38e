#include "app/MsgBox.h"

#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include "model/SharedDefine.h"

namespace {

// Only gives the window a text of its own; nothing looks it up.
const char* const WINDOW_TEXT = "{7C1D5E2A-3B84-4F6E-9A01-2D5C8B7E4F93}";

}  // namespace

void ShowProgramMessage(const std::string& text)
{
    AssertNoCommLockHeld();
    wxMessageBox(wxString::FromUTF8(text), APP_TITLE, wxOK | wxICON_EXCLAMATION, wxGetActiveWindow());
}

bool AskProgramQuestion(const std::string& text)
{
    AssertNoCommLockHeld();
    return wxMessageBox(wxString::FromUTF8(text), APP_TITLE, wxOK | wxCANCEL | wxICON_EXCLAMATION,
                        wxGetActiveWindow()) == wxOK;
}

void CMsgBox::Create(wxWindow* parent)
{
    if (m_bCreated)
        return;
    // Hidden before it exists, so that it never shows, not even for a moment.
    m_pWindow = new wxWindow();
    m_pWindow->Hide();
    m_pWindow->Create(parent, WINDOW_ID, wxPoint(0, 0), wxSize(0, 0), wxBORDER_NONE);
    m_pWindow->SetLabel(WINDOW_TEXT);
    m_bCreated = 1;
}

void CMsgBox::Show(std::string text)
{
    ShowProgramMessage(text);
}
