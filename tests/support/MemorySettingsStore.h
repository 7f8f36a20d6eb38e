/*
 * Settings live in a two-level map, key to name to value: a write creates its key on demand, while
 * reads and deletes only look it up, and ValuesOf gives a test a copy to inspect. There is no
 * lock, so callers must not overlap a write with another call.
 */
#pragma once
// Per-user settings held in memory, for tests of what the link keeps there.

#include <map>
#include <string>

#include "link/SettingsStore.h"

class CMemorySettingsStore : public ISettingsStore {
public:
    using Values = std::map<std::string, std::string>;

    bool KeyExists(const std::string& key) override { return m_keys.count(key) != 0; }

    // On false, value keeps what the caller had in it.
    bool ReadString(const std::string& key, const std::string& name, std::string& value) override
    {
        const auto found = m_keys.find(key);
        if (found == m_keys.end())
            return false;
        const auto entry = found->second.find(name);
        if (entry == found->second.end())
            return false;
        value = entry->second;
        return true;
    }

    bool WriteString(const std::string& key, const std::string& name, const std::string& value) override
    {
        m_keys[key][name] = value;
        return true;
    }

    bool DeleteValue(const std::string& key, const std::string& name) override
    {
        const auto found = m_keys.find(key);
        // Erasing a key's last name leaves the key with an empty map, so KeyExists still reports
        // it.
        return found != m_keys.end() && found->second.erase(name) != 0;
    }

    // The values of one key; empty when it does not exist.
    Values ValuesOf(const std::string& key) const
    {
        const auto found = m_keys.find(key);
        return found == m_keys.end() ? Values() : found->second;
    }

private:
    std::map<std::string, Values> m_keys;
};
