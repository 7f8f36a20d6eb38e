// The drawn magnitude response of an equaliser node: a cascade of digital biquad sections at
// 96 kHz evaluated on the frequency grid. Peaking and shelving sections follow the Audio EQ
// Cookbook; the crossover sections come from fixed tables by family and slope.
#include <cmath>

#include "model/DataDefine.h"
#include "model/Filter.h"

namespace {

constexpr double kSampleRate = 96000.0;
constexpr double kTwoPi = 6.2831852;
constexpr double kDesignAngle = 6.544985e-05;  // radians per Hz of a section's design frequency
constexpr double kLn2 = 0.69314718;
constexpr double kZeroDenominator = 1e-10;
constexpr int kMaxSections = 4;

enum Family { LINKWITZ_RILEY = 0, BESSEL = 1, BUTTERWORTH = 2, FAMILY_COUNT = 3 };
constexpr int kSlopeCount = 7;  // 12 .. 48 dB/Oct

struct Section {
    double b0, b1, b2, a0, a1, a2;
};

// The evaluation angle of each grid point never changes: its cosine and sine are taken once.
struct GridTrig {
    std::array<double, kCurvePointCount> c;
    std::array<double, kCurvePointCount> s;
};

const GridTrig& Trig()
{
    static const GridTrig trig = [] {
        GridTrig t{};
        for (int i = 0; i < kCurvePointCount; ++i) {
            const double w = kTwoPi * g_FreqTable[i] / kSampleRate;
            t.c[i] = std::cos(w);
            t.s[i] = std::sin(w);
        }
        return t;
    }();
    return trig;
}

// The cascade's power gain |H|^2 at each grid point, the product over its sections; the
// response in dB is taken once at the end (the sum of the sections' dB values).
using PowerGain = std::array<double, kCurvePointCount>;

void MultiplySection(PowerGain& power, Section q)
{
    const double b0 = q.b0 / q.a0, b1 = q.b1 / q.a0, b2 = q.b2 / q.a0;
    const double a1 = q.a1 / q.a0, a2 = q.a2 / q.a0;
    const GridTrig& trig = Trig();
    for (int i = 0; i < kCurvePointCount; ++i) {
        const double c = trig.c[i], s = trig.s[i];
        const double numRe = b0 * c + b1 + b2 * c, numIm = b0 * s - b2 * s;
        const double denRe = c + a1 + a2 * c, denIm = s - a2 * s;
        power[i] *= (numRe * numRe + numIm * numIm) / (denRe * denRe + denIm * denIm);
    }
}

PowerGain Unity()
{
    PowerGain power;
    power.fill(1.0);
    return power;
}

void ToDecibels(const PowerGain& power, std::array<double, kCurvePointCount>& response)
{
    for (int i = 0; i < kCurvePointCount; ++i)
        response[i] = 10.0 * std::log10(power[i]);
}

// ---- crossover tables ------------------------------------------------------------------------
// Damping values d[0..3] (0 = no section). For the odd slopes (18, 30, 42 dB/Oct) d[0] belongs
// to a first-order section.
using Damping = std::array<double, kMaxSections>;

constexpr std::array<Damping, kSlopeCount> kLinkwitzRiley = {{
    {1.0, 0, 0, 0},
    {1.0, 0.70422535211, 0, 0},
    {0.70422535211, 0.70422535211, 0, 0},
    {1.0, 0.62, 0.62, 0},
    {1.0, 0.5, 0.5, 0},
    {1.0, 0.453134315, 0.92592592593, 0.453134315},
    {0.92592592593, 0.373134315, 0.92592592593, 0.373134315},
}};

constexpr std::array<Damping, kSlopeCount> kButterworth = {{
    {0.70422535, 0, 0, 0},
    {1.0, 0.5, 0, 0},
    {0.92592593, 0.38167939, 0, 0},
    {1.0, 0.8064616129, 0.3086417953, 0},
    {0.96153846, 0.70422535211, 0.2590673575, 0},
    {1.0, 0.90909090909, 0.625, 0.2222222222},
    {0.98039216, 0.83333333, 0.55555556, 0.1953125},
}};

constexpr std::array<Damping, kSlopeCount> kBesselHighPass = {{
    {0.70422535, 0, 0, 0},
    {0.756, 0.72463768, 0, 0},
    {0.96153846, 0.61728395, 0, 0},
    {0.6656, 0.8928571428, 0.54347826, 0},
    {0.980392156, 0.819672131, 0.490196, 0},
    {0.5937, 0.943396226415, 0.757575757576, 0.4424778761},
    {0.98039216, 0.89285714, 0.70422535, 0.40650406},
}};

constexpr std::array<double, kSlopeCount> kBesselHighPassDivisor = {
    1.2683112435, 1.2854981442, 1.5006420029, 1.3854981442, 1.5554981442, 1.5554981442, 1.679120141,
};

// Bessel low-pass: factors 1 / (C s^2 + B s + 1); B = 0 is no section, C = 0 a first-order one.
struct BesselPair {
    double B, C;
};
using BesselRow = std::array<BesselPair, kMaxSections>;

constexpr std::array<BesselRow, kSlopeCount> kBesselLowPass = {{
    {{{1.0, 0.3333333333}, {0, 0}, {0, 0}, {0, 0}}},
    {{{0.5693712514, 0.154812441}, {0.430628846, 0}, {0, 0}, {0, 0}}},
    {{{0.369, 0.087858766}, {0.6278294896, 0.109408}, {0, 0}, {0, 0}}},
    {{{0.6656, 0}, {1.1402, 0.4128}, {0.6216, 0.3245}, {0, 0}}},
    {{{1.2217, 0.3887}, {0.9686, 0.3505}, {0.5131, 0.2756}, {0, 0}}},
    {{{0.5937, 0}, {1.0944, 0.3395}, {0.8304, 0.3011}, {0.4332, 0.2381}}},
    {{{0.117235677, 0.02064747}, {0.226516664, 0.0259273886}, {0.3067559, 0.0294683265}, {0.3494916166, 0.031272257}}},
}};

constexpr std::array<double, kSlopeCount> kBesselLowPassDivisor = {
    1.3616541287, 1.75567236868, 2.1139176749, 1.0, 1.0, 1.0, 3.17961723751,
};

bool IsOddSlope(int s)
{
    return s == 1 || s == 3 || s == 5;
}

// The Bessel low-pass has its own table of factors; every other crossover uses damping values.
const Damping& DampingRow(int family, int s)
{
    switch (family) {
    case LINKWITZ_RILEY: return kLinkwitzRiley[s];
    case BESSEL: return kBesselHighPass[s];
    default: return kButterworth[s];
    }
}

// The sections of a crossover built from damping values (all but the Bessel low-pass).
void AddDampedSections(PowerGain& power, const Damping& d, int s, double w0, bool highPass)
{
    const double c = std::cos(w0), sn = std::sin(w0), t = std::tan(w0 / 2.0);
    for (int j = 0; j < kMaxSections; ++j) {
        if (d[j] == 0.0)
            continue;
        Section q;
        if (j == 0 && IsOddSlope(s)) {
            const double d0 = d[0];
            q = highPass ? Section{1.0, -1.0, 0.0, d0 * t + 1.0, d0 * t - 1.0, 0.0}
                         : Section{t, t, 0.0, t + d0, t - d0, 0.0};
        } else {
            const double x = sn * d[j];
            const double b0 = highPass ? (1.0 + c) / 2.0 : (1.0 - c) / 2.0;
            q = Section{b0, highPass ? -2.0 * b0 : 2.0 * b0, b0, 1.0 + x, -2.0 * c, 1.0 - x};
        }
        if (q.a0 == 0.0)
            q.a0 = kZeroDenominator;
        MultiplySection(power, q);
    }
}

void AddBesselLowPassSections(PowerGain& power, const BesselRow& row, double w0)
{
    const double t = std::tan(w0 / 2.0), t2 = t * t;
    for (const BesselPair& p : row) {
        if (p.B == 0.0)
            continue;
        MultiplySection(power, Section{t2, 2.0 * t2, t2, p.B * t + t2 + p.C, 2.0 * t2 - 2.0 * p.C, t2 - p.B * t + p.C});
    }
}

// Slope code on the response's scale: on the short list code 1 is 24 dB/Oct.
int EffectiveSlope(int slope, int slopeList)
{
    return (slopeList == 1 && slope == 1) ? 2 : slope;
}

// Codes that no table covers (they can arrive from the device or a file) draw flat.
bool HasCrossoverTable(int family, int s)
{
    return family >= 0 && family < FAMILY_COUNT && s >= 0 && s < kSlopeCount;
}

void AddCrossover(PowerGain& power, int freq, int family, int s, bool highPass)
{
    double f = freq;
    if (family == BESSEL)
        f /= highPass ? kBesselHighPassDivisor[s] : kBesselLowPassDivisor[s];
    const double w0 = f * kDesignAngle;
    if (family == BESSEL && !highPass)
        AddBesselLowPassSections(power, kBesselLowPass[s], w0);
    else
        AddDampedSections(power, DampingRow(family, s), s, w0, highPass);
}

void SetSingleSection(std::array<double, kCurvePointCount>& response, Section q)
{
    PowerGain power = Unity();
    MultiplySection(power, q);
    ToDecibels(power, response);
}

void SetCrossover(std::array<double, kCurvePointCount>& response, int freq, int family, int slope, int slopeList,
                  bool highPass)
{
    PowerGain power = Unity();
    const int s = EffectiveSlope(slope, slopeList);
    if (HasCrossoverTable(family, s))
        AddCrossover(power, freq, family, s, highPass);
    ToDecibels(power, response);
}

}  // namespace

void CFilter::SetFlat()
{
    m_Response.fill(0.0);
}

void CFilter::Recalc()
{
    switch (m_nType) {
    case FILTER_PEAKING:
        if (IsBypassed())
            SetFlat();
        else
            CalcPeaking();
        break;
    case FILTER_LOW_SHELF:
    case FILTER_HIGH_SHELF:
        if (IsBypassed())
            SetFlat();
        else
            CalcShelf();
        break;
    case FILTER_HIGH_PASS:
        if (m_nFreq == MIN_FREQ || m_nSlope == CROSSOVER_SLOPE_OFF)
            SetFlat();
        else
            CalcHighPass();
        break;
    case FILTER_LOW_PASS:
        if (m_nFreq == MAX_FREQ || m_nSlope == CROSSOVER_SLOPE_OFF)
            SetFlat();
        else
            CalcLowPass();
        break;
    default: break;  // a type with no curve keeps the response it had
    }
    UpdateCurveY();
}

void CFilter::UpdateCurveY()
{
    for (int i = 0; i < kCurvePointCount; ++i)
        m_CurvePoints[i + 1].y = GainToY(m_Response[i], m_nGraphHeight) + 10;
}

void CFilter::CalcPeaking()
{
    const double f0 = g_FreqTable[FreqToIndex(m_nFreq)];  // centre moved to the nearest grid point
    const double A = std::pow(10.0, m_dGain / 40.0);
    const double w0 = f0 * kDesignAngle;
    // ln 2 where the cookbook has ln 2 / 2: the band edges lie one bandwidth either side of
    // the centre, where the bandwidth handles are drawn.
    const double alpha = std::sin(w0) * std::sinh(kLn2 * m_dBandwidth * w0 / std::sin(w0));
    const double cw = std::cos(w0);
    SetSingleSection(m_Response,
                     Section{1.0 + alpha * A, -2.0 * cw, 1.0 - alpha * A, 1.0 + alpha / A, -2.0 * cw, 1.0 - alpha / A});
}

void CFilter::CalcShelf()
{
    struct ShelfShape {
        double m, S;
    };
    // [type - 1][slope]: frequency factor and shelf slope for 6 and 12 dB/Oct.
    static constexpr ShelfShape kShapes[2][2] = {
        {{2.0, 0.5}, {1.2727272727, 1.3}},
        {{0.4545454546, 0.5}, {0.76923076923, 1.3}},
    };
    SetFlat();
    if (m_nSlope != 0 && m_nSlope != 1)
        return;  // no table for other slopes: flat
    if (m_dGain == 0.0)
        return;  // the flat section
    const bool low = m_nType == FILTER_LOW_SHELF;
    const ShelfShape shape = kShapes[low ? 0 : 1][m_nSlope];
    const double w0 = m_nFreq * kDesignAngle * shape.m;
    const double A = std::pow(10.0, m_dGain / 40.0);
    const double alpha = std::sin(w0) / 2.0 * std::sqrt((A + 1.0 / A) * (1.0 / shape.S - 1.0) + 2.0);
    const double beta = 2.0 * std::sqrt(A) * alpha;
    const double c = std::cos(w0);
    const Section q = low ? Section{A * ((A + 1) - (A - 1) * c + beta), 2 * A * ((A - 1) - (A + 1) * c),
                                    A * ((A + 1) - (A - 1) * c - beta), (A + 1) + (A - 1) * c + beta,
                                    -2 * ((A - 1) + (A + 1) * c),       (A + 1) + (A - 1) * c - beta}
                          : Section{A * ((A + 1) + (A - 1) * c + beta), -2 * A * ((A - 1) + (A + 1) * c),
                                    A * ((A + 1) + (A - 1) * c - beta), (A + 1) - (A - 1) * c + beta,
                                    2 * ((A - 1) - (A + 1) * c),        (A + 1) - (A - 1) * c - beta};
    SetSingleSection(m_Response, q);
}

void CFilter::CalcHighPass()
{
    SetCrossover(m_Response, m_nFreq, m_nFamily, m_nSlope, m_nSlopeList, true);
}

void CFilter::CalcLowPass()
{
    SetCrossover(m_Response, m_nFreq, m_nFamily, m_nSlope, m_nSlopeList, false);
}
