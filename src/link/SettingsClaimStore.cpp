/*
 * Reads each claim back as a process id, and both the free test and the release decide from that
 * one parse, so an absent or malformed value counts as no claim.
 */
#include "link/SettingsClaimStore.h"

#include <charconv>
#include <utility>

CSettingsClaimStore::CSettingsClaimStore(ISettingsStore& settings, long ownProcessId, ProcessAlive isAlive)
    : m_settings(settings),
      m_ownProcessId(ownProcessId),
      m_isAlive(std::move(isAlive))
{
}

long CSettingsClaimStore::ClaimOwner(const std::string& path)
{
    std::string value;
    if (!m_settings.ReadString(kClaimKey, path, value))
        return 0;
    long owner = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, owner);
    // The whole text must be a positive number: "12x" stops short of the end and "-5" is not
    // positive, so both give 0.
    if (error != std::errc() || stop != end || owner <= 0)
        return 0;
    return owner;
}

bool CSettingsClaimStore::IsDeviceFree(const std::string& path)
{
    const long owner = ClaimOwner(path);
    if (owner == 0)
        return true;
    return owner != m_ownProcessId && !m_isAlive(owner);
}

bool CSettingsClaimStore::ClaimDevice(const std::string& path)
{
    return m_settings.WriteString(kClaimKey, path, std::to_string(m_ownProcessId));
}

bool CSettingsClaimStore::ReleaseDeviceClaim(const std::string& path)
{
    // Another process's claim stays in place, and that counts as success.
    if (ClaimOwner(path) != m_ownProcessId)
        return true;
    return m_settings.DeleteValue(kClaimKey, path);
}
