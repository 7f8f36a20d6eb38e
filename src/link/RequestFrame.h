#pragma once
// Turns what the model asks to send (a FrameRequest) into its frame, built with the
// frame builders from the bytes the model has just written into the live image. The
// poll of the communication thread and every record group writer that queues share it.

#include <memory>

#include "link/SendData.h"
#include "model/FrameRequest.h"

// The frame of the request; null when its address names no item or system code.
std::unique_ptr<CSendData> BuildRequestFrame(const FrameRequest& request);
