// Parameters, setters, texts and the archived form of an equaliser node. The response is in
// FilterResponse.cpp, the graph geometry and the drags in FilterGeometry.cpp.
#include "model/Filter.h"

#include <algorithm>
#include <cstring>

#include "model/Archive.h"
#include "model/DataDefine.h"
#include "model/LinkedSlider.h"
#include "model/SharedDefine.h"

namespace {

constexpr double kDefaultBandwidth = 0.2;
constexpr double kSmallestBandwidth = 0.09;  // what a bandwidth index below 4 stands for
// The smallest bandwidth is also what the formula gives for index 4 (0.05 + 0.04 = 0.09), so the
// two constants must change together.
constexpr int kSmallestQIndex = 4;

// Any frequency at or below zero is taken as the bottom of the range before a ratio is formed.
int NonZeroFreq(int hz)
{
    return hz <= 0 ? MIN_FREQ : hz;
}

std::string QText(double q)
{
    // A Q of 14.424 shows as 14.42, while exactly 10 still takes three decimals and shows as
    // 10.000.
    return FormatText(q > 10.0 ? "%.2f" : "%.3f", q);
}

}  // namespace

CFilter::CFilter() = default;

// ---------------------------------------------------------------------------------------
// Derived values

int CFilter::GetGainPos() const
{
    if (IsBypassed())
        return 200;
    // Adding 0.5 before the cast rounds to the nearest 0.1 dB step: -3.5 dB gives 165.5, hence
    // 165. This holds from -20 dB up, where the sum is not negative.
    return static_cast<int>((m_dGain + 20.0) * 100.0 / 10.0 + 0.5);
}

int CFilter::GetQIndex() const
{
    // The small 0.05 only absorbs floating-point error, so that 0.2 octaves gives 15 and not 14.
    // Anything between two steps is cut down: 0.257 gives 20.75, hence 20.
    return static_cast<int>((m_dBandwidth - 0.05) / 0.01 + 0.05);
}

int CFilter::IsBypassed() const
{
    return m_bAllBypass ? m_bAllBypass : m_bOwnBypass;
}

int CFilter::GetTypeIndex() const
{
    // Relies on a shelf having slope 0 or 1, as MakeShelf ensures; a larger slope would run into
    // the high-shelf indices. Crossovers report 0 like a peaking band.
    switch (m_nType) {
    case FILTER_LOW_SHELF: return 1 + m_nSlope;
    case FILTER_HIGH_SHELF: return 3 + m_nSlope;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------------------
// Setters

void CFilter::Mark()
{
    // Assigns rather than sets: an edit made offline also clears a mark left from before.
    m_bPending = g_bOnline.load();
}

// Band markers follow gain and bandwidth; crossover markers only the frequency.
void CFilter::PlaceMarker()
{
    if (m_bBandNode)
        PlaceBandMarker();
    else
        PlaceCrossoverMarker();
}

void CFilter::SetFreq(int hz, int bMark)
{
    if (bMark) {
        m_nFreq = hz;
        // Only a crossover's slider follows the frequency. A band's slider carries the gain
        // position, which DragPoint sets itself.
        if (!m_bBandNode && m_pSlider)
            m_pSlider->SetFrequency(hz);
        // Offline nothing is sent, so the device frequency follows at once (bands and
        // crossovers alike) and a file saved offline keeps the edit.
        if (!g_bOnline.load())
            m_nDeviceFreq = hz;
        // Must come before the division, which would fail on 0. The integer quotient lets 1000 to
        // 1999 Hz (1) and any drop (0) settle at once, while 1000 to 2000 Hz (2) leaves the device
        // frequency at 1000.
        m_nDeviceFreq = NonZeroFreq(m_nDeviceFreq);
        // A rise of an octave or more is left to the poll, which glides it up step by step.
        if (m_nFreq / m_nDeviceFreq < 2)
            m_nDeviceFreq = m_nFreq;
    } else {
        m_nFreq = hz;
        // With both frequencies equal there is nothing to glide. A mark that is already set stays
        // as it was.
        m_nDeviceFreq = hz;
    }
    PlaceMarker();
    Recalc();
    if (bMark)
        Mark();
}

void CFilter::SetDeviceFreq(int hz)
{
    m_nDeviceFreq = hz;
}

void CFilter::StepDeviceFreq(int flag)
{
    if (m_nDeviceFreq == m_nFreq) {
        m_bPending = flag;
        return;
    }
    // Moves at most one octave a call. From 100 to 1000 Hz the calls give 200, 400, 800, 1000;
    // from 1000 down to 200 they give 500, 250, 200. The downward test needs a floating-point
    // ratio, since an integer one would be 0 for every drop.
    const int device = NonZeroFreq(m_nDeviceFreq);
    if (m_nFreq / device >= 2)
        m_nDeviceFreq = device * 2;
    else if (static_cast<double>(m_nFreq) / device <= 0.5)
        m_nDeviceFreq = device / 2;
    else
        m_nDeviceFreq = m_nFreq;
    // Set even on the step that reaches the target, so the mark can drop only on a later call that
    // finds both frequencies equal.
    m_bPending = 1;
}

int CFilter::PollStep()
{
    StepDeviceFreq(0);
    return m_nDeviceFreq;
}

// Exactly 0 dB bypasses the band; any other gain switches both bypasses off.
void CFilter::BypassByGain()
{
    // The exact comparison works because position 200 converts to exactly 0.0 in SetGainPos.
    if (m_dGain == 0.0) {
        m_bOwnBypass = 1;
    } else {
        m_bOwnBypass = 0;
        // Releases the channel-wide bypass for this node alone; the other nodes keep theirs.
        m_bAllBypass = 0;
    }
}

void CFilter::SetGainPos(int pos)
{
    m_dGain = pos * 0.1 - 20.0;
    // Must run before SetGain, whose marker placement draws a bypassed band at 0 dB whatever its
    // gain.
    BypassByGain();
    SetGain(m_dGain);
}

void CFilter::SetGain(double dB)
{
    // Leaves both bypass flags alone, unlike SetGainPos, so a bypassed band stays bypassed with
    // its new gain.
    m_dGain = dB;
    if (m_bBandNode)
        PlaceBandMarker();
    Recalc();
    Mark();
}

void CFilter::SetQIndex(int index)
{
    SetBandwidth(index < kSmallestQIndex ? kSmallestBandwidth : 0.05 + 0.01 * index);
}

void CFilter::SetBandwidth(double octaves)
{
    m_dBandwidth = octaves;
    // Bandwidth moves only the handles; the marker they are placed around stays valid.
    if (m_bBandNode)
        PlaceHandles();
    Recalc();
    Mark();
}

void CFilter::SetSlope(int code, int bMark)
{
    m_nSlope = code;
    Recalc();
    if (bMark)
        Mark();
}

void CFilter::SetFamily(int family, int bMark)
{
    m_nFamily = family;
    Recalc();
    if (bMark)
        Mark();
}

void CFilter::SetType(int type)
{
    m_nType = type;
    // The device frequency starts at the top, so polling brings it down by halves to the target. A
    // later SetFreq to a lower value ends this, because it settles drops at once.
    if (type == FILTER_LOW_PASS)
        m_nDeviceFreq = MAX_FREQ;
    Recalc();
    Mark();
}

void CFilter::SetTypeIndex(int index)
{
    // Inverse of GetTypeIndex: index 4 becomes a high shelf with slope 1. Any other index changes
    // nothing.
    switch (index) {
    case 0:
        m_nType = FILTER_PEAKING;
        PlaceBandMarker();
        Recalc();
        Mark();
        break;
    case 1:
    case 2: SetLowShelf(index - 1); break;
    case 3:
    case 4: SetHighShelf(index - 3); break;
    default: break;
    }
}

// A low shelf stays at or below 2 kHz, a high shelf at or above it.
void CFilter::MakeShelf(int type, int slope)
{
    if (slope != 0 && slope != 1)
        return;
    // The type must be set before the marker is placed, because the label's size depends on it.
    m_nType = type;
    m_nSlope = slope;
    if (type == FILTER_LOW_SHELF)
        m_nFreq = std::min(m_nFreq, SHELF_LIMIT_HZ);
    if (type == FILTER_HIGH_SHELF)
        m_nFreq = std::max(m_nFreq, SHELF_LIMIT_HZ);
    PlaceBandMarker();
    Recalc();
    Mark();
}

void CFilter::SetLowShelf(int slope)
{
    MakeShelf(FILTER_LOW_SHELF, slope);
}

void CFilter::SetHighShelf(int slope)
{
    MakeShelf(FILTER_HIGH_SHELF, slope);
}

// A band at exactly 0 dB stays bypassed whatever is asked: its gain code is 0 dB either way.
void CFilter::SetBypass(int bypass)
{
    // Any call ends the channel-wide bypass of this node and lets its own flag decide, so an
    // unchanged own flag is no reason to return early here.
    if (m_bAllBypass) {
        m_bAllBypass = 0;
        if (m_dGain == 0.0)
            return;
    } else if (m_bOwnBypass == bypass || m_dGain == 0.0) {
        return;
    }
    m_bOwnBypass = bypass;
    if (!bypass)
        m_bAllBypass = 0;
    PlaceMarker();
    Recalc();
    Mark();
}

void CFilter::SetAllBypass(int on)
{
    if (on) {
        // Switching on and off must alternate: a second switch-on would save the value set by the
        // first, and switching off would then restore that.
        m_bSavedAllBypass = m_bAllBypass;
        m_bAllBypass = on;
    } else {
        m_bAllBypass = m_bSavedAllBypass;
    }
    // A node with its own bypass looks the same either way, so it needs no redraw.
    if (m_bOwnBypass == 0) {
        PlaceMarker();
        Recalc();
    }
}

void CFilter::ResetToFreq(int hz)
{
    m_nFreq = hz;
    m_nDeviceFreq = hz;
    m_dBandwidth = kDefaultBandwidth;
    m_dGain = 0.0;
    // Kept in step with the 0 dB gain, as BypassByGain would do. The type and the channel-wide
    // bypass survive the reset, and the node is not marked.
    m_bOwnBypass = 1;
    PlaceHandles();
    PlaceBandMarker();
    Recalc();
}

void CFilter::CopyFrom(const CFilter& source)
{
    m_nType = source.m_nType;
    m_nFreq = source.m_nFreq;
    // Takes the source's target, so the copy is settled even if the source is still gliding. Item
    // code, role, slider and graph size remain the node's own.
    m_nDeviceFreq = source.m_nFreq;
    m_dGain = source.m_dGain;
    m_bOwnBypass = source.m_bOwnBypass;
    m_bAllBypass = source.m_bAllBypass;
    m_dBandwidth = source.m_dBandwidth;
    m_nFamily = source.m_nFamily;
    m_nSlope = source.m_nSlope;
    PlaceMarker();
    Recalc();
}

// ---------------------------------------------------------------------------------------
// Texts

std::string CFilter::FormatFreq() const
{
    return std::to_string(m_nFreq) + "Hz";
}

std::string CFilter::FormatGain() const
{
    // The stored gain is kept during a bypass and shows again when it ends.
    if (m_bAllBypass || m_bOwnBypass)
        return "0.0dB";
    return FormatText("%0.1fdB", m_dGain);
}

std::string CFilter::FormatBandwidth() const
{
    return FormatText("%0.2fOct", m_dBandwidth);
}

std::string CFilter::FormatQ() const
{
    return QText(QValue(GetQIndex()));
}

std::string CFilter::FormatFamily() const
{
    switch (m_nFamily) {
    case 0: return LangText("宁克", "Link_Ril");
    case 1: return LangText("贝塞尔", "Bessel");
    case 2: return LangText("巴特沃斯", "Butter_W");
    default: return {};
    }
}

std::string CFilter::FormatShelfSlope() const
{
    switch (m_nSlope) {
    case 0: return "6dB/Oct";
    case 1: return "12dB/Oct";
    default: return {};
    }
}

std::string CFilter::FormatSlope() const
{
    // The same code means different slopes by context: 1 is 12 dB/Oct for a shelf, 18 in the full
    // crossover list and 24 in the short one.
    static const char* const kFullList[] = {"12dB/Oct", "18dB/Oct", "24dB/Oct", "30dB/Oct",
                                            "36dB/Oct", "42dB/Oct", "48dB/Oct", "OFF"};
    static const char* const kShortList[] = {"12dB/Oct", "24dB/Oct"};
    if (m_nSlope < 0)
        return {};
    if (m_nSlopeList == 0 && m_nSlope < 8)
        return kFullList[m_nSlope];
    if (m_nSlopeList == 1 && m_nSlope < 2)
        return kShortList[m_nSlope];
    return {};
}

std::string CFilter::FormatType() const
{
    switch (m_nType) {
    case FILTER_PEAKING: return m_bGeq ? LangText("图示均衡", "GEQ") : LangText("参量均衡", "PEQ");
    case FILTER_LOW_SHELF: return LangText("低架", "Lo_Shf");
    case FILTER_HIGH_SHELF: return LangText("高架", "Hi_Shf");
    default: return {};
    }
}

std::string CFilter::MakeGraphLabel()
{
    const std::string gain = (m_bAllBypass || m_bOwnBypass) ? "0.0" : FormatText("%.1f", m_dGain);
    const std::string freq = std::to_string(m_nFreq);
    switch (m_nType) {
    case FILTER_PEAKING: m_strLabel = "G:" + gain + "-F:" + freq + "-Q:" + QText(QValue(GetQIndex())); break;
    case FILTER_LOW_SHELF: m_strLabel = "Lo " + freq + "-" + FormatShelfSlope() + " G" + gain; break;
    case FILTER_HIGH_SHELF: m_strLabel = "Hi F:" + freq + "-" + FormatShelfSlope() + " G:" + gain; break;
    case FILTER_HIGH_PASS:
    case FILTER_LOW_PASS: m_strLabel = "F:" + freq; break;
    default: break;
    }
    // The text is also kept for GetLabel, which shows an edit only after this has been called
    // again.
    return m_strLabel;
}

// ---------------------------------------------------------------------------------------
// Archived form

namespace {

void PutLong(std::vector<std::uint8_t>& out, int value)
{
    // Unsigned, so that the shifts are well defined for negative values. 1000 is stored as E8 03
    // 00 00.
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void PutDouble(std::vector<std::uint8_t>& out, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 64; shift += 8)
        out.push_back(static_cast<std::uint8_t>(bits >> shift));
}

int GetLong(const std::uint8_t*& p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | p[i];
    // Advances the caller's pointer, so successive calls walk through the record.
    p += 4;
    return static_cast<int>(v);
}

double GetDouble(const std::uint8_t*& p)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
    p += 8;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

void CFilter::Store(std::vector<std::uint8_t>& archive) const
{
    // The order and widths here are the file format: Load must read the same sequence, and
    // kArchiveSize must equal its total of 48 bytes.
    PutLong(archive, m_nType);
    PutLong(archive, m_nFreq);
    PutLong(archive, m_nDeviceFreq);
    PutDouble(archive, m_dGain);
    PutLong(archive, m_bAllBypass);
    PutLong(archive, m_bOwnBypass);
    PutDouble(archive, m_dBandwidth);
    PutLong(archive, m_nFamily);
    PutLong(archive, m_nSlope);
    PutLong(archive, m_nItemCode);
}

std::size_t CFilter::Load(const std::uint8_t* data, std::size_t size)
{
    // Checking the whole size first lets the readers below go without bounds checks and rules out
    // a half-loaded node.
    if (size < kArchiveSize)
        return 0;
    const std::uint8_t* p = data;
    m_nType = GetLong(p);
    m_nFreq = GetLong(p);
    m_nDeviceFreq = GetLong(p);
    m_dGain = GetDouble(p);
    m_bAllBypass = GetLong(p);
    m_bOwnBypass = GetLong(p);
    m_dBandwidth = GetDouble(p);
    m_nFamily = GetLong(p);
    m_nSlope = GetLong(p);
    m_nItemCode = GetLong(p);
    // Marker and response are not archived and are rebuilt here. Whether the node is a band is not
    // archived either, so it must be set before loading.
    PlaceMarker();
    Recalc();
    return kArchiveSize;
}

int CFilter::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        std::vector<std::uint8_t> archive;
        Store(archive);
        return ar.Write(archive);
    }
    std::array<std::uint8_t, kArchiveSize> data;
    if (!ar.Read(data))
        return 0;
    return Load(data.data(), data.size()) != 0;
}
