#pragma once
// The most common button of the form: it shows one of six pictures, an on set and an off
// set of normal, hover and pressed, chosen by its state (set by its owner; a click does not
// change it), and no caption. Held with repeat on, it posts EVT_XPBUTTON_REPEAT to its
// parent every 80 ms of the control clock. User-interface thread only.

#include <memory>

#include "controls/ControlClock.h"
#include "controls/PictureButton.h"
#include "controls/logic/ButtonLook.h"
#include "controls/logic/RepeatTicker.h"

class CXPButton : public CPictureButton {
public:
    CXPButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);

    // On normal, hover, pressed, then off normal, hover, pressed.
    void SetBitmaps(int onNormal, int onHover, int onPressed, int offNormal, int offHover, int offPressed);
    // 1 on, 0 off: the picture set shown.
    void SetState(unsigned state);
    int GetState() const { return m_nState; }
    void EnableRepeat(bool repeat);
    // Repeat ticks since the button went down; 0 with repeat off or once released.
    int GetRepeatCount() const { return m_ticker.Count(); }
    // A greyed button shows its greyed picture and is disabled.
    void SetGreyed(bool greyed);
    void SetGreyedBitmaps(int on, int off);
    void SetOverrideBitmaps(int on, int off);
    void SetOverride(bool overridden);
    bool GetOverride() const { return m_bOverride; }
    // A hover sound has no meaning on this platform; the flags are kept for the callers.
    void SetHoverSound(bool sound) { m_bHoverSound = sound; }
    bool GetHoverSound() const { return m_bHoverSound; }
    void SetSound(bool on, const wxString& name);
    void SetUseHandCursor(bool use);
    // A label drawn over the button, repainted after the button.
    void SetPartnerLabel(wxWindow* label) { m_pPartnerLabel = label; }

    // The picture the current states ask for; 0 when this paint keeps the previous one.
    int CurrentPicture() const;

    void Render(wxDC& dc) override;

private:
    void OnHeld() override;
    void OnReleased(bool over) override;
    void OnRepeatTick();
    void Repaint();

    XPButtonSkin m_skin;
    int m_nState = 1;
    bool m_bGreyed = false;
    bool m_bOverride = false;
    bool m_bHoverSound = false;
    bool m_bSoundOn = false;
    wxString m_strSound;
    bool m_bRepeat = false;
    RepeatTicker m_ticker{RepeatTicker::XP_BUTTON_INTERVAL_MS};
    IControlClock& m_clock;  // the one the button was made with
    std::unique_ptr<IControlTimer> m_pRepeatTimer;
    wxWindow* m_pPartnerLabel = nullptr;
    wxBitmap m_lastPicture;  // shown while the state's picture cannot be drawn
};
