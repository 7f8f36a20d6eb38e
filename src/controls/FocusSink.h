#pragma once
// The keyboard focus of a window itself. Where a screen's rules move the focus to the
// window (Enter, Esc, a press on its background or on a button), the window gives it to
// its sink, and the sink keeps it until the user puts it elsewhere (a click into a control
// that takes the focus, Tab). A panel or dialog cannot hold the focus itself once it has
// children that take it: the toolkit hands it on to the first one, or to the one focused
// last, which would then take keys the user never gave it.
//
// The sink is a one-pixel child at the window's top-left corner that shows the window's
// picture there, does nothing with keys or clicks, and is passed by Tab. To the rest of the
// program the focus in the sink is the window's: the window's HasFocus is true, and
// GetMainWindowOfCompositeControl of the focused window names the window.
//
// A screen makes one sink when it has made its controls, and calls TakeFocus wherever its
// rules move the focus to the window itself. A dialog whose Enter and Esc move the focus to
// the dialog calls TakeFocus for them in its key handling (and passes the keys to nothing
// that could close it), and takes the presses on its own ground itself: it calls
// TakeFocus and does not skip the press, since the toolkit gives the focus of a press
// nobody took to the window, which hands it on to its first child. Tab from the window
// itself reaches the first tab stop. User-interface thread only.

#include "controls/SkinControl.h"

class CFocusSink : public CSkinControl {
public:
    // A child of owner, first in its Tab order, so Tab from the window itself reaches the
    // window's first tab stop.
    explicit CFocusSink(wxWindow& owner);

    // The focus leaves whatever has it (an edit being typed in commits) for the window.
    void TakeFocus();
    // Tab from one of the window's children, or from the window itself: the focus goes to
    // the next (or previous) child that Tab stops at, in the order the children were made,
    // round from the last to the first. The toolkit's own Tab handling is not used for
    // this: it passes the focus out of the window at the first skinned control.
    void TabFrom(const wxWindow& from, bool forward);

    bool AcceptsFocusFromKeyboard() const override { return false; }
    wxWindow* GetMainWindowOfCompositeControl() override { return GetParent(); }
    void Render(wxDC& dc) override { PaintParentUnder(dc); }

private:
    void OnKeyDown(wxKeyEvent& event);
};
