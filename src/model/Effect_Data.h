// The editable record of the effect unit: a three-band equaliser with high-pass and low-pass
// nodes, eleven effect parameters and a name. It unpacks itself from any EffectBlock (the
// live set's at image offset 32, or one behind the 16-byte name of an effect preset) and
// packs itself into the live set's block. The model's poll never serves it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "model/FrameRequest.h"
#include "model/KTVEQ.h"
#include "model/RecordSupport.h"

class CEffect_Data {
public:
    static constexpr int kBandCount = EFFECT_BAND_COUNT;
    // The block items its groups occupy; the item frames name these, so that each frame
    // carries the bytes its group writer has just put into the block.
    static constexpr int kCrossoverBlockItem = 15;
    static constexpr int kParamsABlockItem = 16;
    static constexpr int kParamsBBlockItem = 17;
    static constexpr int kNameBlockItem = 18;

    CEffect_Data();
    CEffect_Data(const CEffect_Data&) = delete;
    CEffect_Data& operator=(const CEffect_Data&) = delete;

    // ---- setters ----
    void SetName(const std::string& name);
    void SetBalance(int v);  // A1
    void SetDelay(int v);    // A2, 2 ms steps
    void SetParamA3(int v);
    void SetParamA4(int v);
    void SetParamA5(int v);
    void SetTime(int v);  // B1, 0.1 s steps
    void SetParamB2(int v);
    void SetParamB3(int v);
    void SetParamB4(int v);
    void SetParamB5(int v);
    void SetPreDelay(int v);  // B6, ms
    void SetNameItem(int item) { m_nNameItem = item; }
    void SetParamsAItem(int item) { m_nParamsAItem = item; }
    void SetParamsBItem(int item) { m_nParamsBItem = item; }
    void SetEffectNumber(std::uint8_t number) { m_nEffectNumber = number; }
    void SetColor(COLORREF color) { m_Color = color; }
    void SetArgb(std::uint32_t argb) { m_Argb = argb; }
    void SetFirstUnit(int first) { m_bFirstUnit = first; }

    // ---- pending marks ----
    void SetPendingName(int v);
    void SetPendingA(int v);
    void SetPendingB(int v);
    int GetPendingName() const;
    int GetPendingA() const;
    int GetPendingB() const;
    // The three marks := v; the five nodes settle (device frequency := target) with pending v.
    void SetAllPending(int v);
    void SetAllBypass(int on);

    // ---- getters ----
    std::string GetName() const { return m_strName; }
    int GetBalance() const { return m_nA1; }
    int GetDelay() const { return m_nA2; }
    int GetParamA3() const { return m_nA3; }
    int GetParamA4() const { return m_nA4; }
    int GetParamA5() const { return m_nA5; }
    int GetTime() const { return m_nB1; }
    int GetParamB2() const { return m_nB2; }
    int GetParamB3() const { return m_nB3; }
    int GetParamB4() const { return m_nB4; }
    int GetParamB5() const { return m_nB5; }
    int GetPreDelay() const { return m_nB6; }
    int GetNameItem() const { return m_nNameItem; }
    int GetParamsAItem() const { return m_nParamsAItem; }
    int GetParamsBItem() const { return m_nParamsBItem; }
    std::uint8_t GetEffectNumber() const { return m_nEffectNumber; }
    COLORREF GetColor() const { return m_Color; }
    std::uint32_t GetArgb() const { return m_Argb; }
    int GetFirstUnit() const { return m_bFirstUnit; }
    int GetAllBypassed() const { return m_bAllBypassed; }
    int GetZeroLine() const { return m_Curve.GetZeroLine(); }
    CKTVEQ* GetEq() { return &m_Eq; }
    int GetNodeCount() const { return m_Eq.GetSize(); }
    CFilter* GetBand(int i) { return m_Eq.GetAt(i); }
    CFilter* GetHpf() { return m_Eq.GetHpf(); }
    CFilter* GetLpf() { return m_Eq.GetLpf(); }
    const std::array<CPoint, kCurvePointCount>& GetCurvePoints() const { return m_Curve.GetPoints(); }
    const std::array<CPointF, kCurvePointCount>& GetCurvePointsF() const { return m_Curve.GetPointsF(); }

    // ---- image ----
    // Unpacks any EffectBlock (at least 152 bytes); returns the number of band nodes (3), or
    // 0 for a block too short, which changes nothing.
    int LoadFromImage(std::span<const std::uint8_t> block);
    void LoadCrossover(const std::uint8_t* item);  // the block's bytes 120..127
    // Packs the record into the live set's effect block; no frame.
    void SaveToImage();
    // The archived record (nothing archives the model yet): name, A1 to A5, B1 to B4, B6,
    // all bypassed, then the equaliser. 0 when the archive fails.
    int Serialize(CArchive& ar);
    std::optional<FrameRequest> WriteCrossover(int bSend);
    FrameRequest WriteName();
    FrameRequest WriteParamsA();
    FrameRequest WriteParamsB();
    FrameRequest WriteBand(int i, int item);

    // ---- curve ----
    void SetCurveRect(const CRect& plot);
    void UpdateCurve();  // the zero line is never updated
    int UpdateAllBypassed();
    int TakeCrossoverPending();

    // ---- texts ----
    std::string FormatBalance() const;
    std::string FormatDelay() const;
    std::string FormatParamA3() const;
    std::string FormatParamA4() const;
    std::string FormatParamA5() const;
    std::string FormatTime() const;
    std::string FormatParamB2() const;
    std::string FormatParamB3() const;
    std::string FormatParamB4() const;
    std::string FormatParamB5() const;
    std::string FormatPreDelay() const;

private:
    // One parameter byte of the block and the field it holds.
    struct ParamByte {
        int offset;
        int CEffect_Data::*field;
    };
    static const std::array<ParamByte, 5> kParamsA;
    static const std::array<ParamByte, 6> kParamsB;

    FrameRequest Request(int item) const;
    void LoadParams(std::span<const ParamByte> params, std::span<const std::uint8_t> block);
    void PackParams(std::span<const ParamByte> params, std::span<std::uint8_t> block) const;

    std::string m_strName = "Effect";
    int m_nNameItem = 11;
    int m_nA1 = 20;
    int m_nA2 = 84;
    int m_nA4 = 68;
    int m_nA5 = 0;
    int m_nA3 = 50;
    int m_nParamsAItem = 9;
    int m_nB5 = 50;
    int m_nB1 = 18;
    int m_nB2 = 50;
    int m_nB3 = 0;
    int m_nB4 = 40;
    int m_nB6 = 0;
    int m_nParamsBItem = 10;
    CKTVEQ m_Eq;
    CRecordCurve m_Curve;
    std::uint8_t m_nEffectNumber = 0;
    COLORREF m_Color = MakeColorRef(255, 0, 0);
    std::uint32_t m_Argb;
    int m_bAllBypassed = 0;
    int m_bFirstUnit = 1;
    int m_bPendingName GUARDED_BY(g_csModel) = 0;
    int m_bPendingA GUARDED_BY(g_csModel) = 0;
    int m_bPendingB GUARDED_BY(g_csModel) = 0;
};
