// Builders of the request frames: each turns a piece of a device image into a finished
// frame and hands it out as a new send item, which the caller queues (or drops).
//
// Every build takes g_csComm itself; the lock is recursive, so callers that hold it for a
// batch or a transaction build freely.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "link/LinkGlobals.h"
#include "link/SendData.h"
#include "model/DataDefine.h"

// True when another output 0..7 shares the channel's link group.
bool IsLinkedOutput(int channel);

// Writes the XOR of bytes 4 .. length - 3 into byte length - 2 and the end byte into
// byte length - 1 of a frame whose header and payload are in place.
void FinishFrame(std::uint8_t* frame, int length);

// The header fields of one frame (bytes 4..10); the start bytes, byte 11, the length, the
// checksum and the end byte are the builder's.
struct FrameHeader {
    std::uint8_t command = FRAME_WRITE;
    std::uint8_t address = std::uint8_t(g_nDeviceId);
    std::uint8_t slot = 0;
    std::uint8_t type = 0;
    std::uint8_t channel = 0;
    std::uint8_t index = 0;
    std::uint8_t linked = 0;
};

// A finished frame of any kind with the given payload (at most FRAME_MAX_PAYLOAD bytes,
// else null). The firmware update builds its frames through this as well.
std::unique_ptr<CSendData> BuildFrame(const FrameHeader& header, std::span<const std::uint8_t> payload);

// Where a block write takes its bytes from and where a block read puts them: the live set
// (a live read of a slot other than 0 recalls that preset into it), or stored preset `slot`.
constexpr int STORED_BLOCK = 0;
constexpr int LIVE_BLOCK = 1;
// The effect block of a stored write: the one inside preset image `slot` 1..20
// (PRESET_EFFECT), or stored effect preset `slot` 21..40. Only effect writes look at it.
constexpr int EFFECT_PRESET_SLOT = 0;
constexpr int PRESET_EFFECT = 1;

// The builders take the frame's address in one order: slot, then type (or system code),
// then channel, item or processor address.
//
// Item write of item `item` of the live block addressed by type and channel (24 bytes), or
// with type TYPE_STATUS_REQUEST the status request. Null for an address that names no item.
std::unique_ptr<CSendData> BuildItemFrame(int type, int channel, int item);
// Whole-block write of type 1, 2, 3 or 10: the live block (LIVE_BLOCK) or the stored one
// (STORED_BLOCK) of the slot, addressed to that slot. Null for an address that names no block.
std::unique_ptr<CSendData> BuildBlockFrame(int slot, int type, int channel, int bLive, int bPresetEffect);
// 24-byte block read. Index 0 (the processor recalls preset `slot` into its live set) for a
// LIVE_BLOCK read of a slot other than 0, READ_TO_STORE otherwise.
std::unique_ptr<CSendData> BuildReadFrame(int slot, int type, int channel, int bLive);
// System read; code SYS_SET_ADDRESS carries `address` in byte 5 and as its one payload byte.
std::unique_ptr<CSendData> BuildSystemReadFrame(int slot, int code, int address);
// System write of code 64, 134, 137, 144, 145 or 146; null for any other code.
std::unique_ptr<CSendData> BuildSystemFrame(int slot, int code);
