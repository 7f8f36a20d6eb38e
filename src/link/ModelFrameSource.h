#pragma once
// The communication thread's source of its next item when the queue is empty: the
// parameter model's next pending group, or the status request when nothing is
// pending, so the processor is polled continuously.

#include "link/CommThread.h"

class CKTV_Data;

class CModelFrameSource : public IPendingFrameSource {
public:
    explicit CModelFrameSource(CKTV_Data& data) : m_Data(data) {}

    std::unique_ptr<CSendData> NextDirtyFrame() REQUIRES(g_csComm) override;

private:
    CKTV_Data& m_Data;
};
