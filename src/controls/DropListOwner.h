#pragma once
// What a drop-down popup needs of the button that opened it: the rows and choice rules it
// shows, and where a choice or a close without one goes. User-interface thread only.

class CComBoxModel;

class IDropListOwner {
public:
    virtual ~IDropListOwner() = default;
    virtual CComBoxModel& DropModel() = 0;
    // A row was chosen; the popup has already closed. Handled before the popup's click
    // handler returns.
    virtual void OnDropListChoice(int index) = 0;
    // The popup closed without a choice (the user worked elsewhere, a second press).
    virtual void OnDropListClosed() = 0;
};
