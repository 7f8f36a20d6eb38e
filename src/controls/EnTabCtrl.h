#pragma once
// The look of the program's tab controls: flat tabs filled with a colour or a vertical
// gradient, edges in lighter and darker tones of the tab colour, a selected tab that
// stands out, and a tab font of its own. The look flags are one value for every tab
// control of the class (TABLOOK_* of the look rules), 0 at program start; a change shows
// at each control's next paint. The main form's tab control (1368) has no tabs and shows
// its page border: white top and left, RGB(170,171,178) bottom and right.
// User-interface thread only.

#include <wx/font.h>

#include "controls/BaseTabCtrl.h"

class CEnTabCtrl : public CBaseTabCtrl {
public:
    CEnTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    // Class-wide: the flags when enable, else 0. Controls are not repainted.
    static void SetLookFlags(bool enable, unsigned flags);
    static unsigned GetLookFlags() { return s_lookFlags; }

    // What the look rules see now (flags, current item, colours).
    TabLookState Look() const;

protected:
    void DrawItem(wxDC& dc, int index, const wxRect& rect, bool selected) override;
    void DrawMainBorder(wxDC& dc, const wxRect& rect) override;
    void DrawItemBorder(wxDC& dc, int index, const wxRect& rect, bool selected) override;
    COLORREF GetTabColor(bool selected) const override;
    COLORREF GetTabTextColor(bool selected) const override;

private:
    void FillFace(wxDC& dc, const wxRect& face, bool selected);

    static unsigned s_lookFlags;
    int m_nCurrentItem = TAB_PLAIN_INDEX;
    wxFont m_tabFont;
};
