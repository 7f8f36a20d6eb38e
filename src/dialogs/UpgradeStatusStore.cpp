/*
 * Holds one pending text under a mutex: a newer write replaces an unread one, and a read clears
 * the flag.
 */
#include "dialogs/UpgradeStatusStore.h"

void CUpgradeStatusStore::SetStatusText(const std::string& text)
{
    std::lock_guard lock(m_mutex);
    m_text = text;
    m_bNew = true;
}

std::optional<std::string> CUpgradeStatusStore::TakeNew()
{
    std::lock_guard lock(m_mutex);
    if (!m_bNew)
        return std::nullopt;
    m_bNew = false;
    return m_text;
}
