/*
 * Runs the device search on its own thread. Start numbers the search, and Run retries until the
 * device is found, the time is up or Cancel wakes it from its pause.
 */
#include "link/upgrade/UpgradeSearch.h"

#include "link/DeviceMessages.h"
#include "link/upgrade/UpgradeHid.h"
#include "link/upgrade/UpgradeStatus.h"
#include "model/SharedDefine.h"

bool CUpgradeSearch::Start(int bChinese, unsigned& number)
{
    if (m_bRunning)
        return false;
    // The previous search clears m_bRunning before it posts its report, so its thread may still be
    // finishing here.
    m_Thread.Join();
    m_bCancel = false;
    m_bRunning = true;
    number = ++m_nNumber;
    m_Thread.Start(m_Clock, [this, bChinese, number] { Run(bChinese, number); });
    return true;
}

void CUpgradeSearch::Cancel()
{
    m_bCancel = true;
    m_Clock.Notify();
    m_Thread.Join();
    m_bRunning = false;
}

void CUpgradeSearch::Run(int bChinese, unsigned number)
{
    int found = m_Hid.FindHidDevice();
    const IClock::TimePoint start = m_Clock.Now();
    while (!found) {
        if (m_Clock.Now() - start > SEARCH_LIMIT)
            break;
        found = m_Hid.FindHidDevice();
        if (found)
            break;
        if (m_Clock.WaitFor([this] { return m_bCancel.load(); }, RETRY_PAUSE))
            return;
        SetUpgradeStatusText(LanguageText(bChinese, "搜索待升级设备", "Search for upgraded devices"));
    }
    // Cleared before the report, so that whoever receives it can start another search at once.
    m_bRunning = false;
    if (!m_bCancel)
        m_Command.PostToOwner(WM_UPGRADE_SEARCH_END, WPARAM_T(found), LPARAM_T(number));
}
