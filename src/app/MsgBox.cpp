#include "app/MsgBox.h"

#include <wx/window.h>

#include "controls/Messages.h"

namespace {

// Only gives the window a text of its own; nothing looks it up.
const char* const WINDOW_TEXT = "{7C1D5E2A-3B84-4F6E-9A01-2D5C8B7E4F93}";

}  // namespace

void ShowProgramMessage(const std::string& text)
{
    TheMessages().Notify(text);
}

bool AskProgramQuestion(const std::string& text)
{
    return TheMessages().Confirm(text);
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
