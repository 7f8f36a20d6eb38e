#pragma once
// What the firmware update dialog asks of the main view, which owns the link and the
// update: the file choice, the start, whether the link is open and the factory reset.
// The view implements it; tests put a recorder or the real view behind it.
// User-interface thread only; no call may be made with g_csComm held.

class IUpgradeHost {
public:
    virtual ~IUpgradeHost() = default;
    // Browse: the open-file dialog for a "*.mva" or "*.contr" file; on OK the file
    // becomes g_strFirmwarePath and is remembered with its folder. 1 when one was chosen.
    virtual int ChooseFirmwareFile() = 0;
    // Start with g_strFirmwarePath: loads the file, closes the open link and starts the
    // search for the processor. 1 when the search runs; 0 when the file was refused
    // (the link is untouched) or an update already runs.
    virtual int StartUpgrade() = 0;
    // Whether the main view's link is open.
    virtual int IsDeviceOpen() = 0;
    // Queues the processor's factory reset on the open link.
    virtual void SendFactoryReset() = 0;
};
