/*
 * Passes a model request to the item or system frame builder; a STATUS request, or a kind the
 * switch does not name, becomes the status request frame.
 */
#include "link/RequestFrame.h"

#include "link/FrameBuilder.h"

std::unique_ptr<CSendData> BuildRequestFrame(const FrameRequest& request)
{
    switch (request.kind) {
    case FrameRequest::ITEM: return BuildItemFrame(request.type, request.channel, request.item);
    case FrameRequest::SYSTEM: return BuildSystemFrame(request.slot, request.code);
    case FrameRequest::STATUS: break;
    }
    return BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0);
}
