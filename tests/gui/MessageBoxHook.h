#pragma once
// Catches every modal message box the program opens while it exists: keeps its text
// and caption and answers at once (OK unless the test sets another button), so that a
// test neither blocks nor misses one. Answered wxID_NONE, the boxes show and wait.

#include <string>
#include <vector>

#include <wx/defs.h>
#include <wx/modalhook.h>

struct ShownBox {
    std::string text;
    std::string caption;
    long style = 0;
};

class CMessageBoxHook : public wxModalDialogHook {
public:
    CMessageBoxHook() { Register(); }
    ~CMessageBoxHook() override { Unregister(); }

    std::vector<ShownBox> boxes;
    int answer = wxID_OK;  // the button every box is closed with

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* /*dialog*/) override {}
};
