#pragma once
// The 35 value kinds of the numeric edit: how a step (a device value code) is shown in
// user units, how the text the user typed is turned back into a step when the edit is
// left (the commit), and how the text is read quietly when the owner asks for the value
// while typing is pending. Standard library only; the language of the "OFF" words is
// passed in.
//
// A text that begins with no number and is not a word its kind reads ("OFF", "关闭")
// gives no step at all: the commit restores the previous value and the quiet reading
// stores nothing.

#include <optional>
#include <string>

enum NUMEDIT_KIND {
    NK_DELAY_MS = 0,
    NK_DELAY_CM = 1,
    NK_DELAY_INCH = 2,
    NK_CENTRED = 3,
    NK_FREQ = 4,
    NK_TIME_MS = 5,
    NK_NONE = 6,
    NK_BANDWIDTH = 7,
    NK_FREQ_HZ = 8,
    NK_FREQ_HZ_TOP = 9,
    NK_SCALED = 10,
    NK_Q = 11,
    NK_TEMPERATURE = 12,
    NK_SCALED_INT = 13,
    NK_HUNDREDTHS = 14,
    NK_INT = 15,
    NK_LONG_DELAY_MS = 16,
    NK_LONG_DELAY_CM = 17,
    NK_LONG_DELAY_FT = 18,
    NK_DELAY_MS_60 = 19,
    NK_SCALED_INT_B = 20,
    NK_TENTHS = 21,
    NK_DOUBLED = 22,
    NK_LEVEL_DBU_OFF = 23,
    NK_LEVEL_DBU = 24,
    NK_LEVEL_DB = 25,
    NK_LEVEL_DB_CLAMPED = 26,
    NK_SCALED_INT_DB = 27,
    NK_FREQ_LOW = 28,
    NK_FREQ_HIGH = 29,
    NK_LEVEL_DB_TOP_OFF = 30,
    NK_BALANCE = 31,
    NK_PLAIN = 32,
    NK_OFFSET_INT = 33,
    NK_BLANK = 34,
    NUMEDIT_KIND_COUNT = 35,
};

// What a kind computes with besides the step and the text.
struct ValueKindParams {
    int min = 0;
    int max = 0;
    double scale = 0.0;    // user units per step
    double offset = 0.0;   // user-unit offset
    int temperature = 75;  // degrees Celsius + 50, for the sound-speed conversions
    std::string unit;      // appended by some kinds; the owners pass none
    bool chinese = false;  // language of the "OFF" words and unit words
};

// The text shown for a step; nullopt where the kind leaves the text as it is (kind 6, a
// kind outside 0..34). Kind 26 first forces the step into min..max, and so may change it.
std::optional<std::string> FormatValue(int kind, int& step, const ValueKindParams& params);

enum class CommitOutcome {
    Nothing,  // the kind does not read this text at all (kind 6, "OFF" on a frequency edit)
    Stored,   // step holds the new value (limited into the kind's accepted range)
    Restore,  // the text holds no number: the previous value stays and is shown again
};

struct CommitResult {
    CommitOutcome outcome = CommitOutcome::Nothing;
    int step = 0;
};

// The reading of the text when the edit is left; current is the step held now.
CommitResult CommitText(int kind, const std::string& text, int current, const ValueKindParams& params);

// The quiet reading: the step when the text's number lies inside the kind's accepted
// range, otherwise nullopt (store nothing); never limits (kind 32 excepted).
std::optional<int> ReadText(int kind, const std::string& text, const ValueKindParams& params);

// Whether a kind reads its text on every commit, typed or not (the frequency kinds).
bool CommitsUntypedText(int kind);
// Whether a kind walks the 1/24-octave frequency grid when stepped by a spin.
bool IsFrequencyKind(int kind);
