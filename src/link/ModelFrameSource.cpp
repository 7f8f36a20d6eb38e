#include "link/ModelFrameSource.h"

#include "link/RequestFrame.h"
#include "model/KTV_Data.h"

std::unique_ptr<CSendData> CModelFrameSource::NextDirtyFrame()
{
    // The frame is built while the model still holds its mutex, so it carries exactly
    // the bytes the poll has just packed.
    return m_Data.NextDirtyFrame([](const FrameRequest& request) { return BuildRequestFrame(request); });
}
