#pragma once
// The per-user settings over wxConfig, with the registry's key and value names: the
// key "Software\A\B" is the config group "/Software/A/B", and a value name keeps every
// character, '/' included (interface paths are full of them): '/', '%', control
// characters and the spaces that end a name are written as %XX.
//
// Each operation opens the configuration afresh and flushes what it changed, so that
// every running copy of the program sees the others' claims at once: a file-backed
// configuration otherwise keeps the file as it was when the copy started, and writes
// that stale picture back over the others' changes.

#include <functional>
#include <memory>
#include <string>

#include <wx/confbase.h>
#include <wx/string.h>

#include "link/SettingsStore.h"

class CConfigSettingsStore : public ISettingsStore {
public:
    using Opener = std::function<std::unique_ptr<wxConfigBase>()>;

    // The application's own settings file, read and written quietly (CSettingsFile).
    CConfigSettingsStore();
    explicit CConfigSettingsStore(Opener open);

    bool KeyExists(const std::string& key) override;
    bool ReadString(const std::string& key, const std::string& name, std::string& value) override;
    bool WriteString(const std::string& key, const std::string& name, const std::string& value) override;
    bool DeleteValue(const std::string& key, const std::string& name) override;

    // The absolute config path of a key, and of a value under it.
    static wxString GroupPath(const std::string& key);
    static wxString EntryPath(const std::string& key, const std::string& name);

private:
    std::unique_ptr<wxConfigBase> Open();

    Opener m_open;
};
