#pragma once
// The skinned push button of the form and most dialogs: one picture per check state (off,
// on) and mouse state (normal, hover, pressed), its caption over the picture in that state's
// font and colour. The check state changes only through SetCheck, never by a click. A right
// click on a preset slot button asks the open preset dialogs for that slot's menu.
// User-interface thread only.

#include <array>

#include <wx/colour.h>
#include <wx/font.h>

#include "controls/PictureButton.h"
#include "controls/logic/ButtonLook.h"

// A copy of bitmap stretched to width x height (nearest pixel, as the skins are drawn at
// their own size); the bitmap itself when it already has that size.
wxBitmap StretchBitmapToSize(const wxBitmap& bitmap, int width, int height);

class CBitButton : public CPictureButton {
public:
    CBitButton(wxWindow* parent, wxWindowID id, const wxString& caption = wxEmptyString,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

    // Off normal, hover, pressed, then on normal, hover, pressed; an on id of 0 takes the
    // off id of the same mouse state. The button takes the size of its current picture.
    void SetBitmaps(int offNormal, int offHover, int offPressed, int onNormal = 0, int onHover = 0, int onPressed = 0);
    // Six colours in the same order.
    void SetTextColors(const wxColour& offNormal, const wxColour& offHover, const wxColour& offPressed,
                       const wxColour& onNormal, const wxColour& onHover, const wxColour& onPressed);
    // Six borrowed fonts in the same order; an on font of null takes the off font, a null
    // off font the button's own.
    void SetFonts(const wxFont* offNormal, const wxFont* offHover, const wxFont* offPressed,
                  const wxFont* onNormal = nullptr, const wxFont* onHover = nullptr, const wxFont* onPressed = nullptr);
    void SetCheck(int check);
    int GetCheck() const { return m_nCheck; }
    void SetLinkedButtons(CBitButton* first, CBitButton* second) { SetLinked(first, second); }
    void SetDisabledBitmaps(int off, int on);
    void SetHighlightBitmaps(int off, int on);
    void SetHighlight(bool highlight);
    void SetDisabledTextColor(const wxColour& colour) { m_colours[BIT_DISABLED] = colour; }
    void SetDisabledFont(const wxFont* font) { m_fonts[BIT_DISABLED] = font; }
    // 0 left, 1 centred, 2 right.
    void SetDisabledTextFormat(int format) { m_nDisabledFormat = format; }
    void SetDisabledTextIndent(int indent) { m_nDisabledIndent = indent; }
    void SetTextOffset(bool on, int offset);
    void SetTag(int tag) { m_nTag = tag; }
    int GetTag() const { return m_nTag; }

    // The look of the current states: picture id, font and colour.
    BitButtonLook CurrentLook() const { return LookOfBitButton(m_skin, States(m_nCheck != 0), m_bHighlight); }

    void Render(wxDC& dc) override;

private:
    void OnHoverChanged() override;
    void OnRightDown(wxMouseEvent& event);
    void FitToCurrentPicture();
    void DrawCaption(wxDC& dc, const BitButtonLook& look);

    BitButtonSkin m_skin;
    std::array<wxColour, BIT_STYLE_COUNT> m_colours;
    std::array<const wxFont*, BIT_STYLE_COUNT> m_fonts{};
    int m_nCheck = 0;
    bool m_bHighlight = false;
    int m_nAlignment = 1;
    bool m_bTextOffsetOn = false;
    int m_nTextOffset = 4;
    int m_nDisabledFormat = 1;
    int m_nDisabledIndent = 0;
    int m_nTag = -1;
    wxBitmap m_lastPicture;  // shown while the state's picture cannot be drawn
};
