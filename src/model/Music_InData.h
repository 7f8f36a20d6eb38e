// The editable record of the music input ("Music 1"): a nine-band equaliser with high-pass
// and low-pass nodes, on/off, polarity, delay, gain, a threshold, a limiter and its name. It
// uses the InputBlock layout at image offset 296 and is channel 2 on the wire. The model's
// poll serves its part A (item 9) and threshold (item 11) groups.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/FrameRequest.h"
#include "model/KTVEQ.h"
#include "model/RecordSupport.h"

class CMusic_InData {
public:
    CMusic_InData() = default;
    CMusic_InData(const CMusic_InData&) = delete;
    CMusic_InData& operator=(const CMusic_InData&) = delete;

    // Builds the equaliser (CKTVEQ::BuildMusicBands(lastBand, crossoverItem, 20000)).
    void BuildBands(int lastBand, int crossoverItem, int ignored);

    // ---- setters ----
    void SetName(const std::string& name);
    void SetOn(int on);
    void SetPolarity(int inverted);
    void SetGain(int code);  // muted is not touched
    void SetDelay(int code);
    void SetThreshold(int code);
    void SetLimitThreshold(int code);
    void SetLimitAttack(int code);
    void SetLimitRelease(int code);
    void SetNameItem(std::uint8_t item) { m_nNameItem = item; }
    void SetIndex(int index) { m_nIndex = index; }
    void SetColor(COLORREF color) { m_Color = color; }
    void SetArgb(std::uint32_t argb) { m_Argb = argb; }
    void SetFirstInput(int first) { m_bFirstInput = first; }

    // ---- pending marks ----
    void SetPendingA(int v);
    void SetPendingName(int v);
    void SetPendingThreshold(int v);
    void SetPendingLimiter(int v);
    int GetPendingA() const;
    int GetPendingName() const;
    int GetPendingThreshold() const;
    int GetPendingLimiter() const;
    // The four marks := v; all eleven nodes settle (device frequency := target) with pending v.
    void SetAllPending(int v);
    // The channel-wide bypass of the nine band nodes; the crossover nodes keep theirs.
    void SetAllBypass(int on);

    // ---- getters ----
    const std::string& GetName() const { return m_strName; }
    std::uint8_t GetNameItem() const { return m_nNameItem; }
    int GetOn() const { return m_nOn; }
    int GetPolarity() const { return m_nPolarity; }
    int GetGain() const { return m_bMuted ? 0 : m_nGain; }
    int GetDelay() const { return m_nDelay; }
    int GetPartAItem() const { return m_nPartAItem; }
    int GetThreshold() const { return m_nThreshold; }
    int GetLimitThreshold() const { return m_nLimitThreshold; }
    int GetLimitAttack() const { return m_nLimitAttack; }
    int GetLimitRelease() const { return m_nLimitRelease; }
    int GetLimiterItem() const { return m_nLimiterItem; }
    int GetIndex() const { return m_nIndex; }
    COLORREF GetColor() const { return m_Color; }
    std::uint32_t GetArgb() const { return m_Argb; }
    int GetFirstInput() const { return m_bFirstInput; }
    int GetAllBypassed() const { return m_bAllBypassed; }
    CKTVEQ* GetEq() { return &m_Eq; }
    int GetBandCount() const { return m_Eq.GetBandCount(); }
    CFilter* GetBand(int i) { return m_Eq.GetAt(i); }
    CFilter* GetHpf() { return m_Eq.GetHpf(); }
    CFilter* GetLpf() { return m_Eq.GetLpf(); }
    int GetZeroLine() const { return m_Curve.GetZeroLine(); }
    const std::array<CPoint, kCurvePointCount>& GetCurvePoints() const { return m_Curve.GetPoints(); }
    const std::array<CPointF, kCurvePointCount>& GetCurvePointsF() const { return m_Curve.GetPointsF(); }

    // ---- image ----
    void LoadFromBlock(std::span<const std::uint8_t> block);  // at least 112 bytes
    void LoadPartA(const std::uint8_t* item);                 // the block's bytes 72..79
    void LoadCrossover(const std::uint8_t* item);             // 80..87
    void LoadThreshold(const std::uint8_t* item);             // 88
    void LoadLimiter(const std::uint8_t* item);               // 96..103
    void WriteToImage();
    std::optional<FrameRequest> WritePartA(int bSend);
    std::optional<FrameRequest> WriteCrossover(int bSend);
    std::optional<FrameRequest> WriteThreshold(int bSend);
    std::optional<FrameRequest> WriteLimiter(int bSend);
    FrameRequest WriteName();
    FrameRequest WriteBand(int i, int item);

    // The poll (called by CKTV_Data with g_csComm and the model mutex held): part A, else
    // the threshold, when pending: the mark is cleared and the group written; nullopt when
    // neither is.
    std::optional<FrameRequest> ServeNextPending() REQUIRES(g_csComm, g_csModel);

    // ---- curve ----
    void SetCurveRect(const CRect& plot);
    void UpdateCurve();
    int UpdateAllBypassed();  // the nine band nodes
    int TakeCrossoverPending();

    // Copies name, gain, limiter, on, polarity, delay and every equaliser node.
    void CopyFrom(const CMusic_InData& other);
    // The archived record (nothing archives the model yet): name, on, polarity, gain,
    // delay, threshold, the limiter's threshold, attack and release, then the equaliser;
    // loading derives muted. 0 when the archive fails.
    int Serialize(CArchive& ar);

    // ---- texts ----
    std::string FormatGain() const;
    std::string FormatPolarity() const;
    std::string FormatOn() const;
    std::string FormatDelay() const;
    std::string FormatLimitThreshold() const;
    std::string FormatThreshold() const;

private:
    std::span<std::uint8_t> Block() const REQUIRES(g_csComm);  // in g_CurImage
    std::optional<FrameRequest> Request(int bSend, int item) const;

    CRecordCurve m_Curve;
    CKTVEQ m_Eq;
    std::string m_strName;
    std::uint8_t m_nNameItem = IN_ITEM_NAME;
    int m_nOn = 0;
    int m_nPolarity = 0;
    int m_nGain = 60;
    int m_bMuted = 0;
    int m_nDelay = 0;
    int m_nPartAItem = IN_ITEM_PART_A;
    int m_nThreshold = 40;
    int m_nThresholdItem = IN_ITEM_THRESHOLD;
    int m_nLimitThreshold = 500;
    int m_nLimitAttack = 0;
    int m_nLimitRelease = 0;
    int m_nLimiterItem = IN_ITEM_LIMITER;
    int m_bPendingA GUARDED_BY(g_csModel) = 0;
    int m_bPendingName GUARDED_BY(g_csModel) = 0;
    int m_bPendingThreshold GUARDED_BY(g_csModel) = 0;
    int m_bPendingLimiter GUARDED_BY(g_csModel) = 0;
    int m_nIndex = MUSIC_CHANNEL;
    COLORREF m_Color = 0;
    std::uint32_t m_Argb = 0xFF000000;
    int m_bAllBypassed = 0;
    int m_bFirstInput = 1;
};
