#include "app/ConfigSettingsStore.h"

#include <utility>

#include "app/SettingsFile.h"

namespace {

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

wxString PercentCode(wxUniChar c)
{
    return wxString::Format("%%%02X", static_cast<unsigned>(c.GetValue()));
}

// A configuration file takes '/' as a group separator, drops the spaces that end a
// name and cannot hold control characters in one; these are written as %XX. '%' is
// written so too, so that a name that itself holds "%2F" comes back unchanged.
wxString EscapeValueName(const std::string& name)
{
    const wxString text = FromUtf8(name);
    std::size_t keptEnd = text.length();
    while (keptEnd > 0 && (text[keptEnd - 1] == ' ' || text[keptEnd - 1] == '\t'))
        --keptEnd;
    wxString escaped;
    std::size_t index = 0;
    for (const wxUniChar c : text) {
        const bool special = c == '%' || c == '/' || c.GetValue() < 0x20 || index >= keptEnd;
        escaped += special ? PercentCode(c) : wxString(c);
        ++index;
    }
    return escaped;
}

}  // namespace

CConfigSettingsStore::CConfigSettingsStore()
    : m_open([] { return std::unique_ptr<wxConfigBase>(CSettingsFile::Open()); })
{
}

CConfigSettingsStore::CConfigSettingsStore(Opener open) : m_open(std::move(open)) {}

wxString CConfigSettingsStore::GroupPath(const std::string& key)
{
    wxString path = FromUtf8(key);
    path.Replace("\\", "/");
    if (!path.StartsWith("/"))
        path.Prepend("/");
    return path;
}

wxString CConfigSettingsStore::EntryPath(const std::string& key, const std::string& name)
{
    return GroupPath(key) + "/" + EscapeValueName(name);
}

std::unique_ptr<wxConfigBase> CConfigSettingsStore::Open()
{
    std::unique_ptr<wxConfigBase> config = m_open();
    // Values are kept as written: a '$' in one must not be read as a variable.
    if (config)
        config->SetExpandEnvVars(false);
    return config;
}

bool CConfigSettingsStore::KeyExists(const std::string& key)
{
    const std::unique_ptr<wxConfigBase> config = Open();
    return config && config->HasGroup(GroupPath(key));
}

bool CConfigSettingsStore::ReadString(const std::string& key, const std::string& name, std::string& value)
{
    const std::unique_ptr<wxConfigBase> config = Open();
    wxString text;
    if (!config || !config->Read(EntryPath(key, name), &text))
        return false;
    value = text.utf8_string();
    return true;
}

bool CConfigSettingsStore::WriteString(const std::string& key, const std::string& name, const std::string& value)
{
    const std::unique_ptr<wxConfigBase> config = Open();
    return config && config->Write(EntryPath(key, name), FromUtf8(value)) && config->Flush();
}

bool CConfigSettingsStore::DeleteValue(const std::string& key, const std::string& name)
{
    const std::unique_ptr<wxConfigBase> config = Open();
    // The key stays when its last value goes, as a registry key does.
    return config && config->DeleteEntry(EntryPath(key, name), false) && config->Flush();
}
