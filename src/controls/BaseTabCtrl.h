#pragma once
// A tab control that can draw its tabs, or the whole control, itself: a row of tabs of one
// size along the top, the page under them, and a background strip around the tab row.
// Draw mode 0 gives the plain look, 1 the plain control with each tab's face from
// DrawItem, 2 everything from the hooks (the page border, each tab's face and edges). A
// hand cursor shows over tabs that can be selected (not index 3, not the selected one).
// It hosts child panels (the EQ panel fills the main form's one) and paints its picture
// under them. User-interface thread only.

#include <vector>

#include <wx/string.h>

#include "controls/SkinControl.h"
#include "controls/SkinParent.h"
#include "controls/logic/TabLook.h"

class CBaseTabCtrl : public CSkinControl, public ISkinParent {
public:
    enum DrawMode { DRAW_SYSTEM = 0, DRAW_TABS = 1, DRAW_ALL = 2 };

    CBaseTabCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int drawMode);

    // TAB_BACK_SYSTEM for the system button face.
    void SetBackColor(COLORREF colour);
    COLORREF GetBackColor() const { return m_back; }
    // False, and nothing changes, for a mode outside 0..2.
    bool SetDrawMode(int mode);
    int GetDrawMode() const { return m_nDrawMode; }

    // The tabs: all one size (owner-drawn tabs of a fixed size).
    int InsertItem(int index, const wxString& text);
    void DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(m_tabs.size()); }
    wxString GetItemText(int index) const;
    void SetItemSize(const wxSize& size);
    wxRect GetItemRect(int index) const;
    int GetCurSel() const { return m_nCurSel; }
    int SetCurSel(int index);
    // The tab under the point, last tab first; -1 over none.
    int HitTest(const wxPoint& point) const;
    // The area under the tab row where a page goes.
    wxRect GetDisplayRect() const;
    // Whether the pointer's last move showed the hand cursor.
    bool IsHandShown() const;

    void Render(wxDC& dc) override;
    void PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent) override;

protected:
    // Hooks of the whole-control drawing; the base draws nothing in them.
    virtual void DrawItem(wxDC& dc, int index, const wxRect& rect, bool selected);
    virtual void DrawMainBorder(wxDC& dc, const wxRect& rect);
    virtual void DrawItemBorder(wxDC& dc, int index, const wxRect& rect, bool selected);
    virtual COLORREF GetTabColor(bool selected) const;
    virtual COLORREF GetTabTextColor(bool selected) const;

    // The colour of the strip: the background colour, or the system button face.
    COLORREF Background() const;
    static COLORREF SystemFace();
    static void FillRect(wxDC& dc, const wxRect& rect, COLORREF colour);

private:
    void RenderBackground(wxDC& dc);
    void RenderPlain(wxDC& dc, bool facesFromDrawItem);
    void RenderAll(wxDC& dc);
    wxRect TabsUnion() const;
    void OnMotion(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);

    COLORREF m_back = TAB_BACK_SYSTEM;
    int m_nDrawMode = DRAW_SYSTEM;
    std::vector<wxString> m_tabs;
    wxSize m_itemSize{80, 22};
    int m_nCurSel = -1;
    bool m_bHandShown = false;
};
