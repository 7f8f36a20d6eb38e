/*
 * Cuts one frame into HID reports by advancing a send offset. Whether more is to go or a batch
 * ends follows from that offset on USB, and from the stored flags on the other links.
 */
#include "link/SendData.h"

#include <algorithm>

#include "link/FrameBuilder.h"
#include "link/LinkGlobals.h"
#include "model/SharedDefine.h"

CSendData::~CSendData()
{
    // The last-built pointers never outlive the item they name.
    CSendData* self = this;
    // The exchange succeeds only while the pointer still names this item, so freeing an older item
    // leaves a newer one's pointers alone.
    if (g_pLastSendData.compare_exchange_strong(self, nullptr))
        g_pLastFrame = nullptr;
}

void CSendData::SetFrame(std::vector<std::uint8_t> frame)
{
    m_Frame = std::move(frame);
    m_nLength = int(m_Frame.size());
}

void CSendData::SetLength(int length)
{
    m_nLength = std::clamp(length, 0, int(m_Frame.size()));
}

int CSendData::NextReport(HidReport& report)
{
    if (m_nSendOffset >= m_nLength)
        return 0;
    report.fill(0);
    // Byte 0 of the report stays 0. With 312 data bytes per report, a 700-byte frame goes out as
    // 312, 312 and 76.
    const int count = std::min(HID_REPORT_DATA, m_nLength - m_nSendOffset);
    std::copy_n(m_Frame.begin() + m_nSendOffset, count, report.begin() + 1);
    m_nSendOffset += count;
    return 1;
}

int CSendData::HasMoreToSend() const
{
    if (g_nConnectType == CONNECT_USB)
        return m_nSendOffset < m_nLength;
    return m_bSendWhole;
}

int CSendData::IsReadBatchEnd() const
{
    if (g_nConnectType == CONNECT_USB)
        return m_nSendOffset == m_nLength ? m_bReadBatchEnd : 0;
    return m_bReadBatchEnd;
}

int CSendData::IsWriteBatchEnd() const
{
    if (g_nConnectType == CONNECT_USB)
        return m_nSendOffset >= m_nLength ? m_bWriteBatchEnd : 0;
    return m_bWriteBatchEnd;
}
