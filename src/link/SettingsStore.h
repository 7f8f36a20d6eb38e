#pragma once
// Per-user settings: named string values under a key path such as
// "Software\KRM-910-PRO.exe\USB".

#include <string>

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    virtual bool KeyExists(const std::string& key) = 0;
    // false when the key or the value does not exist; value is then unchanged.
    virtual bool ReadString(const std::string& key, const std::string& name, std::string& value) = 0;
    // Creates the key when needed.
    virtual bool WriteString(const std::string& key, const std::string& name, const std::string& value) = 0;
    // false when the key or the value does not exist.
    virtual bool DeleteValue(const std::string& key, const std::string& name) = 0;
};
