// The editable record of the microphone input ("Mic 1"): a nine-band equaliser with high-pass
// and low-pass nodes, level, polarity, on/off, a flag the processor defines, delay, gain with
// mute, a threshold and a limiter, and its name. It unpacks itself from any InputBlock and
// packs itself into the microphone block of the live image. The model's poll never serves
// it; its pending marks only record that a change was made while online.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/FrameRequest.h"
#include "model/KTVEQ.h"
#include "model/RecordSupport.h"

class CMIC_InData {
public:
    CMIC_InData() = default;
    CMIC_InData(const CMIC_InData&) = delete;
    CMIC_InData& operator=(const CMIC_InData&) = delete;

    // Builds the equaliser (CKTVEQ::BuildInputBands(lastBand, crossoverItem, 20000)).
    void BuildBands(int lastBand, int crossoverItem, int ignored);

    // ---- setters ----
    void SetName(const std::string& name);  // the first 8 bytes, zero-filled
    void SetLevel(int level);
    void SetGain(int code);  // 0 mutes
    void SetMuted(int muted);
    void SetDelay(int code);
    void SetOn(int on);
    void SetPolarity(int inverted);
    void SetAuxFlag(int flag);
    void SetThreshold(int code);
    void SetLimitThreshold(std::uint16_t code);
    void SetLimitAttack(int code);
    void SetLimitRelease(int code);
    void SetNameItem(int item) { m_nNameItem = item; }
    void SetPartAItem(std::uint8_t item) { m_nPartAItem = item; }
    void SetThresholdItem(std::uint8_t item) { m_nThresholdItem = item; }
    void SetLimiterItem(std::uint8_t item) { m_nLimiterItem = item; }
    void SetIndex(std::uint8_t index) { m_nIndex = index; }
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
    // The four marks := v; every node settles (device frequency := target) with pending v.
    void SetAllPending(int v);
    void SetAllBypass(int on);

    // ---- getters ----
    std::string GetName() const;  // up to the first zero byte, at most 8
    const std::uint8_t* GetNameBuffer() const { return m_Name.data(); }
    int GetNameItem() const { return m_nNameItem; }
    int GetLevel() const { return m_nLevel; }
    int GetOn() const { return m_nOn; }
    int GetAuxFlag() const { return m_nFlag; }
    int GetPolarity() const { return m_nPolarity; }
    int GetDelay() const { return m_nDelay; }
    int GetGain() const { return m_bMuted ? 0 : m_nGain; }
    int IsMuted() const { return m_bMuted; }
    int GetPartAItem() const { return m_nPartAItem; }
    int GetThreshold() const { return m_nThreshold; }
    int GetThresholdItem() const { return m_nThresholdItem; }
    std::uint16_t GetLimitThreshold() const { return m_nLimitThreshold; }
    int GetLimitAttack() const { return m_nLimitAttack; }
    int GetLimitRelease() const { return m_nLimitRelease; }
    int GetLimiterItem() const { return m_nLimiterItem; }
    std::uint8_t GetIndex() const { return m_nIndex; }
    COLORREF GetColor() const { return m_Color; }
    std::uint32_t GetArgb() const { return m_Argb; }
    int GetFirstInput() const { return m_bFirstInput; }
    int GetAllBypassed() const { return m_bAllBypassed; }
    CKTVEQ* GetEq() { return &m_Eq; }
    CFilter* GetBand(int i) { return m_Eq.GetAt(i); }
    int GetNodeCount() const { return m_Eq.GetSize(); }
    CFilter* GetHpf() { return m_Eq.GetHpf(); }
    CFilter* GetLpf() { return m_Eq.GetLpf(); }
    int GetZeroLine() const { return m_Curve.GetZeroLine(); }
    const std::array<CPoint, kCurvePointCount>& GetCurvePoints() const { return m_Curve.GetPoints(); }
    const std::array<CPointF, kCurvePointCount>& GetCurvePointsF() const { return m_Curve.GetPointsF(); }

    // ---- image ----
    void LoadFromBlock(std::span<const std::uint8_t> block);  // at least 112 bytes
    void WriteToImage();
    std::optional<FrameRequest> WriteName(int bSend);
    std::optional<FrameRequest> WritePartA(int bSend);
    std::optional<FrameRequest> WriteCrossover(int bSend);
    std::optional<FrameRequest> WriteThreshold(int bSend);
    std::optional<FrameRequest> WriteLimiter(int bSend);
    FrameRequest WriteBand(int i, int item);

    // ---- curve ----
    void SetCurveRect(const CRect& plot);
    void UpdateCurve();
    int UpdateAllBypassed();
    // 1 when either crossover node was pending; each pending one takes one step.
    int TakeCrossoverPending();

    // Copies the name bytes, gain, delay and every equaliser node of another microphone.
    void CopyFrom(const CMIC_InData& other);
    // The archived record (nothing archives the model yet): name, level, on, polarity,
    // flag, gain, delay, threshold, the limiter's threshold (16 bits), attack and release,
    // all bypassed, then the equaliser; loading keeps the name's first 8 bytes and derives
    // muted. 0 when the archive fails.
    int Serialize(CArchive& ar);

    // ---- texts ----
    std::string FormatLevel() const;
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
    std::array<std::uint8_t, CHANNEL_NAME_SIZE> m_Name{};
    int m_nNameItem = IN_ITEM_NAME;
    int m_nLevel = 0;
    int m_nOn = 1;
    int m_nFlag = 1;
    int m_nPolarity = 0;
    int m_nDelay = 0;
    int m_nGain = 40;
    int m_bMuted = 0;
    int m_nPartAItem = IN_ITEM_PART_A;
    int m_nThreshold = 40;
    int m_nThresholdItem = IN_ITEM_THRESHOLD;
    std::uint16_t m_nLimitThreshold = 500;
    int m_nLimitAttack = 0;
    int m_nLimitRelease = 0;
    int m_nLimiterItem = IN_ITEM_LIMITER;
    std::uint8_t m_nIndex = 0;
    COLORREF m_Color = 0;
    std::uint32_t m_Argb = 0xFF000000;
    int m_bFirstInput = 1;
    int m_bPendingA GUARDED_BY(g_csModel) = 0;
    int m_bPendingName GUARDED_BY(g_csModel) = 0;
    int m_bPendingThreshold GUARDED_BY(g_csModel) = 0;
    int m_bPendingLimiter GUARDED_BY(g_csModel) = 0;
    int m_bAllBypassed = 0;
};
