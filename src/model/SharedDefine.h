// Program-wide objects shared by every layer: the lock between the user-interface
// thread and the communication thread, the language and link flags, the curve colours,
// a few program-wide texts and the notice function through which the model speaks to
// the user. Fonts and the dialog brush belong to the application.
#pragma once

#include <array>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/CommMutex.h"

// ---- the locks ---------------------------------------------------------------------
// Two locks, each of its own type (CommMutex.h, ModelLock.h), checked by clang's
// thread-safety analysis:
// - g_csComm: held by the communication thread for each whole transaction and by the
//   user-interface thread around queueing, batches and group changes; the holder may take
//   it again. It guards the send queue and the device images (DataDefine.h).
// - g_csModel, the model mutex: held briefly by every record setter, by the poll's
//   read-step-pack and by the image packing and unpacking. It guards the records' pending
//   marks (ModelLock.h).
// Lock order: g_csComm first, then the model mutex. Never call StopCommThread with
// g_csComm held (the stop waits for a worker that waits for the lock), and never start a
// modal loop (message box, file dialog, modal dialog) with either held.
extern CCommMutex g_csComm;

// Debug builds stop here when the calling thread holds g_csComm; every place that starts a
// modal loop calls it first. Release builds check nothing.
inline void AssertNoCommLockHeld()
{
    assert(!g_csComm.IsHeldByThisThread());
}

// ---- notices -----------------------------------------------------------------------
// The model never shows a window: it hands its messages to this function, which the
// application sets once at start-up (a modal message box with OK). Unset, notices are
// dropped.
using NoticeFunction = std::function<void(const std::string& text)>;
void SetNoticeFunction(NoticeFunction fn);
void ShowNotice(const std::string& text) EXCLUDES(g_csComm);  // a modal loop

// ---- language ----------------------------------------------------------------------
extern int g_bChinese;  // nonzero Chinese; 1 at program start, 0 after start-up
// g_bChineseMsg (message-box language) is one of the image-layer globals in DataDefine.h.

// The one choice of a text by a language flag: the Chinese text of the pair while the flag
// is set. A thread other than the user-interface thread passes the flag it took when its
// work started.
constexpr const char* LanguageText(int bChinese, const char* chinese, const char* english)
{
    return bChinese ? chinese : english;
}
// By the display language g_bChinese: value texts, captions, status lines.
const char* LangText(const char* chinese, const char* english);
// By the message-box language g_bChineseMsg.
const char* MsgText(const char* chinese, const char* english);

// ---- view state (user-interface thread only) ----------------------------------------
extern int g_nWorkMode;             // 1
extern int g_nCurPage;              // 0 at program start, 3 after start-up
extern int g_nCurChannel;           // the current output channel
extern int g_nDelayUnit;            // a DelayUnit: the unit of every delay display
extern std::uint32_t g_lcidSystem;  // the system's default locale, 0 until start-up
// Per output (room for twelve): nonzero, the graph also draws that output's curve; all 0
// at start.
constexpr int CURVE_VISIBLE_PLACES = 12;
extern std::array<int, CURVE_VISIBLE_PLACES> g_bCurveVisible;

// ---- flags shared by the user-interface thread and the communication thread -------
// (the link's own flags are in link/LinkGlobals.h)
extern std::atomic<int> g_bMasterDirty;      // master block waits for the poll
extern std::atomic<int> g_bExtraLevelDirty;  // extra levels wait for the poll

// Counter frequency for the link's time-outs and the elapsed-time text (ticks per second).
extern std::int64_t g_liPerfFreq;

// ---- curve colours (ARGB, alpha in the top byte) -----------------------------------
constexpr int CURVE_EFFECT = 0;
constexpr int CURVE_MIC = 1;
constexpr int CURVE_MUSIC = 2;
constexpr int CURVE_OUTPUT0 = 3;  // outputs 0..7 follow
constexpr int CURVE_COUNT = 11;
extern const std::array<std::uint32_t, CURVE_COUNT> g_CurveArgb;

constexpr std::uint32_t MakeArgb(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
}

// ---- program-wide texts --------------------------------------------------------------
// The application title: the caption of every message box, the name of the settings
// profile and the caption the main frame is created with.
inline constexpr const char* APP_TITLE = "KRM910";
extern const std::string g_strTitle;  // "KRM-910"
extern std::string g_strSaveAllPath;  // all-presets file of a save that waits for a read-back
extern std::string g_strSaveAllTitle;

// ---- program state -------------------------------------------------------------------
// The model's program-wide values back to what the program has right after start-up:
// English, page 3, output 0, the millisecond delay unit, no other output's curve shown, offline, nothing waiting for
// the poll, no save-all waiting, fresh images (InitData) and no notice function. The link's ResetProgramState runs it
// for start-up and the tests that use the link; the model's own tests run it directly.
void ResetModelState();

// ---- small helpers -------------------------------------------------------------------
// One printf-style value text.
template <class T>
std::string FormatText(const char* format, T value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
// "延时(秒)=%f " of ticks counted at g_liPerfFreq.
std::string ElapsedTimeText(std::int64_t ticks);
// The value in radix 2..36, upper case; in radix 16 padded with zeros to four digits
// when shorter.
std::string NumberText(int value, int radix);
