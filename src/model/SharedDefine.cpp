/*
 * Holds the program-wide state and the small text helpers built on it. Messages pass through one
 * stored notice function, and texts are picked by one of two language flags, one for the display
 * and one for message boxes. ResetModelState brings most of this state to its start-up values,
 * which differ from the initialisers below in places: g_bChinese starts at 1 and g_nCurPage at 0,
 * but a reset leaves 0 and 3.
 */
#include "model/SharedDefine.h"

#include <algorithm>
#include <cstdio>

#include "model/DataDefine.h"

CCommMutex g_csComm;

int g_bChinese = 1;
int g_nWorkMode = 1;
int g_nCurPage = 0;
int g_nCurChannel = 0;
int g_nDelayUnit = DELAY_UNIT_MS;
std::uint32_t g_lcidSystem = 0;
std::array<int, CURVE_VISIBLE_PLACES> g_bCurveVisible{};

std::atomic<int> g_bMasterDirty{0};
std::atomic<int> g_bExtraLevelDirty{0};

std::int64_t g_liPerfFreq = 0;

// Indexed by the CURVE_ constants, so the order is fixed: output 2 is entry CURVE_OUTPUT0 + 2 = 5.
const std::array<std::uint32_t, CURVE_COUNT> g_CurveArgb = {
    MakeArgb(220, 255, 0, 0),     // effect
    MakeArgb(255, 255, 128, 51),  // microphone
    MakeArgb(255, 54, 121, 237),  // music
    MakeArgb(255, 255, 14, 198),  // outputs 0..7
    MakeArgb(255, 255, 0, 0),    MakeArgb(255, 255, 127, 39),  MakeArgb(255, 255, 180, 0),  MakeArgb(255, 0, 255, 0),
    MakeArgb(255, 0, 0, 255),    MakeArgb(255, 255, 128, 192), MakeArgb(255, 45, 244, 235),
};

const std::string g_strTitle = "KRM-910";
std::string g_strSaveAllPath;
std::string g_strSaveAllTitle;

namespace {

// Set once at start-up, before the second thread runs; read wherever the model speaks.
NoticeFunction& Notice()
{
    // A local static is built on first use, so it is ready even for a call made during static
    // initialisation.
    static NoticeFunction fn;
    return fn;
}

}  // namespace

void SetNoticeFunction(NoticeFunction fn)
{
    Notice() = std::move(fn);
}

void ShowNotice(const std::string& text)
{
    // Comes before the test for a function, so a debug build stops on a held lock even when the
    // notice would be dropped.
    AssertNoCommLockHeld();
    if (Notice())
        Notice()(text);
}

const char* MsgText(const char* chinese, const char* english)
{
    return LanguageText(g_bChineseMsg, chinese, english);
}

const char* LangText(const char* chinese, const char* english)
{
    return LanguageText(g_bChinese, chinese, english);
}

void ResetModelState()
{
    g_bChinese = 0;
    g_bChineseMsg = 0;
    g_nCurPage = 3;
    g_nCurChannel = 0;
    g_nDelayUnit = DELAY_UNIT_MS;
    g_bCurveVisible.fill(0);
    g_bOnline = 0;
    g_bMasterDirty = 0;
    g_bExtraLevelDirty = 0;
    g_strSaveAllPath.clear();
    g_strSaveAllTitle.clear();
    InitData();
    // A notice function set before the reset is lost; it has to be set again afterwards.
    SetNoticeFunction(nullptr);
}

std::string ElapsedTimeText(std::int64_t ticks)
{
    // Until the counter frequency is known, the text shows zero seconds instead of dividing by
    // zero.
    const double seconds = g_liPerfFreq != 0 ? double(ticks) / double(g_liPerfFreq) : 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "延时(秒)=%f ", seconds);
    return buffer;
}

std::string NumberText(int value, int radix)
{
    if (radix < 2 || radix > 36)
        return {};
    static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // As the C runtime's integer-to-text conversion: a sign only in radix 10, the
    // two's-complement bits in the others.
    const bool negative = radix == 10 && value < 0;
    // Negating in unsigned arithmetic also covers the smallest int, whose positive value does not
    // fit an int.
    std::uint32_t rest = negative ? 0u - std::uint32_t(value) : std::uint32_t(value);
    std::string digits;
    // Runs at least once, so 0 gives "0" and not an empty text.
    do {
        digits.push_back(kDigits[rest % std::uint32_t(radix)]);
        rest /= std::uint32_t(radix);
    } while (rest != 0);
    // Digits are still lowest first, so zeros appended here end up in front: 255 goes from "FF" to
    // "FF00" to "00FF".
    if (radix == 16 && digits.size() < 4)
        digits.append(4 - digits.size(), '0');
    if (negative)
        digits.push_back('-');
    std::reverse(digits.begin(), digits.end());
    return digits;
}
