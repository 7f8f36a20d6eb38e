// The processor's parameters as byte images in the device's own layout, the shared
// frequency and Q tables, the curve conversions of the response graphs, and the
// helpers for the fixed-length text fields of the images.
//
// Every image is a plain byte array with fixed offsets; multi-byte values are
// little-endian and are read and written only through GetU16/SetU16 and friends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/SharedDefine.h"

class CKTV_OutData;

// ---- sizes --------------------------------------------------------------------------
constexpr int ITEM_SIZE = 8;  // every device block is an array of 8-byte items
constexpr int PRESET_IMAGE_SIZE = 2792;
constexpr int OUTPUT_BLOCK_SIZE = 298;         // in the image
constexpr int OUTPUT_DEVICE_BLOCK_SIZE = 296;  // what frames carry (items 0..36)
constexpr int INPUT_BLOCK_SIZE = 112;
constexpr int EFFECT_BLOCK_SIZE = 152;
constexpr int EFFECT_FRAME_BLOCK_SIZE = 96;  // what an effect block write carries
constexpr int EFFECT_PRESET_SIZE = 168;      // 16-byte name, then an EffectBlock
constexpr int SYSTEM_BLOCK_SIZE = 32;
constexpr int SEAT_TABLE_SIZE = 50;
constexpr int NAME_FIELD_SIZE = 16;   // preset names: at most 15 characters
constexpr int CHANNEL_NAME_SIZE = 8;  // block names: at most 7 characters

constexpr int OUTPUT_COUNT = 8;
constexpr int PRESET_COUNT = 20;         // stored presets 1..20
constexpr int EFFECT_PRESET_COUNT = 20;  // effect presets 21..40
constexpr int FIRST_EFFECT_PRESET_SLOT = 21;
constexpr int LAST_PRESET_SLOT = PRESET_COUNT;
constexpr int LAST_EFFECT_PRESET_SLOT = FIRST_EFFECT_PRESET_SLOT + EFFECT_PRESET_COUNT - 1;  // 40, the highest slot
constexpr int USED_PRESET_COUNT = 6;  // presets 1..6 are named and used
constexpr int OUTPUT_BAND_COUNT = 31;
constexpr int INPUT_BAND_COUNT = 9;
constexpr int EFFECT_BAND_COUNT = 3;
constexpr int CHANNEL_TYPE_PLACES = 12;
constexpr int LINK_GROUP_PLACES = 12;
constexpr int LINK_PAIR_COUNT = 10;
constexpr int LEVEL_VALUE_COUNT = 12;
constexpr int CHANNEL_TYPE_NAME_COUNT = 31;
constexpr int DEVICE_ID_TEXT_SIZE = 18;
constexpr int SERIAL_TEXT_SIZE = 25;
constexpr int SYS_AUX_SIZE = 8;
constexpr int SEAT_POSITION_COUNT = 4;
constexpr int SEAT_CHANNEL_COUNT = 6;

// ---- PresetImage layout -------------------------------------------------------------
constexpr int IMG_NAME = 0;
constexpr int IMG_SPARE_TEXT = 16;
constexpr int IMG_EFFECT = 32;
constexpr int IMG_MIC = 184;
constexpr int IMG_MUSIC = 296;
constexpr int IMG_OUTPUT = 408;  // output n at IMG_OUTPUT + OUTPUT_BLOCK_SIZE * n

// ---- BandItem (8 bytes) ---------------------------------------------------------------
constexpr int BAND_FREQ = 0;   // u16 Hz, the frequency last sent to the device
constexpr int BAND_GAIN = 2;   // u16 gain code 400..800, 600 = 0 dB
constexpr int BAND_Q = 4;      // u16 index into g_QTable
constexpr int BAND_SLOPE = 6;  // byte
constexpr int BAND_TYPE = 7;   // byte: 0 peaking, 1 low shelf, 2 high shelf
constexpr int BAND_GAIN_FLAT = 600;

// ---- value ranges of the fields, the same for every record and the graph -------------------
constexpr int MIN_FREQ = 20;  // Hz: bands and crossovers
constexpr int MAX_FREQ = 20000;
constexpr int MIN_GAIN_CODE = 400;  // a band's gain code: -20 dB
constexpr int MAX_GAIN_CODE = 800;  // +20 dB
// A low shelf stays at or below this frequency, a high shelf at or above it.
constexpr int SHELF_LIMIT_HZ = 2000;
// The last crossover slope code: the crossover is off and draws flat.
constexpr int CROSSOVER_SLOPE_OFF = 7;

// ---- OutputBlock ----------------------------------------------------------------------
constexpr int OUT_ITEM_GAIN_GROUP = 31;
constexpr int OUT_ITEM_CROSSOVER = 32;
constexpr int OUT_ITEM_MIX = 33;
constexpr int OUT_ITEM_MIX2 = 34;
constexpr int OUT_ITEM_LIMITER = 35;
constexpr int OUT_ITEM_NAME = 36;
constexpr int OUT_ON = 248;        // byte: 1 sounding, 0 off
constexpr int OUT_POLARITY = 249;  // byte: 0 normal, 1 inverted
constexpr int OUT_GAIN = 250;      // u16: dB + 60, 0 while muted
constexpr int OUT_DELAY = 252;     // u16 samples at 48 kHz
constexpr int OUT_EQ_MODE = 254;   // byte: 0 parametric, 1 graphic
constexpr int OUT_LEVEL2 = 255;    // byte: level = code - 80 dB
constexpr int OUT_HPF_FREQ = 256;  // u16 Hz
constexpr int OUT_HPF_FAMILY = 258;
constexpr int OUT_HPF_SLOPE = 259;
constexpr int OUT_LPF_FREQ = 260;  // u16 Hz
constexpr int OUT_LPF_FAMILY = 262;
constexpr int OUT_LPF_SLOPE = 263;
constexpr int OUT_MIX = 264;              // 8 bytes: inputs 0..7
constexpr int OUT_MIX2 = 272;             // 4 bytes: inputs 8..11
constexpr int OUT_LIMIT_THRESHOLD = 280;  // u16, 0.1 dB steps from -30 dBu
constexpr int OUT_LIMIT_ATTACK = 282;
constexpr int OUT_LIMIT_RELEASE = 283;
constexpr int OUT_NAME = 288;  // 8 bytes of text
constexpr int MIX_INPUT_COUNT = 12;

// ---- InputBlock (microphone and music) -------------------------------------------------
constexpr int IN_ITEM_PART_A = 9;
constexpr int IN_ITEM_CROSSOVER = 10;
constexpr int IN_ITEM_THRESHOLD = 11;
constexpr int IN_ITEM_LIMITER = 12;
constexpr int IN_ITEM_NAME = 13;
constexpr int IN_LEVEL = 72;
constexpr int IN_POLARITY = 73;
constexpr int IN_FLAG = 74;
constexpr int IN_ON = 75;
constexpr int IN_DELAY = 76;  // u16
constexpr int IN_GAIN = 78;   // u16: dB + 80, 0 while muted
constexpr int IN_HPF_FREQ = 80;
constexpr int IN_HPF_FAMILY = 82;
constexpr int IN_HPF_SLOPE = 83;
constexpr int IN_LPF_FREQ = 84;
constexpr int IN_LPF_FAMILY = 86;
constexpr int IN_LPF_SLOPE = 87;
constexpr int IN_THRESHOLD = 88;
constexpr int IN_LIMIT_THRESHOLD = 96;  // u16
constexpr int IN_LIMIT_ATTACK = 98;
constexpr int IN_LIMIT_RELEASE = 99;
constexpr int IN_NAME = 104;  // 8 bytes of text

// ---- EffectBlock -------------------------------------------------------------------------
constexpr int EFFECT_BAND_ITEMS = 8;  // band items 0..7, of which the record uses 0..2
constexpr int FX_HPF_FREQ = 120;
constexpr int FX_HPF_FAMILY = 122;
constexpr int FX_HPF_SLOPE = 123;
constexpr int FX_LPF_FREQ = 124;
constexpr int FX_LPF_FAMILY = 126;
constexpr int FX_LPF_SLOPE = 127;
constexpr int FX_NAME = 144;             // 8 bytes of text
constexpr int EFFECT_PRESET_NAME = 0;    // in an EffectPreset
constexpr int EFFECT_PRESET_BLOCK = 16;  // the EffectBlock inside an EffectPreset

// ---- SystemBlock (byte offsets; the system codes that carry them follow below) ------------
constexpr int SB_INPUT_SOURCE = 0;   // byte
constexpr int SB_MASTER_VOLUME = 2;  // u16
constexpr int SB_LEVEL_INDEX = 4;    // byte
constexpr int SB_MASTER_MUTE = 5;    // byte
constexpr int SB_CHANNEL_TYPES = 8;  // 12 bytes, g_ChannelType
constexpr int SB_EXTRA_LEVELS = 24;  // three u16
constexpr int EXTRA_LEVEL_COUNT = 3;

// ---- SeatTable -------------------------------------------------------------------------------
constexpr int SEAT_CURRENT_POSITION = 48;  // byte, readers clamp to 0..3
constexpr int SeatDelayOffset(int position, int channel)
{
    return 12 * position + 2 * channel;
}

// ---- device frames -----------------------------------------------------------------------------
// A frame: A2 A2 A2 A3, command, address, slot, data type, channel or system code, item index,
// linked flag, 0, u16 payload length, payload, XOR of bytes 4 .. last payload byte, AA.
constexpr int FRAME_HEADER_SIZE = 14;  // bytes before the payload
constexpr int FRAME_OVERHEAD = 16;     // header, XOR byte and end byte
constexpr int FRAME_MAX_SIZE = 312;    // the largest frame: an output block write
constexpr int FRAME_MAX_PAYLOAD = FRAME_MAX_SIZE - FRAME_OVERHEAD;
constexpr std::uint8_t FRAME_START = 0xA2;
constexpr std::uint8_t FRAME_START_LAST = 0xA3;
constexpr std::uint8_t FRAME_END = 0xAA;
constexpr std::uint8_t FRAME_WRITE = 0xB3;
constexpr std::uint8_t FRAME_READ = 0xB4;
constexpr std::uint8_t REPLY_ACK = 0x64;
constexpr std::uint8_t REPLY_RESEND = 0x65;
constexpr std::uint8_t REPLY_DATA = 0x66;
constexpr std::uint8_t READ_TO_STORE = 0xAB;  // block read index: store the answer, recall nothing
// Header offsets.
constexpr int FRM_COMMAND = 4;
constexpr int FRM_ADDRESS = 5;
constexpr int FRM_SLOT = 6;
constexpr int FRM_TYPE = 7;
constexpr int FRM_CHANNEL = 8;
constexpr int FRM_INDEX = 9;
constexpr int FRM_LINKED = 10;
constexpr int FRM_LENGTH = 12;  // u16
// Data types.
constexpr int TYPE_MIC = 1;
constexpr int TYPE_MUSIC = 2;
constexpr int TYPE_OUTPUT = 3;
constexpr int TYPE_SYSTEM = 4;
constexpr int TYPE_STATUS_REQUEST = 7;  // BuildItemFrame only: the status request
constexpr int TYPE_EFFECT = 10;
constexpr int MIC_CHANNEL = 0;    // channel byte of the microphone input
constexpr int MUSIC_CHANNEL = 2;  // channel byte of the music input
// System codes (channel byte of TYPE_SYSTEM frames).
constexpr int SYS_STATUS = 3;
constexpr int SYS_SET_ADDRESS = 21;
constexpr int SYS_AUX = 64;
constexpr int SYS_PRESET_NAME = 134;
constexpr int SYS_DEVICE_ID = 136;
constexpr int SYS_FACTORY_RESET = 137;
constexpr int SYS_MASTER = 144;
constexpr int SYS_CHANNEL_TYPES = 145;
constexpr int SYS_EXTRA_LEVELS = 146;

// ---- image types -------------------------------------------------------------------------------
using PresetImage = std::array<std::uint8_t, PRESET_IMAGE_SIZE>;
using EffectPreset = std::array<std::uint8_t, EFFECT_PRESET_SIZE>;
using SystemBlock = std::array<std::uint8_t, SYSTEM_BLOCK_SIZE>;
using SeatTable = std::array<std::uint8_t, SEAT_TABLE_SIZE>;
using OutDefaultBlock = std::array<std::uint8_t, OUTPUT_DEVICE_BLOCK_SIZE>;

// ---- speaker roles, delay units, listening positions ----------------------------------------
enum ChannelType : std::uint8_t {
    CT_NONE = 0,
    CT_FL_HIGH = 1,
    CT_FL_MID,
    CT_FL_LOW,
    CT_FL_MID_HIGH,
    CT_FL_MID_LOW,
    CT_FL_FULL,
    CT_FR_HIGH = 7,
    CT_FR_MID,
    CT_FR_LOW,
    CT_FR_MID_HIGH,
    CT_FR_MID_LOW,
    CT_FR_FULL,
    CT_RL_HIGH = 13,
    CT_RL_LOW,
    CT_RL_FULL,
    CT_RR_HIGH = 16,
    CT_RR_LOW,
    CT_RR_FULL,
    CT_C_HIGH = 19,
    CT_C_LOW,
    CT_C_FULL,
    CT_SUB_LEFT = 22,
    CT_SUB_RIGHT = 23,
    CT_SUB = 24,
};

enum DelayUnit { DELAY_UNIT_MS = 0, DELAY_UNIT_CM = 1, DELAY_UNIT_INCH = 2 };

enum ListeningPosition {
    SEAT_FRONT_LEFT = 0,
    SEAT_FRONT_CENTER = 1,
    SEAT_FRONT_RIGHT = 2,
    SEAT_REAR_CENTER = 3,
};

// One left/right pair the pair link can join; channels are output numbers counted from 1,
// 0 for none.
struct LinkPair {
    int linked = 0;
    std::uint8_t channelA = 0;
    std::uint8_t channelB = 0;
    std::uint8_t spare[2] = {0, 0};
};
static_assert(sizeof(LinkPair) == 8);

// ---- the images and data globals ------------------------------------------------------------------
// The images and the texts the replies fill are guarded by g_csComm: the reply parser and
// the frame builders use them on the communication thread, the records and the file
// routines on the user-interface thread.
extern PresetImage g_CurImage GUARDED_BY(g_csComm);                               // the live set (device preset 0)
extern std::array<PresetImage, PRESET_COUNT> g_PresetImage GUARDED_BY(g_csComm);  // presets 1..20
extern std::array<EffectPreset, EFFECT_PRESET_COUNT> g_EffectPreset GUARDED_BY(g_csComm);  // 21..40
extern SystemBlock g_SysBlock GUARDED_BY(g_csComm);
extern const std::span<std::uint8_t, CHANNEL_TYPE_PLACES> g_ChannelType;  // bytes 8..19 of g_SysBlock
extern SeatTable g_SeatTable GUARDED_BY(g_csComm);
extern std::array<std::uint8_t, SYS_AUX_SIZE> g_SysAux GUARDED_BY(g_csComm);  // system item 64
// Input source last reported by the device's status reply. Read by the reply parser on the
// communication thread and written by the view, hence atomic.
extern std::atomic<std::uint8_t> g_InputSource;
extern std::array<char, SERIAL_TEXT_SIZE> g_SerialText GUARDED_BY(g_csComm);
extern std::uint16_t g_wModelSelect;
extern std::array<std::string, CHANNEL_TYPE_NAME_COUNT> g_ChannelTypeName;
extern std::array<int, LINK_GROUP_PLACES> g_nLinkGroup;     // entries 0..7 used
extern std::array<CKTV_OutData*, OUTPUT_COUNT> g_pOutData;  // not owned
extern std::array<LinkPair, LINK_PAIR_COUNT> g_LinkPair;
extern std::array<int, LEVEL_VALUE_COUNT> g_LevelValues;
extern int g_nIdentifyCode;                 // 136 after InitData
extern const std::string g_strModel;        // "KRM910"
extern const std::string g_strModelPrefix;  // "KRM910:"
extern const std::array<OutDefaultBlock, OUTPUT_COUNT> g_OutDefaults;
// 1 while the link is open and the device's settings have been read back; every record
// setter copies it into its pending-send mark. Both threads read and write it.
extern std::atomic<int> g_bOnline;
extern int g_bChineseMsg;  // language of message boxes

// ---- shared constants of the tables -----------------------------------------------------------------
constexpr int FREQ_POINTS = 241;
constexpr int Q_POINTS = 296;
constexpr int MAX_Q_INDEX = Q_POINTS - 1;
extern const std::array<double, FREQ_POINTS> g_FreqTable;     // 19.7 Hz .. 20000 Hz
extern const std::array<double, Q_POINTS> g_QTable;           // 28.852 .. 0.404
extern const std::array<int, OUTPUT_BAND_COUNT> g_IsoFreq31;  // 20 .. 20000 Hz
extern const std::array<int, INPUT_BAND_COUNT> g_MicBandFreq;
extern const std::array<int, INPUT_BAND_COUNT> g_MusicBandFreq;
extern const std::array<int, EFFECT_BAND_COUNT> g_EffectBandFreq;
extern const double g_dDelayStepMs;  // 1/48 ms per delay step
extern const int g_nMaxDeviceId;     // 250
extern const int g_nDeviceId;        // 1, the address in every frame

// ---- start-up reset -----------------------------------------------------------------------------------
// Gives every image its default bytes. Called once at start-up, before the records exist.
void InitData();

// ---- little-endian field access --------------------------------------------------------------------
inline std::uint16_t GetU16(const std::uint8_t* p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}
inline std::int16_t GetS16(const std::uint8_t* p)
{
    return std::int16_t(GetU16(p));
}
inline void SetU16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = std::uint8_t(v & 0xFF);
    p[1] = std::uint8_t(v >> 8);
}
inline void SetS16(std::uint8_t* p, std::int16_t v)
{
    SetU16(p, std::uint16_t(v));
}

// ---- blocks of an image --------------------------------------------------------------------------------
// Each returns the block's bytes, or an empty span when the index names no block.
std::span<std::uint8_t> OutputBlockOf(PresetImage& image, int channel);
std::span<const std::uint8_t> OutputBlockOf(const PresetImage& image, int channel);
std::span<std::uint8_t> MicBlockOf(PresetImage& image);
std::span<const std::uint8_t> MicBlockOf(const PresetImage& image);
std::span<std::uint8_t> MusicBlockOf(PresetImage& image);
std::span<const std::uint8_t> MusicBlockOf(const PresetImage& image);
std::span<std::uint8_t> EffectBlockOf(PresetImage& image);
std::span<const std::uint8_t> EffectBlockOf(const PresetImage& image);
std::span<std::uint8_t> EffectBlockOf(EffectPreset& preset);
std::span<const std::uint8_t> EffectBlockOf(const EffectPreset& preset);
// Stored preset 1..20 (slot numbering), or null outside that range.
PresetImage* StoredPreset(int slot) REQUIRES(g_csComm);
// Effect preset 21..40 (slot numbering), or null outside that range.
EffectPreset* StoredEffectPreset(int slot) REQUIRES(g_csComm);
// Item k (bytes 8k..8k+7) of a block, or an empty span when the block has no item k.
std::span<std::uint8_t> ItemOf(std::span<std::uint8_t> block, int item);
std::span<const std::uint8_t> ItemOf(std::span<const std::uint8_t> block, int item);

// ---- curve conversions -----------------------------------------------------------------------------------
// A response graph spans +20 dB at its top to -20 dB at its bottom, and three decades from
// 20 Hz over its width. A plot too small to hold the scale (height below 1, width below 3)
// maps everything to 0 (to 20 Hz, 0 dB for the inverse conversions).
// The plot sits this far from the graph window's left and top edges, past the scale texts;
// curves and markers are in window coordinates, the conversions below in plot ones.
constexpr int GRAPH_PLOT_LEFT = 35;
constexpr int GRAPH_PLOT_TOP = 10;
int GainToY(double dB, int height);
double GainToYf(double dB, int height);
int FreqToX(double hz, int width);
double FreqToXf(double hz, int width);
double YToGain(int y, int height);  // rounded half away from zero; the caller truncates
int XToFreq(int x, int width);      // 20..20000
int FreqToIndex(double hz);         // nearest point of g_FreqTable, a tie to the upper one
int QIndexFromValue(double q);      // first index with q >= g_QTable[i], else 295
double QValue(int index);           // g_QTable[index], index limited to 0..295

// ---- text fields ------------------------------------------------------------------------------------------
// Text is 8-bit (UTF-8 here); sizes count bytes. A cut never splits a multi-byte character.
void CStringToField(std::uint8_t* field, int size, const std::string& text);
// Refuses text of size bytes or more with a notice and leaves the field unchanged;
// returns 1 when the text was stored.
int CStringToFieldChecked(std::uint8_t* field, const std::string& text, int size);
int CStringToFieldPadded(std::uint8_t* field, int len, const std::string& text, int bSpaces);
std::string FieldToCString(const std::uint8_t* field, int size);      // first size - 1 bytes, trimmed
std::string FieldToCStringFull(const std::uint8_t* field, int size);  // all size bytes, trimmed
std::string TrimSpaces(const std::string& text);
// The byte length of the longest prefix of text within maxBytes that ends on a character
// boundary.
std::size_t FittingLength(const std::string& text, std::size_t maxBytes);

// ---- name checks and texts -----------------------------------------------------------------------------------
// bStored: against stored presets 1..6 other than position index (0..5); otherwise against
// effect presets 21..40 other than index + 21. Compares the first len bytes exactly.
bool IsDuplicatePresetName(int index, const std::uint8_t* name, int bStored, int len);
bool IsBlankText(const std::string& text);
std::string DelayCodeText(int code);
