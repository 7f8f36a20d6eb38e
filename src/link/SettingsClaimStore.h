#pragma once
// Device claims kept in the per-user settings: one string value per claimed interface
// under "Software\PLX350.exe\USB", named by the interface path and holding the
// claiming process's id in decimal. A claim counts only while that process runs, so
// a copy that ended abnormally leaves no path blocked; a copy removes only its own
// claims.

#include <functional>
#include <string>

#include "link/ClaimStore.h"
#include "link/SettingsStore.h"

inline constexpr const char* kClaimKey = "Software\\PLX350.exe\\USB";

class CSettingsClaimStore : public IClaimStore {
public:
    using ProcessAlive = std::function<bool(long processId)>;

    CSettingsClaimStore(ISettingsStore& settings, long ownProcessId, ProcessAlive isAlive);

    // true unless a running process (this one included) holds a claim on path.
    bool IsDeviceFree(const std::string& path) override;
    bool ClaimDevice(const std::string& path) override;
    // true when no claim of this process on path is left.
    bool ReleaseDeviceClaim(const std::string& path) override;

private:
    // The owner named by the claim on path; 0 when there is none or it names nobody.
    long ClaimOwner(const std::string& path);

    ISettingsStore& m_settings;
    long m_ownProcessId;
    ProcessAlive m_isAlive;
};
