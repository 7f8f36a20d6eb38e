#pragma once
// What a numeric edit holds and decides without a window: one integer step within a
// range, shown by its value kind; the typed flag; the commit when the edit is left and
// the quiet reading when the owner asks for the value. The window passes its text in
// and carries out what comes back (set the text, notify the parent). Standard library
// only; user-interface thread.

#include <optional>
#include <string>

#include "controls/logic/ValueKinds.h"

// What leaving the edit asks of the window.
struct LeaveAction {
    std::optional<std::string> text;  // set the edit's text to this
    bool notify = false;              // tell the parent the value was committed
};

class NumEditState {
public:
    // The text for the current step; nullopt where the kind leaves the text alone.
    std::optional<std::string> Text();

    // Stores step when min <= step <= max and returns true; otherwise changes nothing.
    bool SetValue(int step);
    // Stores both bounds and puts the value at min (the text is not reformatted).
    void SetRange(int min, int max);
    void SetKind(int kind, const std::string& unit);
    void SetScale(double scale) { m_params.scale = scale; }
    void SetOffset(double offset) { m_params.offset = offset; }
    void SetTemperature(int code) { m_params.temperature = code; }
    void SetChinese(bool chinese) { m_params.chinese = chinese; }

    // The user typed: the text holds something not read yet.
    void MarkTyped() { m_bTyped = true; }
    bool IsTyped() const { return m_bTyped; }
    void SetTyped(bool typed) { m_bTyped = typed; }

    // The value, after a quiet reading of text when typing is pending (which clears the
    // typed flag); text is the edit's current text.
    int GetValue(const std::string& text);
    // The value held now, without reading anything.
    int Value() const { return m_value; }

    // The commit when the edit is left. Typed text that gives no number (empty, or
    // garbage that is no word of the kind) restores the previous value's text and
    // notifies nothing. The typed flag stays as it was: only GetValue clears it.
    LeaveAction Leave(const std::string& text);

    int Kind() const { return m_kind; }
    int Min() const { return m_params.min; }
    int Max() const { return m_params.max; }
    const ValueKindParams& Params() const { return m_params; }

private:
    int m_value = 0;
    int m_kind = 0;
    bool m_bTyped = false;
    ValueKindParams m_params;
};
