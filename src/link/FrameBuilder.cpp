/*
 * Turns parts of the live image, stored presets and system blocks into finished request frames.
 * The public builders check the address, pick the payload as a view into the shared data, fill a
 * FrameHeader and pass both to BuildFrame, which copies the bytes, adds the framing and checksum
 * and returns a new send item. An empty view means that the address names nothing, and the write
 * builders then return null. Because the views point into shared images, g_csComm must stay held
 * from picking the payload until BuildFrame has copied it.
 */
#include "link/FrameBuilder.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, ITEM_SIZE> kZeroPayload{};

bool IsSlot(int slot)
{
    return slot >= 0 && slot <= LAST_EFFECT_PRESET_SLOT;
}

std::uint8_t Byte(int value)
{
    // Keeps the low eight bits, so 256 becomes 0 and -1 becomes 255; ranges have to be checked
    // before this.
    return std::uint8_t(value & 0xFF);
}

// The first n bytes of a block, or empty when there is no such block.
std::span<const std::uint8_t> FirstBytes(std::span<const std::uint8_t> block, int n)
{
    // A block shorter than n gives an empty view, not a partial one, so callers never send a
    // truncated block.
    return block.size() >= std::size_t(n) ? block.first(std::size_t(n)) : std::span<const std::uint8_t>{};
}

// The live block that single-item frames of this type and channel address, or empty when
// the pair names no block. Output items come from the 296 bytes the device holds.
std::span<const std::uint8_t> LiveItemBlock(int type, int channel) REQUIRES(g_csComm)
{
    switch (type) {
    case TYPE_MIC:
        return channel == MIC_CHANNEL ? MicBlockOf(std::as_const(g_CurImage)) : std::span<const std::uint8_t>{};
    case TYPE_MUSIC:
        return channel == MUSIC_CHANNEL ? MusicBlockOf(std::as_const(g_CurImage)) : std::span<const std::uint8_t>{};
    case TYPE_OUTPUT: return FirstBytes(OutputBlockOf(std::as_const(g_CurImage), channel), OUTPUT_DEVICE_BLOCK_SIZE);
    case TYPE_EFFECT: return EffectBlockOf(std::as_const(g_CurImage));
    default: return {};
    }
}

// Output items whose frames tell the processor that the channel is linked: the bands, the
// crossover and the mix.
bool CarriesLinkedFlag(int item)
{
    return item <= 30 || item == OUT_ITEM_CROSSOVER || item == OUT_ITEM_MIX;
}

std::unique_ptr<CSendData> StatusRequest()
{
    FrameHeader header;
    header.command = FRAME_READ;
    header.type = TYPE_SYSTEM;
    header.channel = SYS_STATUS;
    return BuildFrame(header, kZeroPayload);
}

// The image a block write takes its bytes from: the live set, or stored preset `slot`.
const PresetImage* SourceImage(int slot, int bLive) REQUIRES(g_csComm)
{
    return bLive ? &g_CurImage : StoredPreset(slot);
}

std::span<const std::uint8_t> BlockWritePayload(int slot, int type, int channel, int bLive, int bPresetEffect)
    REQUIRES(g_csComm)
{
    // A stored effect preset has no preset image around it.
    if (type == TYPE_EFFECT && !bLive && !bPresetEffect) {
        // Effect presets are stored apart from the preset images, so this case must be settled
        // before SourceImage looks the slot up as a preset.
        const EffectPreset* preset = StoredEffectPreset(slot);
        if (preset == nullptr)
            return {};
        return FirstBytes(EffectBlockOf(*preset), EFFECT_FRAME_BLOCK_SIZE);
    }
    // For a live write the slot plays no part in choosing the source; it is only the destination
    // written into the header.
    const PresetImage* image = SourceImage(slot, bLive);
    if (image == nullptr)
        return {};
    switch (type) {
    case TYPE_MIC: return channel == MIC_CHANNEL ? MicBlockOf(*image) : std::span<const std::uint8_t>{};
    case TYPE_MUSIC:
        if (channel != MUSIC_CHANNEL)
            return {};
        // Storing the live set into a preset stores the music input switched on.
        if (bLive && slot != 0)
            MusicBlockOf(g_CurImage)[IN_ON] = 1;
        // In the live case image points at g_CurImage, so the switch set just above is already in
        // these bytes, and it also stays on in the live set.
        return MusicBlockOf(*image);
    case TYPE_OUTPUT:
        if (channel < 0 || channel >= OUTPUT_COUNT)
            return {};
        return FirstBytes(OutputBlockOf(*image, channel), OUTPUT_DEVICE_BLOCK_SIZE);
    case TYPE_EFFECT: return FirstBytes(EffectBlockOf(*image), EFFECT_FRAME_BLOCK_SIZE);
    default: return {};
    }
}

std::span<const std::uint8_t> SystemWritePayload(int code, int slot, std::array<std::uint8_t, NAME_FIELD_SIZE>& name)
    REQUIRES(g_csComm)
{
    switch (code) {
    case SYS_AUX: return g_SysAux;
    case SYS_PRESET_NAME: {
        const PresetImage* image = slot == 0 ? &g_CurImage : StoredPreset(slot);
        if (image == nullptr)
            return {};
        // Fifteen name characters and always a terminating zero.
        std::copy_n(image->begin() + IMG_NAME, NAME_FIELD_SIZE - 1, name.begin());
        name[NAME_FIELD_SIZE - 1] = 0;
        return name;
    }
    case SYS_FACTORY_RESET: return std::span(kZeroPayload).first(7);
    case SYS_MASTER: return std::span(g_SysBlock).subspan(0, 8);
    case SYS_CHANNEL_TYPES: return std::span(g_SysBlock).subspan(SB_CHANNEL_TYPES, CHANNEL_TYPE_PLACES);
    case SYS_EXTRA_LEVELS: return std::span(g_SysBlock).subspan(SB_EXTRA_LEVELS, 8);
    default: return {};
    }
}

}  // namespace

bool IsLinkedOutput(int channel)
{
    if (channel < 0 || channel >= OUTPUT_COUNT)
        return false;
    CommLock lock(g_csComm);
    // The channel itself is skipped, since it would always match its own group. With outputs 0 and
    // 1 in group 1 and no other output there, both count as linked; an output alone in its group
    // does not.
    for (int j = 0; j < OUTPUT_COUNT; ++j)
        if (j != channel && g_nLinkGroup[std::size_t(j)] == g_nLinkGroup[std::size_t(channel)])
            return true;
    return false;
}

void FinishFrame(std::uint8_t* frame, int length)
{
    if (frame == nullptr || length < FRAME_OVERHEAD)
        return;
    std::uint8_t sum = 0;
    // Covers the header from the command byte on and the whole payload, leaving out the start
    // bytes, the checksum and the end byte. Covered bytes 0x03, 0x05 and 0x01 would give 0x07. Any
    // change to the frame after this point needs a new call.
    for (int i = FRM_COMMAND; i <= length - 3; ++i)
        sum ^= frame[i];
    frame[length - 2] = sum;
    frame[length - 1] = FRAME_END;
}

std::unique_ptr<CSendData> BuildFrame(const FrameHeader& header, std::span<const std::uint8_t> payload)
{
    // Refused before the lock is taken and before the last-sent globals change, so an oversized
    // payload leaves them as they were.
    if (payload.size() > std::size_t(FRAME_MAX_PAYLOAD))
        return nullptr;
    CommLock lock(g_csComm);
    g_pLastSendData = nullptr;
    g_pLastFrame = nullptr;

    const int n = int(payload.size());
    // Starts zeroed, so any header byte not assigned below goes out as 0.
    std::vector<std::uint8_t> frame(std::size_t(n + FRAME_OVERHEAD), 0);
    frame[0] = frame[1] = frame[2] = FRAME_START;
    frame[3] = FRAME_START_LAST;
    frame[FRM_COMMAND] = header.command;
    frame[FRM_ADDRESS] = header.address;
    frame[FRM_SLOT] = header.slot;
    frame[FRM_TYPE] = header.type;
    frame[FRM_CHANNEL] = header.channel;
    frame[FRM_INDEX] = header.index;
    frame[FRM_LINKED] = header.linked;
    // The length field counts the payload alone: a 24-byte item writes 24, although the frame is
    // FRAME_OVERHEAD bytes longer.
    SetU16(&frame[FRM_LENGTH], std::uint16_t(n));
    std::copy(payload.begin(), payload.end(), frame.begin() + FRAME_HEADER_SIZE);
    FinishFrame(frame.data(), int(frame.size()));

    auto item = std::make_unique<CSendData>();
    item->SetFrame(std::move(frame));
    // Set without taking ownership: the caller owns the returned item, and this pointer is good
    // only while that item lives.
    g_pLastSendData = item.get();
    g_pLastFrame = item->GetFrame();
    return item;
}

std::unique_ptr<CSendData> BuildItemFrame(int type, int channel, int item)
{
    // Handled first because a status request addresses no live block and would otherwise be
    // rejected as an empty payload.
    if (type == TYPE_STATUS_REQUEST)
        return StatusRequest();
    CommLock lock(g_csComm);
    const std::span<const std::uint8_t> payload = ItemOf(LiveItemBlock(type, channel), item);
    if (payload.empty())
        return nullptr;
    FrameHeader header;
    header.type = Byte(type);
    header.channel = Byte(channel);
    header.index = Byte(item);
    // Other output items go out with the flag at 0 even when the channel is linked, unlike block
    // writes, which carry it for every output.
    if (type == TYPE_OUTPUT && CarriesLinkedFlag(item))
        header.linked = IsLinkedOutput(channel);
    return BuildFrame(header, payload);
}

std::unique_ptr<CSendData> BuildBlockFrame(int slot, int type, int channel, int bLive, int bPresetEffect)
{
    if (!IsSlot(slot))
        return nullptr;
    CommLock lock(g_csComm);
    // The lock taken above covers both this view and the copy in BuildFrame; releasing it in
    // between could let another thread change the block halfway through.
    const std::span<const std::uint8_t> payload = BlockWritePayload(slot, type, channel, bLive, bPresetEffect);
    if (payload.empty())
        return nullptr;
    FrameHeader header;
    header.slot = Byte(slot);
    header.type = Byte(type);
    header.channel = Byte(channel);
    if (type == TYPE_OUTPUT)
        header.linked = IsLinkedOutput(channel);
    return BuildFrame(header, payload);
}

std::unique_ptr<CSendData> BuildReadFrame(int slot, int type, int channel, int bLive)
{
    if (!IsSlot(slot))
        return nullptr;
    FrameHeader header;
    header.command = FRAME_READ;
    header.slot = Byte(slot);
    header.type = Byte(type);
    header.channel = Byte(channel);
    // Slot 5 read live gets index 0; slot 5 read as stored, and slot 0 either way, get
    // READ_TO_STORE.
    header.index = bLive && slot != 0 ? 0 : READ_TO_STORE;
    return BuildFrame(header, kZeroPayload);
}

std::unique_ptr<CSendData> BuildSystemReadFrame(int slot, int code, int address)
{
    if (!IsSlot(slot))
        return nullptr;
    FrameHeader header;
    header.command = FRAME_READ;
    header.slot = Byte(slot);
    header.type = TYPE_SYSTEM;
    header.channel = Byte(code);
    if (code == SYS_SET_ADDRESS) {
        // Replaces the default address, which FrameHeader took from g_nDeviceId.
        header.address = Byte(address);
        const std::uint8_t one[1] = {header.address};
        return BuildFrame(header, one);
    }
    return BuildFrame(header, kZeroPayload);
}

std::unique_ptr<CSendData> BuildSystemFrame(int slot, int code)
{
    if (!IsSlot(slot))
        return nullptr;
    CommLock lock(g_csComm);
    // Declared here and not in the helper because the payload may point into it, so it has to
    // outlive the BuildFrame call.
    std::array<std::uint8_t, NAME_FIELD_SIZE> name{};
    const std::span<const std::uint8_t> payload = SystemWritePayload(code, slot, name);
    if (payload.empty())
        return nullptr;
    FrameHeader header;
    header.slot = Byte(slot);
    header.type = TYPE_SYSTEM;
    header.channel = Byte(code);
    return BuildFrame(header, payload);
}
