#pragma once
// The main view's message window: the owner inside the view through which the link
// reports that the processor cannot be reached. The text itself goes to the toolkit's
// modal message box with OK, captioned with the application title and the
// exclamation icon, owned by the program's active window, which stays disabled while
// the box is up. Device messages to the view keep being handled meanwhile.
//
// Never show it with g_csComm held: the communication thread would wait for the lock
// for as long as the box is up. Debug builds stop at the box when it is held
// (AssertNoCommLockHeld), as every modal loop of the program does.

#include <string>

class wxWindow;

class CMsgBox {
public:
    // The window's control id.
    static constexpr int WINDOW_ID = 1000;

    CMsgBox() = default;
    CMsgBox(const CMsgBox&) = delete;
    CMsgBox& operator=(const CMsgBox&) = delete;

    // Creates the hidden, empty window as a child of parent, once; a second call does
    // nothing.
    void Create(wxWindow* parent);
    // Shows the text and returns when the user has closed the box. Needs no window.
    void Show(std::string text);

    // The window once created (owned by its parent), else null.
    wxWindow* GetWindow() const { return m_pWindow; }

    int m_bCreated = 0;

private:
    wxWindow* m_pWindow = nullptr;
};

// The program's message box for a UTF-8 text (TheMessages()), as the message window shows
// it; the model's notices use it too.
void ShowProgramMessage(const std::string& text);
// The same box as a question with OK and Cancel; true only for OK.
bool AskProgramQuestion(const std::string& text);
