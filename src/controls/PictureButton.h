#pragma once
// The base of the buttons drawn from pictures (bitmap, hover, PNG and skin buttons): it
// follows the mouse (hover, held), captures it while the left button is down, and gives the
// parent exactly one ordinary button click for a press and a release over the button; a
// release elsewhere, or a lost capture, gives none. It takes its size from a picture when a
// picture set is given, never while painting, and can make two other buttons follow its
// hover look. User-interface thread only.

#include <array>

#include <wx/bitmap.h>

#include "controls/SkinControl.h"
#include "controls/logic/ButtonLook.h"

class CPictureButton : public CSkinControl {
public:
    CPictureButton(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);
    ~CPictureButton() override;

    bool IsHover() const { return m_bHover; }
    // The left button went down on the button and has not come up.
    bool IsHeld() const { return m_bHeld; }

    // The hover look given by a linked button.
    virtual void SetHover(bool hover);
    // Shows or hides the button; hiding forgets the linked buttons.
    virtual void ShowWindow(bool show);

protected:
    bool ShowsFocusMark() const override { return true; }
    // The states of the look tables: pressed means held with the mouse over the button.
    ButtonStates States(bool checked) const;

    // Hooks for the derived buttons.
    virtual void OnHeld() {}                   // the left button went down on the button
    virtual void OnReleased(bool /*over*/) {}  // the hold ended; over: released over the button
    virtual void OnHoverChanged() {}
    // Whether a point of the client area belongs to the button (a shaped button says less).
    virtual bool HitTestPoint(const wxPoint& point) const;

    // The button takes the picture's size, keeping its place; an invalid picture changes nothing.
    void FitToPicture(const wxBitmap& picture);
    // The same for the picture of an art id, without drawing it: a skin set up and replaced
    // before the button first shows (by the language, a state) is never drawn.
    void FitToArt(int id);
    void FitToSize(const wxSize& size);
    // Ends a hold without a click (focus or capture lost).
    void CancelHold();

    void SetLinked(CPictureButton* first, CPictureButton* second);
    // Gives the linked buttons this button's hover look, or clears it.
    void ShareHoverWithLinked(bool hover);

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void SetHoverState(bool hover);
    void SendClickToParent();

    bool m_bHover = false;
    bool m_bHeld = false;
    std::array<CPictureButton*, 2> m_linked{};
};
