#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"

// A model over freshly reset images, unpacked from the live image as the view does at
// start-up, offline and in English. The link flags are put back to offline afterwards.
class KtvModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModelState();
        model = std::make_unique<CKTV_Data>();
        model->LoadFromImage(g_CurImage, 0);
    }
    void TearDown() override
    {
        model.reset();
        ResetModelState();
    }
    // A connection starts: marks cleared, nodes settled, then online.
    void GoOnline()
    {
        model->SetAllPending();
        g_bOnline = 1;
    }
    CKTV_OutData& Out(int i) { return *model->GetOutput(i); }

    std::unique_ptr<CKTV_Data> model;
};

// The bytes the frame of a request carries: the addressed item of the live image, or the
// system block's bytes; empty for the status request.
inline std::vector<std::uint8_t> RequestBytes(const FrameRequest& request)
{
    std::span<const std::uint8_t> block;
    switch (request.kind) {
    case FrameRequest::STATUS: return {};
    case FrameRequest::SYSTEM:
        if (request.code == SYS_MASTER)
            return {g_SysBlock.begin(), g_SysBlock.begin() + 8};
        return {g_SysBlock.begin() + SB_EXTRA_LEVELS, g_SysBlock.begin() + SB_EXTRA_LEVELS + 8};
    case FrameRequest::ITEM: break;
    }
    const PresetImage& image = g_CurImage;
    switch (request.type) {
    case TYPE_MIC: block = MicBlockOf(image); break;
    case TYPE_MUSIC: block = MusicBlockOf(image); break;
    case TYPE_OUTPUT: block = OutputBlockOf(image, request.channel); break;
    case TYPE_EFFECT: block = EffectBlockOf(image); break;
    default: break;
    }
    std::span<const std::uint8_t> item = ItemOf(block, request.item);
    return {item.begin(), item.end()};
}

// One served request with the bytes its frame carries, taken while the poll holds the locks.
struct Served {
    FrameRequest request;
    std::vector<std::uint8_t> bytes;
};

inline Served PollOnce(CKTV_Data& model)
{
    return model.NextDirtyFrame([](const FrameRequest& r) { return Served{r, RequestBytes(r)}; });
}

// Polls until the status request comes (at most `limit` polls); returns what was served
// before it.
inline std::vector<Served> Drain(CKTV_Data& model, int limit = 2000)
{
    std::vector<Served> served;
    for (int i = 0; i < limit; ++i) {
        Served s = PollOnce(model);
        if (s.request.kind == FrameRequest::STATUS)
            break;
        served.push_back(std::move(s));
    }
    return served;
}

inline FrameRequest OutItem(int channel, int item)
{
    return FrameRequest::Item(TYPE_OUTPUT, channel, item);
}

inline std::string Describe(const FrameRequest& r)
{
    return "kind " + std::to_string(r.kind) + " type " + std::to_string(r.type) + " ch " + std::to_string(r.channel) +
           " item " + std::to_string(r.item) + " code " + std::to_string(r.code);
}
