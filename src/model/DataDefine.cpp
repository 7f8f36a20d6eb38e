/*
 * Holds the shared device data (the live preset image, the stored presets, the system block and
 * the lookup tables) with the helpers that work on it. InitData brings the data to its start
 * values. The block and item functions return views into the image they are given, so a write
 * through a view changes that image directly. The curve functions convert between gain or
 * frequency and plot positions, and the text functions move strings into and out of fixed-size
 * fields. InitData and IsDuplicatePresetName take g_csComm themselves; the other functions leave
 * locking to their caller.
 */
#include "model/DataDefine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

// ---- images and data globals ---------------------------------------------------------------

PresetImage g_CurImage{};
std::array<PresetImage, PRESET_COUNT> g_PresetImage{};
std::array<EffectPreset, EFFECT_PRESET_COUNT> g_EffectPreset{};
SystemBlock g_SysBlock{};
// A view, not a copy: writing a channel type here writes the bytes of g_SysBlock, and clearing
// g_SysBlock clears the types.
constinit const std::span<std::uint8_t, CHANNEL_TYPE_PLACES> g_ChannelType{g_SysBlock.data() + SB_CHANNEL_TYPES,
                                                                           CHANNEL_TYPE_PLACES};
SeatTable g_SeatTable{};
std::array<std::uint8_t, SYS_AUX_SIZE> g_SysAux{};
std::atomic<std::uint8_t> g_InputSource{0};
std::array<char, SERIAL_TEXT_SIZE> g_SerialText{};
std::uint16_t g_wModelSelect = 0;
std::array<std::string, CHANNEL_TYPE_NAME_COUNT> g_ChannelTypeName{};
std::array<int, LINK_GROUP_PLACES> g_nLinkGroup{};
std::array<CKTV_OutData*, OUTPUT_COUNT> g_pOutData{};
std::array<LinkPair, LINK_PAIR_COUNT> g_LinkPair{};
std::array<int, LEVEL_VALUE_COUNT> g_LevelValues{};
int g_nIdentifyCode = 0;
const std::string g_strModel = "KRM910";
// Built from g_strModel, so it must stay below it: objects in one file are initialised in the
// order they are written.
const std::string g_strModelPrefix = g_strModel + ":";
std::atomic<int> g_bOnline{0};
int g_bChineseMsg = 0;

// ---- default output blocks ---------------------------------------------------------------------

namespace {

// These start values are not the nominal ones of g_IsoFreq31 (26 against 25, 6299 against 6300),
// so neither table can stand in for the other.
constexpr std::array<int, OUTPUT_BAND_COUNT> kOutDefaultBandFreq = {
    20,  26,   33,   41,   51,   62,   81,   101,  124,  161,  201,  251,   316,   401,   501,  631,
    801, 1001, 1251, 1601, 2001, 2501, 3151, 4001, 5001, 6299, 8001, 10001, 12501, 16001, 20000};

// Stores the low byte first: 360 is 0x0168 and becomes 68 01.
constexpr void PutU16(OutDefaultBlock& b, int offset, int value)
{
    b[offset] = std::uint8_t(value & 0xFF);
    b[offset + 1] = std::uint8_t((value >> 8) & 0xFF);
}

constexpr void PutBand(std::uint8_t* item, int freq, int gain, int q)
{
    item[BAND_FREQ] = std::uint8_t(freq & 0xFF);
    item[BAND_FREQ + 1] = std::uint8_t(freq >> 8);
    item[BAND_GAIN] = std::uint8_t(gain & 0xFF);
    item[BAND_GAIN + 1] = std::uint8_t(gain >> 8);
    item[BAND_Q] = std::uint8_t(q & 0xFF);
    item[BAND_Q + 1] = std::uint8_t(q >> 8);
    item[BAND_SLOPE] = 0;
    item[BAND_TYPE] = 0;
}

// Which input each output hears at start: (output, input, level).
struct DefaultMix {
    int output;
    int input;
    std::uint8_t level;
};
// Outputs 4 and 5 repeat inputs 0 and 1, while outputs 6 and 7 take both inputs at 50 each. A pair
// not listed keeps level 0.
constexpr DefaultMix kDefaultMix[] = {
    {0, 0, 100}, {1, 1, 100}, {2, 2, 100}, {3, 3, 100}, {4, 0, 100},
    {5, 1, 100}, {6, 0, 50},  {6, 1, 50},  {7, 0, 50},  {7, 1, 50},
};

// Builds the default blocks at compile time. They start out all zero, so only bytes with another
// start value need a line here.
constexpr std::array<OutDefaultBlock, OUTPUT_COUNT> MakeOutDefaults()
{
    std::array<OutDefaultBlock, OUTPUT_COUNT> all{};
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        OutDefaultBlock& b = all[ch];
        for (int band = 0; band < OUTPUT_BAND_COUNT; ++band)
            PutBand(b.data() + ITEM_SIZE * band, kOutDefaultBandFreq[band], BAND_GAIN_FLAT, 15);
        b[OUT_ON] = 1;
        PutU16(b, OUT_GAIN, 60);
        PutU16(b, OUT_HPF_FREQ, MIN_FREQ);
        b[OUT_HPF_FAMILY] = 2;
        b[OUT_HPF_SLOPE] = 2;
        PutU16(b, OUT_LPF_FREQ, MAX_FREQ);
        b[OUT_LPF_FAMILY] = 2;
        b[OUT_LPF_SLOPE] = 2;
        PutU16(b, OUT_LIMIT_THRESHOLD, 360);
        b[OUT_LIMIT_ATTACK] = 106;
        b[OUT_LIMIT_RELEASE] = 5;
        // Stops one byte short of the field, whose last byte keeps its zero and ends the name.
        for (int i = 0; i < CHANNEL_NAME_SIZE - 1; ++i)
            b[OUT_NAME + i] = ' ';
    }
    for (const DefaultMix& m : kDefaultMix)
        all[m.output][OUT_MIX + m.input] = m.level;
    return all;
}

}  // namespace

constinit const std::array<OutDefaultBlock, OUTPUT_COUNT> g_OutDefaults = MakeOutDefaults();

// ---- tables ----------------------------------------------------------------------------------------

const std::array<double, FREQ_POINTS> g_FreqTable = {
    19.7,  20.3,  20.9,  21.5,  22.1,  22.7,  23.4,  24.1,  24.8,  25.5,  26.3,  27,    27.8,  28.7,  29.5,  30.4,
    31.3,  32.2,  33.1,  34.1,  35.1,  36.1,  37.2,  38.3,  39.4,  40.5,  41.7,  42.9,  44.2,  45.5,  46.8,  48.2,
    49.6,  51.1,  52.6,  54.1,  55.7,  57.3,  59,    60.7,  62.5,  64.3,  66.2,  68.2,  70.2,  72.2,  74.3,  76.5,
    78.7,  81.1,  83.4,  85.9,  88.4,  91,    93.6,  96.4,  99.2,  102,   105,   108,   111,   115,   118,   121,
    125,   129,   132,   136,   140,   144,   149,   153,   158,   162,   167,   172,   179,   182,   187,   193,
    198,   204,   210,   216,   223,   229,   236,   243,   250,   257,   265,   273,   281,   289,   297,   306,
    315,   324,   334,   344,   354,   364,   375,   386,   397,   409,   420,   433,   445,   459,   472,   486,
    500,   515,   530,   545,   561,   578,   595,   612,   630,   648,   667,   687,   707,   728,   749,   771,
    794,   817,   841,   866,   891,   917,   944,   972,   1000,  1030,  1060,  1090,  1123,  1155,  1190,  1224,
    1260,  1297,  1335,  1374,  1414,  1456,  1498,  1542,  1587,  1634,  1682,  1731,  1782,  1834,  1888,  1943,
    2000,  2059,  2119,  2181,  2245,  2311,  2378,  2448,  2520,  2594,  2670,  2748,  2828,  2911,  2997,  3084,
    3175,  3268,  3364,  3462,  3564,  3668,  3776,  3886,  4000,  4117,  4238,  4362,  4490,  4621,  4757,  4896,
    5000,  5187,  5339,  5496,  5657,  5823,  5993,  6169,  6350,  6536,  6727,  6924,  7127,  7336,  7551,  7772,
    8000,  8234,  8476,  8724,  8980,  9243,  9514,  9792,  10079, 10374, 10679, 10992, 11314, 11645, 11987, 12338,
    12699, 13071, 13454, 13849, 14254, 14672, 15102, 15545, 16000, 16469, 16951, 17448, 17959, 18486, 19027, 19585,
    20000};

namespace {

// Q of bandwidth index i: N = 0.05 + 0.01 i octaves, Q = sqrt(2^N) / (2^N - 1), three decimals.
std::array<double, Q_POINTS> MakeQTable()
{
    std::array<double, Q_POINTS> table{};
    for (int i = 0; i < Q_POINTS; ++i) {
        // For i = 0 the bandwidth is 0.05 octave and Q comes to 28.852; for i = 1 it is 0.06
        // octave and Q is 24.043. Q falls as the index rises, which QIndexFromValue relies on.
        const double p = std::pow(2.0, 0.05 + 0.01 * i);
        table[i] = std::round(std::sqrt(p) / (p - 1.0) * 1000.0) / 1000.0;
    }
    return table;
}

}  // namespace

// Computed by a run-time function, unlike g_OutDefaults, so the initialisers of globals in other
// files must not count on it being filled.
const std::array<double, Q_POINTS> g_QTable = MakeQTable();

const std::array<int, OUTPUT_BAND_COUNT> g_IsoFreq31 = {
    20,  25,   32,   40,   50,   63,   80,   100,  125,  160,  200,  250,   315,   400,   500,  630,
    800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000, 12500, 16000, 20000};
const std::array<int, INPUT_BAND_COUNT> g_MicBandFreq = {40, 80, 160, 317, 632, 1261, 2515, 5018, 10000};
const std::array<int, INPUT_BAND_COUNT> g_MusicBandFreq = {40, 80, 160, 317, 632, 1261, 2515, 5018, 10000};
const std::array<int, EFFECT_BAND_COUNT> g_EffectBandFreq = {100, 1000, 10000};
const double g_dDelayStepMs = 1.0 / 48.0;
const int g_nMaxDeviceId = 250;
const int g_nDeviceId = 1;

// ---- start-up reset ----------------------------------------------------------------------------------

namespace {

// The order matters: InitData copies entry i to g_ChannelTypeName[i], so a name inserted in the
// middle would shift all that follow.
const char* const kChannelTypeNames[] = {
    "空",         "前左高频", "前左中频", "前左低频",   "前左中高频", "前左中低频", "前左全频",
    "前右高频",   "前右中频", "前右低频", "前右中高频", "前右中低频", "前右全频",   "后左高频",
    "后左中低频", "后左全频", "后右高频", "后右中低频", "后右全频",   "中置高频",   "中置中低频",
    "中置全频",   "左超低",   "右超低",   "超低",       "前自定义",   "后自定义",
};

// Does no range check: the block must have room for count items.
void SetFlatBands(std::span<std::uint8_t> block, int count)
{
    for (int band = 0; band < count; ++band)
        PutBand(block.data() + ITEM_SIZE * band, 1000, BAND_GAIN_FLAT, 0);
}

// Clears bytes 89 to 95 and 100 to 103 and flattens the bands. Other bytes are left as they are,
// so a fully defined block needs the image cleared beforehand, as InitData does.
void ResetInputBlock(std::span<std::uint8_t> block)
{
    std::fill(block.begin() + 89, block.begin() + 96, std::uint8_t(0));
    std::fill(block.begin() + 100, block.begin() + 104, std::uint8_t(0));
    SetFlatBands(block, INPUT_BAND_COUNT);
}

void ResetEffectBlock(std::span<std::uint8_t> block)
{
    for (int offset : {130, 132, 133, 135, 140, 141, 142})
        block[offset] = 0;
    SetFlatBands(block, EFFECT_BAND_ITEMS);
}

void ResetSystemBlock() REQUIRES(g_csComm)
{
    static constexpr std::uint8_t kDefaultTypes[] = {CT_FL_HIGH, CT_FR_HIGH, CT_FL_MID_LOW, CT_FR_MID_LOW,
                                                     CT_RL_FULL, CT_RR_FULL, CT_SUB};
    g_SysBlock.fill(0);
    SetU16(&g_SysBlock[SB_MASTER_VOLUME], 60);
    g_SysBlock[SB_MASTER_MUTE] = 1;
    // Must follow the fill above, because g_ChannelType lies inside g_SysBlock. Any places beyond
    // the seven listed types stay 0.
    std::copy(std::begin(kDefaultTypes), std::end(kDefaultTypes), g_ChannelType.begin());
    for (int i = 0; i < EXTRA_LEVEL_COUNT; ++i)
        SetU16(&g_SysBlock[SB_EXTRA_LEVELS + 2 * i], 200);
}

}  // namespace

// Holds g_csComm throughout, so a thread that takes the lock sees either the old data or the
// complete start state. The serial text, link groups, link pairs, output pointers, g_bOnline and
// g_bChineseMsg are not reset and keep their values.
void InitData()
{
    CommLock lock(g_csComm);
    // Back to the program-start state first, so that the result does not depend on what
    // ran before (the images are all zero at program start).
    g_CurImage.fill(0);
    for (PresetImage& preset : g_PresetImage)
        preset.fill(0);
    for (EffectPreset& preset : g_EffectPreset)
        preset.fill(0);

    ResetInputBlock(MusicBlockOf(g_CurImage));
    MusicBlockOf(g_CurImage)[IN_LEVEL] = 0;
    MusicBlockOf(g_CurImage)[IN_FLAG] = 0;
    ResetInputBlock(MicBlockOf(g_CurImage));

    for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
        std::span<std::uint8_t> block = OutputBlockOf(g_CurImage, ch);
        std::copy(g_OutDefaults[ch].begin(), g_OutDefaults[ch].end(), block.begin());
        block[296] = 0;
        block[297] = 0;
    }

    ResetEffectBlock(EffectBlockOf(g_CurImage));

    for (PresetImage& preset : g_PresetImage) {
        // The name ends in a zero byte, but the spare text is filled with spaces to its very end,
        // so it has no terminator and must be read with a length limit.
        std::fill_n(preset.begin() + IMG_NAME, NAME_FIELD_SIZE - 1, std::uint8_t(' '));
        preset[IMG_NAME + NAME_FIELD_SIZE - 1] = 0;
        std::fill_n(preset.begin() + IMG_SPARE_TEXT, NAME_FIELD_SIZE, std::uint8_t(' '));
    }

    g_SeatTable.fill(0);
    ResetSystemBlock();
    // The input source is one byte; nothing lies behind it to clear.
    g_InputSource = 0;

    // Places beyond the name list become empty strings instead of reading past the list.
    for (int i = 0; i < CHANNEL_TYPE_NAME_COUNT; ++i)
        g_ChannelTypeName[i] = i < int(std::size(kChannelTypeNames)) ? kChannelTypeNames[i] : "";

    g_LevelValues.fill(0);
    g_SysAux.fill(0);
    g_nIdentifyCode = 136;
    g_wModelSelect = 0;
}

// ---- blocks of an image ----------------------------------------------------------------------------

namespace {

// One template serves writable and read-only images, as the span takes over the constness of the
// image. It checks nothing: offset and size must lie within the image.
template <typename Image>
auto BlockAt(Image& image, int offset, int size)
{
    return std::span(image).subspan(std::size_t(offset), std::size_t(size));
}

}  // namespace

// A channel outside 0 to OUTPUT_COUNT - 1 gives an empty span, so a caller with an unchecked
// channel must test for that before indexing. The view is valid only as long as the image exists.
std::span<std::uint8_t> OutputBlockOf(PresetImage& image, int channel)
{
    if (channel < 0 || channel >= OUTPUT_COUNT)
        return {};
    return BlockAt(image, IMG_OUTPUT + OUTPUT_BLOCK_SIZE * channel, OUTPUT_BLOCK_SIZE);
}

std::span<const std::uint8_t> OutputBlockOf(const PresetImage& image, int channel)
{
    if (channel < 0 || channel >= OUTPUT_COUNT)
        return {};
    return BlockAt(image, IMG_OUTPUT + OUTPUT_BLOCK_SIZE * channel, OUTPUT_BLOCK_SIZE);
}

std::span<std::uint8_t> MicBlockOf(PresetImage& image)
{
    return BlockAt(image, IMG_MIC, INPUT_BLOCK_SIZE);
}
std::span<const std::uint8_t> MicBlockOf(const PresetImage& image)
{
    return BlockAt(image, IMG_MIC, INPUT_BLOCK_SIZE);
}
std::span<std::uint8_t> MusicBlockOf(PresetImage& image)
{
    return BlockAt(image, IMG_MUSIC, INPUT_BLOCK_SIZE);
}
std::span<const std::uint8_t> MusicBlockOf(const PresetImage& image)
{
    return BlockAt(image, IMG_MUSIC, INPUT_BLOCK_SIZE);
}
std::span<std::uint8_t> EffectBlockOf(PresetImage& image)
{
    return BlockAt(image, IMG_EFFECT, EFFECT_BLOCK_SIZE);
}
std::span<const std::uint8_t> EffectBlockOf(const PresetImage& image)
{
    return BlockAt(image, IMG_EFFECT, EFFECT_BLOCK_SIZE);
}
std::span<std::uint8_t> EffectBlockOf(EffectPreset& preset)
{
    return BlockAt(preset, EFFECT_PRESET_BLOCK, EFFECT_BLOCK_SIZE);
}
std::span<const std::uint8_t> EffectBlockOf(const EffectPreset& preset)
{
    return BlockAt(preset, EFFECT_PRESET_BLOCK, EFFECT_BLOCK_SIZE);
}

// Slots count from 1 while the array counts from 0: slot 1 is g_PresetImage[0]. Slot 0 yields
// nullptr, as does any slot past the last.
PresetImage* StoredPreset(int slot)
{
    if (slot < 1 || slot > LAST_PRESET_SLOT)
        return nullptr;
    return &g_PresetImage[std::size_t(slot - 1)];
}

// Effect slots have their own first number, which is subtracted to get the array index; a slot
// outside the range yields nullptr.
EffectPreset* StoredEffectPreset(int slot)
{
    if (slot < FIRST_EFFECT_PRESET_SLOT || slot > LAST_EFFECT_PRESET_SLOT)
        return nullptr;
    return &g_EffectPreset[std::size_t(slot - FIRST_EFFECT_PRESET_SLOT)];
}

std::span<std::uint8_t> ItemOf(std::span<std::uint8_t> block, int item)
{
    // The negative test has to come first: -1 would pass the size test, since -1 + 1 is 0, and
    // would then become a huge offset.
    if (item < 0 || std::size_t(item + 1) * ITEM_SIZE > block.size())
        return {};
    return block.subspan(std::size_t(item) * ITEM_SIZE, ITEM_SIZE);
}

std::span<const std::uint8_t> ItemOf(std::span<const std::uint8_t> block, int item)
{
    if (item < 0 || std::size_t(item + 1) * ITEM_SIZE > block.size())
        return {};
    return block.subspan(std::size_t(item) * ITEM_SIZE, ITEM_SIZE);
}

// ---- curve conversions -----------------------------------------------------------------------------

namespace {

// Truncation toward zero that stays defined for values no int can hold.
int TruncToInt(double v)
{
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    // Ordinary values just lose their fraction: 2.9 gives 2 and -2.9 gives -2.
    if (std::isnan(v))
        return 0;
    if (v >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(v);
}

// Pixels per decade, or 0 when the plot is too narrow for three decades.
int DecadeWidth(int width)
{
    // The plot spans 20 Hz to 20 kHz, three decades. Integer division may leave up to two pixels
    // unused at the right: a width of 500 gives 166 per decade, which puts 20 kHz at 498.
    return width >= 3 ? width / 3 : 0;
}

}  // namespace

// The scale runs from +20 dB at the top to -20 dB at the bottom: with height 400, 5 dB lies at 150
// and 0 dB at 200. Gains beyond that range are not clamped and land outside the plot.
double GainToYf(double dB, int height)
{
    if (height < 1)
        return 0.0;
    return height / 40.0 * (20.0 - dB);
}

// Rounds to the nearest pixel within the plot, whereas FreqToX cuts the fraction off.
int GainToY(double dB, int height)
{
    return TruncToInt(GainToYf(dB, height) + 0.5);
}

double FreqToXf(double hz, int width)
{
    const int decade = DecadeWidth(width);
    // Written as a negated comparison so that NaN is caught together with zero and negative
    // frequencies, none of which has a usable logarithm.
    if (decade == 0 || !(hz > 0.0))
        return 0.0;
    // With width 300 a decade is 100 pixels, so 200 Hz lies at 100 and 2000 Hz at 200. Frequencies
    // below 20 Hz give negative positions.
    return std::log10(hz / 20.0) * decade;
}

int FreqToX(double hz, int width)
{
    return TruncToInt(FreqToXf(hz, width));
}

double YToGain(int y, int height)
{
    if (height < 1)
        return 0.0;
    const double g = 20.0 - y * 40.0 / height;
    // The half is added away from zero, so truncating the result to an integer gives the rounded
    // gain: at height 400, y = 103 means 9.7 dB, returns 10.2 and truncates to 10. The exact
    // middle returns -0.5, which truncates to 0.
    return g > 0 ? g + 0.5 : g - 0.5;
}

// Inverse of FreqToX except for rounding: with width 300, x = 150 gives 20 * 10^1.5, about 632.46,
// and returns 632. Positions outside the plot are clamped to the frequency limits.
int XToFreq(int x, int width)
{
    const int decade = DecadeWidth(width);
    if (decade == 0)
        return MIN_FREQ;
    const double f = 20.0 * std::pow(10.0, double(x) / decade);
    return TruncToInt(std::clamp(f, double(MIN_FREQ), double(MAX_FREQ)));
}

// Finds the nearest table entry and needs the table in ascending order. A tie goes to the higher
// entry: 113 lies midway between 111 and 115 and yields the index of 115. A frequency above the
// table gives the last index.
int FreqToIndex(double hz)
{
    for (int i = 0; i < FREQ_POINTS; ++i) {
        if (g_FreqTable[i] >= hz) {
            if (i == 0)
                return 0;
            return (hz - g_FreqTable[i - 1]) < (g_FreqTable[i] - hz) ? i - 1 : i;
        }
    }
    return FREQ_POINTS - 1;
}

// Takes the first entry that is not above q, which is not necessarily the nearest: 28 gives index
// 1 (24.043) although index 0 (28.852) is closer. Values below the whole table give MAX_Q_INDEX.
int QIndexFromValue(double q)
{
    for (int i = 0; i < Q_POINTS; ++i) {
        if (q >= g_QTable[i])
            return i;
    }
    return MAX_Q_INDEX;
}

double QValue(int index)
{
    return g_QTable[std::size_t(std::clamp(index, 0, MAX_Q_INDEX))];
}

// ---- text fields -------------------------------------------------------------------------------------

std::size_t FittingLength(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text.size();
    // text[n] is the first byte left out, so the loop backs up until the cut falls before the
    // start of a character. Two three-byte characters with room for 4 bytes move the cut from 4 to
    // 3 and keep one whole character.
    std::size_t n = maxBytes;
    // A UTF-8 continuation byte (10xxxxxx) at the cut means a character is split there.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

namespace {

// The count must not exceed size: the remainder is computed unsigned and would wrap to a huge fill
// length. The three callers below check this beforehand.
void StoreText(std::uint8_t* field, int size, const std::string& text, std::size_t count, std::uint8_t fill)
{
    std::memcpy(field, text.data(), count);
    std::memset(field + count, fill, std::size_t(size) - count);
}

const char* LengthErrorText()
{
    return MsgText("字符长度错误!", "char Len error!");
}

// Reads up to the first zero byte or to count, whichever comes first, so a field without a
// terminator is not overrun. Trimming also removes the padding spaces.
std::string TextOfBytes(const std::uint8_t* field, int count)
{
    if (field == nullptr || count <= 0)
        return {};
    const auto* begin = reinterpret_cast<const char*>(field);
    const auto* end = static_cast<const char*>(std::memchr(begin, 0, std::size_t(count)));
    return TrimSpaces(std::string(begin, end ? end : begin + count));
}

}  // namespace

// Strips only the four ASCII characters listed, so a full-width space stays. Text made up of these
// alone becomes empty.
std::string TrimSpaces(const std::string& text)
{
    static constexpr const char* kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Shortens a long text silently and keeps the last byte for the zero: a field of 16 takes at most
// 15 bytes. The rest is zeroed, so no part of an older, longer text remains.
void CStringToField(std::uint8_t* field, int size, const std::string& text)
{
    if (field == nullptr || size <= 0)
        return;
    StoreText(field, size, text, FittingLength(text, std::size_t(size - 1)), 0);
}

// Refuses a text that does not fit with its terminating zero, shows a notice and leaves the field
// unchanged. The limit counts UTF-8 bytes, not characters.
int CStringToFieldChecked(std::uint8_t* field, const std::string& text, int size)
{
    if (field == nullptr || size <= 0)
        return 0;
    if (text.size() >= std::size_t(size)) {
        ShowNotice(LengthErrorText());
        return 0;
    }
    StoreText(field, size, text, text.size(), 0);
    return 1;
}

// Unlike the two functions above, it lets a text fill all len bytes, leaving no terminating zero.
// Such a field has to be read with FieldToCStringFull, as FieldToCString would drop the last byte.
int CStringToFieldPadded(std::uint8_t* field, int len, const std::string& text, int bSpaces)
{
    if (field == nullptr || len <= 0)
        return 0;
    if (text.size() > std::size_t(len)) {
        ShowNotice(LengthErrorText());
        return 0;
    }
    StoreText(field, len, text, text.size(), bSpaces ? ' ' : 0);
    return 1;
}

std::string FieldToCString(const std::uint8_t* field, int size)
{
    return TextOfBytes(field, size - 1);
}

std::string FieldToCStringFull(const std::uint8_t* field, int size)
{
    return TextOfBytes(field, size);
}

// ---- name checks and texts ---------------------------------------------------------------------------

bool IsDuplicatePresetName(int index, const std::uint8_t* name, int bStored, int len)
{
    if (name == nullptr || len <= 0)
        return false;
    CommLock lock(g_csComm);  // the reply parser stores names read back from the processor
    // The raw bytes are compared, padding included, so the name must be padded in the same way as
    // the stored ones and have at least count readable bytes.
    const std::size_t count = std::size_t(std::min(len, NAME_FIELD_SIZE));
    auto same = [&](const std::uint8_t* other) { return std::memcmp(other, name, count) == 0; };
    if (bStored) {
        // The index is a position in the array from 0, not a slot number; it exempts the entry
        // being renamed from matching itself. Only the first USED_PRESET_COUNT presets are
        // searched.
        for (int i = 0; i < USED_PRESET_COUNT; ++i)
            if (i != index && same(g_PresetImage[std::size_t(i)].data() + IMG_NAME))
                return true;
        return false;
    }
    for (int i = 0; i < EFFECT_PRESET_COUNT; ++i)
        if (i != index && same(g_EffectPreset[std::size_t(i)].data() + EFFECT_PRESET_NAME))
            return true;
    return false;
}

bool IsBlankText(const std::string& text)
{
    return TrimSpaces(text).empty();
}

std::string DelayCodeText(int code)
{
    // Codes up to 476 count steps of 0.021, higher ones whole units: 476 gives "9.996" and 477
    // gives "11.0". Three decimals are shown below 10 and one from there on.
    const double value = code > 476 ? double(code - 466) : code * 0.021;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, value >= 10 ? "%0.1f" : "%0.3f", value);
    return buffer;
}
