#pragma once
// What the two drop-down buttons share: the rows and choice rules, the popup they open
// under (or above) themselves, and the selection notice posted to the owner window as
// EVT_COMBOBTN_SELCHANGE (wParam = the notify id, lParam = the index). SetCurSel posts
// nothing; closing the popup without a choice keeps the committed selection. While the
// popup is open the keys reach its list. User-interface thread only.

#include <wx/font.h>

#include "controls/DropListOwner.h"
#include "controls/SkinControl.h"
#include "controls/logic/ComBoxModel.h"

class CDropWnd;

class CDropButtonBase : public CSkinControl, public IDropListOwner {
public:
    CDropButtonBase(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
    ~CDropButtonBase() override;

    int AddString(const wxString& text);
    int InsertString(int index, const wxString& text);
    // Empties the list; the caption stays.
    void ResetContent();
    // Selects the row and shows its text at once; posts nothing. An index with no row
    // changes nothing.
    void SetCurSel(int index);
    int GetCurSel() const { return m_model.GetCurSel(); }
    void ShowDropList();
    bool IsDropListShown() const;
    // The popup, made now if it is still to be made; null before the first MakePopup.
    CDropWnd* DropWindow();

    CComBoxModel& DropModel() override { return m_model; }
    void OnDropListClosed() override;

protected:
    bool ShowsFocusMark() const override { return true; }
    // A new popup (the old one goes) as wide as the button is now, its rows in rowFont;
    // its choices go to owner (null: the parent) with notifyId. The window itself is made
    // when the list first opens: a form of many lists opens few of them, and each popup is
    // a window of the screen's own.
    void MakePopup(wxWindow* owner, int notifyId, const wxFont& rowFont);
    void HideDropList();
    // Gives the open list the keyboard focus, unless it has it.
    void FocusList();
    void PostSelection(int index);
    // The committed row's text as the caption, shown at once.
    void ShowCaption();

    CComBoxModel m_model;

private:
    void OnKeyDown(wxKeyEvent& event);

    CDropWnd* m_pPopup = nullptr;
    bool m_bPopupWanted = false;  // MakePopup asked for a popup that is not made yet
    wxFont m_rowFont;
    wxWindow* m_pOwner = nullptr;
    int m_nNotifyId = 0;
};
