#pragma once
// The HID interface a firmware update runs over. The update opens the processor afresh
// when it starts (the normal link is closed first) and again after the processor has
// restarted on the begin frame, when it has enumerated anew, possibly at another path.
//
// Used by one thread at a time: the search thread while it searches, then the
// communication thread, then the user-interface thread once both have ended. The path
// alone may be read by any thread.

#include <memory>
#include <mutex>
#include <string>

#include "link/HidBackend.h"

class CUpgradeHid {
public:
    explicit CUpgradeHid(IHidBackend& backend) : m_Backend(backend) {}

    // Opens the first present interface with the processor's vendor id, product id and
    // version number; 1 on success. When that interface does not open (another program
    // holds it) the search ends with 0.
    int FindHidDevice();
    // Closes the open interface and searches again.
    int ReopenHid();
    void CloseHid();

    IHidDevice* GetDevice() const { return m_pDevice.get(); }
    // The path of the open interface; empty while none is open.
    std::string GetHidPath() const;

private:
    void SetPath(const std::string& path);

    IHidBackend& m_Backend;
    std::unique_ptr<IHidDevice> m_pDevice;
    mutable std::mutex m_PathMutex;
    std::string m_strPath;
};
