// One queued device request: the bytes of one frame and the state the senders keep while
// it is in flight (how much has gone into HID reports, how often it was tried, which
// firmware command it is) plus the marks that drive a batch's progress display.
#pragma once

#include <cstdint>
#include <vector>

#include "link/HidReport.h"
#include "link/LinkGlobals.h"

class CSendData {
public:
    CSendData() = default;
    virtual ~CSendData();
    CSendData(const CSendData&) = delete;
    CSendData& operator=(const CSendData&) = delete;

    // Takes the frame bytes; the length becomes their count.
    void SetFrame(std::vector<std::uint8_t> frame);
    const std::uint8_t* GetFrame() const { return m_Frame.empty() ? nullptr : m_Frame.data(); }
    std::uint8_t* GetFrame() { return m_Frame.empty() ? nullptr : m_Frame.data(); }
    // Limited to the bytes the item holds, so no reader runs past the frame.
    void SetLength(int length);
    int GetLength() const { return m_nLength; }

    void SetAttempts(int attempts) { m_nAttempts = attempts; }
    int GetAttempts() const { return m_nAttempts; }
    void SetSendWhole(int bWhole) { m_bSendWhole = bWhole; }
    void SetInBatch(int bInBatch) { m_bInBatch = bInBatch; }
    int IsInBatch() const { return m_bInBatch; }
    void SetBatchPos(int pos) { m_nBatchPos = pos; }
    int GetBatchPos() const { return m_nBatchPos; }
    void SetReadBatchEnd(int bEnd) { m_bReadBatchEnd = bEnd; }
    void SetWriteBatchEnd(int bEnd) { m_bWriteBatchEnd = bEnd; }
    void SetSendOffset(int offset) { m_nSendOffset = offset; }
    int GetSendOffset() const { return m_nSendOffset; }
    void SetDone(int bDone) { m_bDone = bDone; }
    int IsDone() const { return m_bDone; }
    void SetDelayed(int bDelayed) { m_bDelayed = bDelayed; }
    int IsDelayed() const { return m_bDelayed; }
    void SetCommand(int code) { m_nCommand = code; }
    int GetCommand() const { return m_nCommand; }
    void SetCloseOnReply(int bClose) { m_bCloseOnReply = bClose; }
    int GetCloseOnReply() const { return m_bCloseOnReply; }
    // Two values of the item that nothing reads yet.
    void SetSpareA(int value) { m_nSpareA = value; }
    int GetSpareA() const { return m_nSpareA; }
    void SetSpareB(int value) { m_nSpareB = value; }
    int GetSpareB() const { return m_nSpareB; }

    // Puts the next piece of the frame into report bytes 1..312 (the rest of the report
    // zero) and returns 1; returns 0 and changes nothing once the whole frame has gone.
    int NextReport(HidReport& report = g_HidOutReport);
    void Rewind() { m_nSendOffset = 0; }

    // These depend on the connection type: USB HID follows the send offset, the Wi-Fi and
    // COM senders send whole frames and keep their own flag.
    int HasMoreToSend() const;
    int IsReadBatchEnd() const;
    int IsWriteBatchEnd() const;

private:
    std::vector<std::uint8_t> m_Frame;
    int m_nLength = 0;
    int m_nAttempts = 0;
    int m_bSendWhole = 1;
    int m_bInBatch = 0;
    int m_nBatchPos = 0;
    int m_bReadBatchEnd = 0;
    int m_bWriteBatchEnd = 0;
    int m_nSendOffset = 0;
    int m_bDone = 0;
    int m_bDelayed = 0;
    int m_nCommand = 0;
    int m_bCloseOnReply = 0;
    int m_nSpareA = 0;
    int m_nSpareB = 0;
};
