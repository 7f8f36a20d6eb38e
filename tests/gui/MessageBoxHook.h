#pragma once
// Catches every modal message box the program opens while it exists: keeps its text
// and caption and answers OK at once, so that a test neither blocks nor misses one.

#include <string>
#include <vector>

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

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* /*dialog*/) override {}
};
