// The whole editable parameter set of the processor: the effect unit, the microphone and the
// music input, and the eight output channels, each output in its own link group. It unpacks
// any PresetImage into the records, packs the records into the live image, clears every
// pending mark when a connection starts, hands the graph's plot to every record, and
// answers the communication thread's request for the next item to send.
//
// Threads: the records' setters run on the user-interface thread, NextDirtyFrame on the
// communication thread; the model mutex (ModelLock.h) keeps them apart. LoadFromImage,
// SaveToImage and NextDirtyFrame take g_csComm and then the model mutex (the lock rules:
// SharedDefine.h).
#pragma once

#include <mutex>
#include <utility>

#include "model/Effect_Data.h"
#include "model/FrameRequest.h"
#include "model/KTV_MicRoute.h"
#include "model/KTV_MusicRoute.h"
#include "model/KTV_OutRoute.h"
#include "model/ModelLock.h"
#include "model/SharedDefine.h"

class CKTV_Data {
public:
    CKTV_Data();
    ~CKTV_Data();
    CKTV_Data(const CKTV_Data&) = delete;
    CKTV_Data& operator=(const CKTV_Data&) = delete;

    // Every output its own link group; g_pOutData points at the eight outputs.
    void InitLinkTable();

    CEffect_Data* GetEffect() { return &m_Effect; }
    CMIC_InData* GetMicIn(int i) { return m_MicRoute.GetAt(i); }
    CMusic_InData* GetMusicIn(int i) { return m_MusicRoute.GetAt(i); }
    CKTV_OutData* GetOutput(int i) { return m_OutRoute.GetAt(i); }  // null outside 0..7
    CKTV_MicRoute& GetMicRoute() { return m_MicRoute; }
    CKTV_MusicRoute& GetMusicRoute() { return m_MusicRoute; }
    CKTV_OutRoute& GetOutRoute() { return m_OutRoute; }

    // Unpacks an image into the records: the effect only for mode 0 or 6 (file loads pass
    // -1), then both inputs and the eight outputs. Outputs 0..5 take a high-pass above
    // 20000 Hz as 20000 and a low-pass below 20 Hz as 20, and the image keeps the corrected
    // value. Marks nothing, sends nothing.
    void LoadFromImage(PresetImage& image, int mode);
    // Packs every record into g_CurImage without frames.
    void SaveToImage();
    // The archived model (nothing archives it yet): the effect, then each route's records
    // in index order (no count). 0 when the archive fails.
    int Serialize(CArchive& ar);
    // At connect: clears every record's pending marks, settles every equaliser node (device
    // frequency := target, not pending), and clears g_bMasterDirty and g_bExtraLevelDirty.
    void SetAllPending();
    void SetCurveRect(const CRect& plot);

    // The master block and the extra levels have marks of their own that the poll serves;
    // like the records' marks they are set only while online.
    static void MarkMasterDirty() { g_bMasterDirty = g_bOnline.load(); }
    static void MarkExtraLevelDirty() { g_bExtraLevelDirty = g_bOnline.load(); }

    // The poll: serves the first pending group in the fixed order (master block, extra
    // levels, the music input's part A then threshold, then per output 0..7: name, gain
    // group, crossover, mix, second mix, limiter, bands 0..30), clearing its mark and
    // writing it into g_CurImage, or the status request when nothing is pending. A band or
    // crossover that glides keeps its mark and moves one octave per poll.
    //
    // build turns the request into the frame (the link passes its frame builders) and runs
    // with g_csComm and the model mutex held, so the frame carries exactly the bytes just
    // packed. Returns what build returns.
    template <class BuildFn>
    auto NextDirtyFrame(BuildFn&& build)
    {
        CommLock comm(g_csComm);
        ModelLock model(g_csModel);
        return std::forward<BuildFn>(build)(ServeFirstPending());
    }
    // The same without a frame: serves one group and returns what to send.
    FrameRequest TakeNextDirty();

private:
    FrameRequest ServeFirstPending() REQUIRES(g_csComm, g_csModel);

    CEffect_Data m_Effect;
    CKTV_MicRoute m_MicRoute;
    CKTV_MusicRoute m_MusicRoute;
    CKTV_OutRoute m_OutRoute;
};
