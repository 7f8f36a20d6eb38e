#pragma once
// Stands in for the toolkit's popup menu while it exists: keeps the owner, items and screen
// point of every menu tracked, and answers each with the id in `answer` (0: left without a
// choice).

#include <vector>

#include "controls/PopupMenu.h"

struct TrackedMenu {
    wxWindow* owner = nullptr;
    std::vector<PopupMenuItem> items;
    wxPoint point;
};

class CPopupMenuRecorder : public PopupMenus {
public:
    CPopupMenuRecorder() { SetPopupMenus(this); }
    ~CPopupMenuRecorder() override { SetPopupMenus(nullptr); }
    CPopupMenuRecorder(const CPopupMenuRecorder&) = delete;
    CPopupMenuRecorder& operator=(const CPopupMenuRecorder&) = delete;

    int Track(wxWindow& owner, const std::vector<PopupMenuItem>& items, wxPoint screenPoint) override
    {
        menus.push_back({&owner, items, screenPoint});
        return answer;
    }

    int answer = 0;
    std::vector<TrackedMenu> menus;  // every menu tracked, in order
};
