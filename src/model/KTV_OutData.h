// The editable record of one output channel: its 31-band equaliser with the high-pass and
// low-pass crossover, gain and mute, polarity, delay, EQ mode, limiter, input mix and name,
// and its response curve. Setters store the value and then copy g_bOnline into the pending
// mark of the group they changed; the model's poll later writes the group into the live
// image and hands its frame to the link. Gain (with EQ mode and second level), limiter,
// and, through EditNode and CopyBandToGroup, bands and crossovers go at once to the other
// outputs of the same link group (g_nLinkGroup); mute, polarity, delay and mix stay here.
//
// Every setter holds the model mutex (ModelLock.h) while it stores and marks, so an edit
// that races the poll is either carried by the poll's frame or marked for the next one.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "model/FrameRequest.h"
#include "model/KTVEQ.h"
#include "model/RecordSupport.h"

// EditNode: the node of this output alone, or the same node of every output of its link
// group too.
constexpr int OWN_NODE_ONLY = 0;
constexpr int WITH_LINK_GROUP = 1;

class CKTV_OutData {
public:
    static constexpr int kBandCount = OUTPUT_BAND_COUNT;    // nodes 0..30
    static constexpr int kHpfNode = OUTPUT_BAND_COUNT;      // node 31
    static constexpr int kLpfNode = OUTPUT_BAND_COUNT + 1;  // node 32

    CKTV_OutData();
    CKTV_OutData(const CKTV_OutData&) = delete;
    CKTV_OutData& operator=(const CKTV_OutData&) = delete;

    // Builds the 31 bands and the two crossover nodes with the channel's drag-limit role.
    void BuildBands(int role);

    // ---- setters of sent values ----
    void SetName(const std::string& name);
    void SetGain(std::uint16_t code);  // 0 mutes
    void SetDelay(std::uint16_t samples);
    void SetOn(std::uint8_t on);
    void SetPolarity(std::uint8_t inverted);
    void SetEqMode(std::uint8_t mode);  // 0 parametric, 1 graphic
    void SetLevel2(std::uint8_t code);
    void SetLevel(std::uint16_t code);
    void SetMuted(int muted);
    void SetLimitThreshold(std::uint16_t code);
    void SetLimitAttack(std::uint8_t code);
    void SetLimitRelease(std::uint8_t index);
    // Both take the channel's whole twelve-level row. Item 33 carries levels 0..7 and item
    // 34 levels 8..11: whichever setter is called, the item whose levels changed is marked
    // (the setter's own item when the row is unchanged).
    void SetMix(const std::uint8_t* row);
    void SetMix2(const std::uint8_t* row);

    // ---- legacy levels: kept for the parameter report; none reaches the device ----
    void SetLegacyA(std::uint8_t v);
    void SetLegacyB(std::uint8_t v);
    void SetLegacyC(std::uint8_t v);
    void SetLegacyD(std::uint8_t v);
    void SetLegacyE(std::uint8_t v);
    void SetBalance(std::uint8_t percent);
    void SetSwitches(std::uint8_t bits);
    void SetOffA(int off);
    void SetOffB(int off);
    void SetOffC(int off);
    void SetOffD(int off);
    void SetOffE(int off);

    // ---- fields that mark nothing ----
    void SetIndex(std::uint8_t index);
    void SetColor(COLORREF color) { m_Color = color; }
    void SetArgb(std::uint32_t argb) { m_Argb = argb; }
    void SetNameItem(std::uint8_t item) { m_nNameItem = item; }
    void SetGainItem(std::uint8_t item) { m_nGainItem = item; }
    void SetLimiterItem(std::uint8_t item) { m_nLimiterItem = item; }
    void SetMixItem(std::uint8_t item) { m_nMixItem = item; }
    void SetMix2Item(std::uint8_t item) { m_nMix2Item = item; }

    // ---- pending marks ----
    void SetNamePending(int v);
    void SetGainPending(int v);
    void SetMixPending(int v);
    void SetMix2Pending(int v);
    void SetLimiterPending(int v);
    int GetNamePending() const;
    int GetGainPending() const;
    int GetMixPending() const;
    int GetMix2Pending() const;
    int GetLimiterPending() const;
    // Pending mix, gain group and limiter := v; every node settles (device frequency :=
    // target) with pending := v. The name and second-mix marks stay.
    void SetAllPending(int v);
    // The channel-wide bypass of all 33 nodes; marks nothing, the caller sends what changed.
    void SetAllBypass(int on);

    // ---- equaliser edits ----
    // Applies edit to node `node` under the model mutex; with bLinked also to the same node
    // of every other output of this output's link group. The edit calls the CFilter
    // setters, which mark the nodes themselves; it runs with the model mutex held, so it
    // must not take g_csComm or wait for the communication thread.
    // bLinked: OWN_NODE_ONLY or WITH_LINK_GROUP.
    using NodeEdit = std::function<void(CFilter&)>;
    void EditNode(int node, const NodeEdit& edit, int bLinked);
    // Band `band`'s frequency (marked), Q index and gain position onto the same band of every
    // other output of the link group; the bypass flag is not copied.
    void CopyBandToGroup(int band);

    // ---- getters ----
    const std::string& GetName() const { return m_strName; }
    std::uint16_t GetGain() const { return m_bMuted ? 0 : m_nGain; }
    int IsMuted() const { return m_bMuted; }
    std::uint16_t GetDelay() const { return m_nDelay; }
    std::uint8_t GetOn() const { return m_nOn; }
    std::uint8_t GetPolarity() const { return m_nPolarity; }
    std::uint8_t GetEqMode() const { return m_nEqMode; }
    std::uint8_t GetLevel2() const { return m_nLevel2; }
    std::uint16_t GetLevel() const { return m_nLevel; }
    std::uint16_t GetLimitThreshold() const { return m_nLimitThreshold; }
    std::uint8_t GetLimitAttack() const { return m_nLimitAttack; }
    std::uint8_t GetLimitRelease() const { return m_nLimitRelease; }
    const std::uint8_t* GetMix() const { return m_Mix.data(); }
    std::uint8_t GetLegacyA() const { return m_Legacy[A]; }
    std::uint8_t GetLegacyB() const { return m_Legacy[B]; }
    std::uint8_t GetLegacyC() const { return m_Legacy[C]; }
    std::uint8_t GetLegacyD() const { return m_Legacy[D]; }
    std::uint8_t GetLegacyE() const { return m_Legacy[E]; }
    std::uint8_t GetBalance() const { return m_nBalance; }
    std::uint8_t GetSwitches() const { return m_nSwitches; }
    int GetOffA() const { return m_Off[A]; }
    int GetOffB() const { return m_Off[B]; }
    int GetOffC() const { return m_Off[C]; }
    int GetOffD() const { return m_Off[D]; }
    int GetOffE() const { return m_Off[E]; }
    std::uint8_t GetIndex() const { return m_nIndex; }
    COLORREF GetColor() const { return m_Color; }
    std::uint32_t GetArgb() const { return m_Argb; }
    std::uint8_t GetNameItem() const { return m_nNameItem; }
    std::uint8_t GetGainItem() const { return m_nGainItem; }
    std::uint8_t GetLimiterItem() const { return m_nLimiterItem; }
    std::uint8_t GetMixItem() const { return m_nMixItem; }
    std::uint8_t GetMix2Item() const { return m_nMix2Item; }
    int GetAllBypassed() const { return m_bAllBypassed; }

    CKTVEQ* GetEq() { return &m_Eq; }
    const CKTVEQ* GetEq() const { return &m_Eq; }
    // 0..32; a caller's error beyond (debug builds stop, release builds return null).
    CFilter* GetBand(int k)
    {
        assert(k >= 0 && k <= kLpfNode);
        return m_Eq.GetAt(k);
    }
    CFilter* GetHpf() { return m_Eq.GetHpf(); }
    CFilter* GetLpf() { return m_Eq.GetLpf(); }
    int GetHpfIndex() const { return m_Eq.GetSize() - 2; }
    int GetLpfIndex() const { return m_Eq.GetSize() - 1; }

    // ---- curve ----
    int UpdateAllBypassed();
    void SetCurveRect(const CRect& plot);
    void UpdateCurve();
    const std::array<CPoint, kCurvePointCount>& GetCurvePoints() const { return m_Curve.GetPoints(); }
    const std::array<CPointF, kCurvePointCount>& GetCurvePointsF() const { return m_Curve.GetPointsF(); }
    int GetZeroLine() const { return m_Curve.GetZeroLine(); }

    // ---- image ----
    // Unpacks an OutputBlock (at least its 296 device bytes); values are limited to their
    // legal ranges. Marks nothing.
    void LoadFromBlock(std::span<const std::uint8_t> block);
    // Packs the whole record into its block of g_CurImage; no frame, no mark cleared.
    void WriteToImage();
    // Group writers: each writes its group into this output's block of g_CurImage and, with
    // bSend, names the item frame to send.
    FrameRequest WriteName();
    std::optional<FrameRequest> WriteGainGroup(int bSend);
    std::optional<FrameRequest> WriteCrossover(int bSend);
    std::optional<FrameRequest> WriteMix(int bSend);
    std::optional<FrameRequest> WriteMix2(int bSend);
    std::optional<FrameRequest> WriteLimiter(int bSend);
    FrameRequest WriteBand(int k, int item);
    // Copies another channel's equaliser, gain and EQ mode; marks nothing.
    void CopyFrom(const CKTV_OutData& other);
    // The archived record (nothing archives the model yet): name, on, polarity, gain,
    // delay, level, legacy A, B and E, balance, attack, threshold, release, all bypassed,
    // then the equaliser. Loading derives muted and the off flags A, B and E from what it
    // read. 0 when the archive fails.
    int Serialize(CArchive& ar);
    // The legacy levels A, B, E and D from four bytes; each off flag := (its level = 0).
    void LoadLegacyLevels(const std::uint8_t* bytes);

    // ---- the poll (called by CKTV_Data with g_csComm and the model mutex held) ----
    // Serves the first pending group of this output, clearing its mark, writing the group
    // into the live image; nullopt when nothing of this output is pending.
    std::optional<FrameRequest> ServeNextPending() REQUIRES(g_csComm, g_csModel);

    // ---- texts for the parameter report ----
    std::string FormatGain() const;
    std::string FormatPolarity() const;
    std::string FormatOn() const;
    std::string FormatDelay() const;
    std::string FormatLimitThreshold() const;
    std::string FormatLimitAttack() const;
    std::string FormatLimitRelease() const;
    std::string FormatPercentA() const;
    std::string FormatPercentB() const;
    std::string FormatPercentE() const;
    std::string FormatPercentC() const;
    std::string FormatPercentD() const;
    std::string FormatLevel() const;
    std::string FormatLevel2() const;
    std::string FormatBalance() const;
    std::string FormatSwitchA() const;
    std::string FormatSwitchB() const;
    std::string FormatSwitch(int bit) const;

private:
    enum Legacy { A, B, C, D, E, LEGACY_COUNT };

    std::span<std::uint8_t> Block() const REQUIRES(g_csComm);  // in g_CurImage
    FrameRequest ItemRequest(int item) const;
    std::optional<FrameRequest> Request(int bSend, int item) const;  // nullopt without bSend
    std::optional<FrameRequest> WriteMixRow(int bSend, int item);
    void StoreEqMode(std::uint8_t mode);
    void CopyGainToGroup() REQUIRES(g_csModel);
    void CopyLimiterToGroup() REQUIRES(g_csModel);
    void GainGroupChanged() REQUIRES(g_csModel);
    void LimiterChanged() REQUIRES(g_csModel);
    void SetLegacyLinked(Legacy which, std::uint8_t v);
    void StoreMixRow(const std::uint8_t* row, int bOwnMark);
    template <class Fn>
    void ForEachLinked(Fn fn) REQUIRES(g_csModel);
    template <class Fields>
    void ArchiveFields(Fields& f);

    CRecordCurve m_Curve;
    std::string m_strName;
    std::uint8_t m_nNameItem = OUT_ITEM_NAME;
    CKTVEQ m_Eq;
    std::uint8_t m_nPolarity = 0;
    std::uint8_t m_nOn = 0;
    std::uint16_t m_nGain = 60;
    int m_bMuted = 0;
    std::uint16_t m_nDelay = 0;
    std::uint16_t m_nLevel = 0;
    std::uint8_t m_nEqMode = 0;
    std::uint8_t m_nLevel2 = 0;
    std::uint8_t m_nGainItem = OUT_ITEM_GAIN_GROUP;
    std::uint16_t m_nLimitThreshold = 300;
    std::uint8_t m_nLimitAttack = 106;
    std::uint8_t m_nLimitRelease = 5;
    std::uint8_t m_nLimiterItem = OUT_ITEM_LIMITER;
    std::array<std::uint8_t, LEGACY_COUNT> m_Legacy = {50, 50, 50, 40, 80};
    std::uint8_t m_nMixItem = OUT_ITEM_MIX;
    std::uint8_t m_nMix2Item = OUT_ITEM_MIX2;
    std::uint8_t m_nBalance = 50;
    std::uint8_t m_nSwitches = 16;
    std::array<std::uint8_t, MIX_INPUT_COUNT> m_Mix{};
    std::array<int, LEGACY_COUNT> m_Off = {1, 1, 0, 0, 0};
    int m_bNamePending GUARDED_BY(g_csModel) = 0;
    int m_bMixPending GUARDED_BY(g_csModel) = 0;
    int m_bGainPending GUARDED_BY(g_csModel) = 0;
    int m_bLimiterPending GUARDED_BY(g_csModel) = 0;
    int m_bMix2Pending GUARDED_BY(g_csModel) = 0;
    std::uint8_t m_nIndex = 0;
    COLORREF m_Color = 0;
    std::uint32_t m_Argb = 0xFF000000;
    int m_bAllBypassed = 0;
};
