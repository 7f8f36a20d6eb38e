/*
 * Hands the test's device notices straight to the one listening sink, and logs each settings
 * operation before passing it to the in-memory store, so that failed operations appear in the log
 * too.
 */
#include "gui/SimLinkPlatform.h"

bool CTestDeviceEvents::Start(IDeviceEventSink* sink)
{
    // One listener at a time: a second Start without a Stop between is refused and leaves the
    // first sink in place.
    if (m_pSink || !sink)
        return false;
    m_pSink = sink;
    return true;
}

void CTestDeviceEvents::Arrive(const std::string& path)
{
    if (m_pSink)
        m_pSink->OnHidArrival(path);
}

void CTestDeviceEvents::Remove(const std::string& path)
{
    if (m_pSink)
        m_pSink->OnHidRemoval(path);
}

bool CLoggingSettingsStore::KeyExists(const std::string& key)
{
    m_log.push_back({"exists", key, ""});
    return CMemorySettingsStore::KeyExists(key);
}

bool CLoggingSettingsStore::ReadString(const std::string& key, const std::string& name, std::string& value)
{
    m_log.push_back({"read", key, name});
    return CMemorySettingsStore::ReadString(key, name, value);
}

bool CLoggingSettingsStore::WriteString(const std::string& key, const std::string& name, const std::string& value)
{
    m_log.push_back({"write", key, name});
    return CMemorySettingsStore::WriteString(key, name, value);
}

bool CLoggingSettingsStore::DeleteValue(const std::string& key, const std::string& name)
{
    m_log.push_back({"delete", key, name});
    return CMemorySettingsStore::DeleteValue(key, name);
}

std::vector<std::string> CLoggingSettingsStore::LogOf(const std::string& key) const
{
    std::vector<std::string> found;
    // Keeps the order of the calls. KeyExists is logged without a name, so it comes out as "exists
    // " with the blank at its end.
    for (const Operation& operation : m_log)
        if (operation.key == key)
            found.push_back(operation.what + " " + operation.name);
    return found;
}
