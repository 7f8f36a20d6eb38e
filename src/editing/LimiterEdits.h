#pragma once
// What the system limiter dialog does to the records: the threshold, attack or release of
// one of the first six outputs through the record's limiter setter, which copies the whole
// limiter to the outputs of the same link group (outputs 6 and 7 included) and marks them
// for sending when online; and which of the six channels share the changed one's link
// group, so that the dialog shows the changed value there. Standard C++ only;
// user-interface thread.

#include <vector>

class CKTV_Data;

class CLimiterEdits {
public:
    static constexpr int CHANNELS = 6;

    explicit CLimiterEdits(CKTV_Data& data) : m_Data(data) {}

    // ch 0..5; another channel, or a value outside the parameter's codes, changes nothing.
    void SetThreshold(int ch, int code);  // 0..360
    void SetAttack(int ch, int code);     // 0..106
    void SetRelease(int ch, int index);   // 0..5
    int GetThreshold(int ch) const;
    int GetAttack(int ch) const;
    int GetRelease(int ch) const;

    // The other channels of the six in ch's link group.
    static std::vector<int> LinkedChannels(int ch);

private:
    CKTV_Data& m_Data;
};
