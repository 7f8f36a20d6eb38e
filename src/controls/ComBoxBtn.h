#pragma once
// A skinned push button that works as a drop-down list. Its caption is the current
// choice; a press opens the popup of rows under the button (above it when the screen's
// work area has no room below); a click on a row chooses it, and the wheel over the
// button steps through the rows. Every choice and every wheel step is posted to the
// owner window as EVT_COMBOBTN_SELCHANGE (wParam = the notify id, lParam = the index);
// SetCurSel posts nothing. Closing the popup without a choice keeps the committed
// selection. A face id that names no picture leaves the button its own size and a plain
// face. User-interface thread only.

#include <wx/font.h>

#include "controls/DropButtonBase.h"
#include "controls/TextCache.h"
#include "model/ColorRefType.h"

class CComBoxBtn : public CDropButtonBase {
public:
    CComBoxBtn(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    // Stores both face ids and takes the normal face's size (position kept).
    void SetBitmaps(int normalId, int hoverId);
    void SetDisabledBitmap(int id) { m_nDisabledId = id; }
    // A new popup for this button (the old one goes); its choices go to owner with
    // notifyId. The popup takes the button's present client width.
    bool CreateDropList(wxWindow* owner, int notifyId);

    // The caller's drop height leaves the popup as it is: the popup is as tall as the
    // button's own rule gives it (130 px, or the rows when fewer fill less), since a
    // smaller one (the form asks for 1) would open showing no row.
    void SetDropHeight(int /*pixels*/) {}
    void SetHoverFocus(bool on) { m_bHoverFocus = on; }

    void SetTextColors(COLORREF normal, COLORREF hover);
    void SetCheckedTextColor(COLORREF colour) { m_checkedText = colour; }
    void SetChecked(bool checked);
    // Caller-owned fonts in place of the button's own.
    void SetFonts(const wxFont& normal, const wxFont& hover);
    // Pixels kept free left and right of the caption, and its alignment (wxALIGN_LEFT,
    // wxALIGN_CENTER_HORIZONTAL or wxALIGN_RIGHT).
    void SetTextLayout(int leftMargin, int rightMargin, int horizontalAlignment);

    bool IsHoverLook() const { return m_bHover; }

    void Render(wxDC& dc) override;

    void OnDropListChoice(int index) override;

private:
    void SetHoverLook(bool hover);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);

    int m_nNormalId = 0;
    int m_nHoverId = 0;
    int m_nDisabledId = 0;
    COLORREF m_normalText = MakeColorRef(255, 255, 255);
    COLORREF m_hoverText = MakeColorRef(255, 255, 255);
    COLORREF m_checkedText = MakeColorRef(255, 0, 0);
    COLORREF m_disabledText = MakeColorRef(155, 155, 155);
    wxFont m_normalFont;
    wxFont m_hoverFont;
    bool m_bChecked = false;
    bool m_bHover = false;
    bool m_bHoverFocus = false;
    bool m_bPointerSeen = false;
    wxPoint m_lastPointer;
    int m_nLeftMargin = 5;
    int m_nRightMargin = 10;
    int m_nAlignment = wxALIGN_CENTER_HORIZONTAL;
    CTextCache m_textPicture;
};
