#pragma once
// The spare drop-down button that draws its own face: a bordered face in a colour of its
// own (another while the pointer is over it), the caption and a down arrow in the arrow
// colour, and the same popup, placement and choice rules as the skinned drop-list button
// (a drop height of 100). A choice shows as the caption only while the show-the-choice
// switch is on. No screen uses it. User-interface thread only.

#include <wx/font.h>

#include "controls/DropButtonBase.h"
#include "model/ColorRefType.h"

class CDropBtn : public CDropButtonBase {
public:
    static constexpr int DROP_HEIGHT = 100;
    static constexpr COLORREF DEFAULT_COLOUR = static_cast<COLORREF>(-1);

    CDropBtn(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
             const wxSize& size = wxDefaultSize);

    // The notify id of the choices posted to the parent, the face colours (default
    // RGB(255,217,205) and, hovered, RGB(233,229,255)), the arrow and caption colour
    // (default RGB(0,255,0)) and the font (default: Arial of 15 pixels).
    void SetupDropList(int notifyId, COLORREF face = DEFAULT_COLOUR, COLORREF hoverFace = DEFAULT_COLOUR,
                       COLORREF arrow = DEFAULT_COLOUR, const wxFont* font = nullptr);
    void SetShowChosenText(bool show) { m_bShowChosenText = show; }
    bool IsHoverLook() const { return m_bHover; }

    void Render(wxDC& dc) override;
    void OnDropListChoice(int index) override;

private:
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    COLORREF m_face = MakeColorRef(255, 217, 205);
    COLORREF m_hoverFace = MakeColorRef(233, 229, 255);
    COLORREF m_arrow = MakeColorRef(0, 255, 0);
    wxFont m_font;
    bool m_bShowChosenText = true;
    bool m_bHover = false;
};
