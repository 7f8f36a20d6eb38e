#pragma once
// The per-user list of HID interface paths that a running copy of the program has
// taken on arrival, so that two copies never take the same processor. A claim whose
// owning process has ended counts as free. Failures of the store are silent: an
// unreadable store counts as free, and claims are then neither written nor removed.

#include <string>

class IClaimStore {
public:
    virtual ~IClaimStore() = default;
    virtual bool IsDeviceFree(const std::string& path) = 0;
    // Records the claim of this process on path.
    virtual bool ClaimDevice(const std::string& path) = 0;
    // Removes the claim on path, but only when this process made it.
    virtual bool ReleaseDeviceClaim(const std::string& path) = 0;
};
