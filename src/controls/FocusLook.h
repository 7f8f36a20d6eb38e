#pragma once
// A control whose focus look another control switches: a slider and its buddy edit show
// the focus look together, whichever of the two holds the focus. User-interface thread only.

class IFocusLook {
public:
    virtual ~IFocusLook() = default;
    // Switches the focus look and repaints; nothing when it is unchanged.
    virtual void SetFocusLook(bool on) = 0;
};
