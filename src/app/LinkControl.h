#pragma once
// What the main view needs of the device link when the program closes. The link work
// implements it over the communication thread and the claim store; tests put a recorder
// in to see the order of the calls. No toolkit type here, so the link side can implement
// it without seeing a window.

class ILinkControl {
public:
    virtual ~ILinkControl() = default;
    // Ends the communication thread at the end of the transaction under way and returns
    // when it has left its loop; at once when no thread runs. With 0 the link stays open.
    // Returns 0.
    virtual int StopCommThread(int bClose) = 0;
    // Removes this running copy's claim of the open device path; a claim that does not
    // exist is ignored. Returns 1.
    virtual int ReleaseDeviceClaim() = 0;
};
