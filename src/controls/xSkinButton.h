#pragma once
// A general skinned button: normal, pressed, hover, disabled and focus pictures, an
// optional mask picture whose non-white pixels are the button (it is hit and drawn only
// there), a caption, a tooltip, push, check-box or radio behaviour (checking one radio
// button of a group unchecks the others), and a repeat that posts EVT_SKINBUTTON_REPEAT
// every 200 ms of the control clock while held. User-interface thread only.

#include <memory>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/region.h>

#include "controls/ControlClock.h"
#include "controls/ControlEvents.h"
#include "controls/PictureButton.h"
#include "controls/logic/ButtonLook.h"
#include "controls/logic/MaskRegion.h"
#include "controls/logic/RepeatTicker.h"

enum SkinBehaviour { SKIN_PUSH_BUTTON = 0, SKIN_CHECK_BOX = 2, SKIN_RADIO_BUTTON = 4 };

// The pictures of a skin; an invalid picture is none.
struct SkinPictures {
    wxBitmap normal, pressed, hover, disabled, focus, mask;
};

class CxSkinButton : public CPictureButton {
public:
    // A radio button whose style has wxRB_GROUP starts a group, which runs over the
    // following siblings up to the next one that starts a group.
    CxSkinButton(wxWindow* parent, wxWindowID id, const wxString& caption = wxEmptyString,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 SkinBehaviour behaviour = SKIN_PUSH_BUTTON, long style = 0);

    // Picture ids (0 = none; the disabled picture defaults to the normal one), drawing mode
    // (0 copy, 1 stretch, 2 tile), border (a 3-D edge) and focus margin (inset of the focus
    // rectangle and the caption). A mask shapes the button; in copy mode the button takes
    // the mask's size.
    void SetSkin(int normal, int pressed, int hover, int disabled, int focus, int mask, int drawMode, bool border,
                 int focusMargin);
    // The same with the pictures themselves.
    void SetSkinPictures(const SkinPictures& pictures, int drawMode, bool border, int focusMargin);
    // Repeat on, posting value with each repeat.
    void SetRepeat(int value);
    // Returns the previous colour.
    wxColour SetTextColor(const wxColour& colour);
    void SetToolTipText(const wxString& text);
    // Kept for the callers: the toolkit draws tooltips in the desktop's colours.
    void SetToolTipColor(const wxColour& text, const wxColour& back);

    void SetCheck(bool check);
    bool GetCheck() const { return m_bCheck; }
    SkinBehaviour Behaviour() const { return m_behaviour; }
    SkinDrawMode DrawMode() const { return m_drawMode; }
    int FocusMargin() const { return m_nFocusMargin; }
    const MaskRegion& Shape() const { return m_shape; }

    SkinButtonLook CurrentLook() const;

    void Render(wxDC& dc) override;

protected:
    // The skin has a focus picture of its own.
    bool ShowsFocusMark() const override { return false; }

private:
    bool HitTestPoint(const wxPoint& point) const override;
    void OnHeld() override;
    void OnReleased(bool over) override;
    void OnRepeatTick();
    void OnKeyDown(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnUncheck(CControlEvent& event);
    void UncheckTheRestOfTheGroup();
    void DrawPicture(wxDC& dc, const wxBitmap& picture, const wxRect& area) const;
    void DrawEdge(wxDC& dc, SkinEdge edge) const;
    void DrawCaption(wxDC& dc, const SkinButtonLook& look) const;
    const wxBitmap& PictureOf(SkinPicture picture) const;

    SkinBehaviour m_behaviour;
    bool m_bCheck = false;
    wxBitmap m_normal, m_pressed, m_hover, m_disabled, m_focus;
    MaskRegion m_shape;
    wxRegion m_region;
    SkinDrawMode m_drawMode = SKIN_STRETCH;
    bool m_bBorder = false;
    int m_nFocusMargin = 0;
    wxColour m_textColour = *wxBLACK;
    wxColour m_hoverTextColour = *wxRED;
    wxColour m_tipText, m_tipBack;
    wxFont m_font;
    bool m_bRepeat = false;
    int m_nRepeatValue = 0;
    RepeatTicker m_ticker{RepeatTicker::SKIN_BUTTON_INTERVAL_MS};
    IControlClock& m_clock;  // the one the button was made with
    std::unique_ptr<IControlTimer> m_pRepeatTimer;
};
