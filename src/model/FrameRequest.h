// What a record's group writer or the model's poll asks the link to send. The model writes
// the group into the live image g_CurImage and names the frame; the link's frame builders
// turn the request into the frame, copying the bytes from the live image:
//   ITEM    BuildItemFrame(type, channel, item)
//   SYSTEM  BuildSystemFrame(slot, code)
//   STATUS  BuildItemFrame(TYPE_STATUS_REQUEST, 0, 0)
// This keeps the model free of the link: the model depends on nothing above it.
#pragma once

#include "model/DataDefine.h"

// The bSend argument of the records' group writers: the group packed into the live image
// only, or packed and its request handed back for sending.
constexpr int PACK_ONLY = 0;
constexpr int PACK_AND_SEND = 1;

struct FrameRequest {
    enum Kind { STATUS, ITEM, SYSTEM };

    Kind kind = STATUS;
    int type = TYPE_STATUS_REQUEST;  // ITEM: data type of the block
    int channel = 0;                 // ITEM: channel byte
    int item = 0;                    // ITEM: item index within the block
    int code = 0;                    // SYSTEM: system code
    int slot = 0;                    // SYSTEM: preset slot

    static FrameRequest Status() { return {}; }
    static FrameRequest Item(int type, int channel, int item) { return {ITEM, type, channel, item, 0, 0}; }
    static FrameRequest System(int slot, int code) { return {SYSTEM, TYPE_SYSTEM, 0, 0, code, slot}; }

    friend bool operator==(const FrameRequest&, const FrameRequest&) = default;
};
