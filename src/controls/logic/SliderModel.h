#pragma once
// What the bitmap slider decides without a window: its raw position and the value callers
// see (mirrored unless told otherwise), the thumb's pixel on the channel, the click step and
// the drag, keys, the wheel and the frequency mode. The window feeds it mouse coordinates,
// keys and timer ticks and posts what the answers say. User-interface thread only.

#include <cstdint>

enum class SliderKey { PageUp, PageDown, Home, End, Left, Up, Right, Down };

// Top-left corner of the thumb in the slider's client coordinates.
struct SliderPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const SliderPoint&, const SliderPoint&) = default;
};

class SliderModel {
public:
    // One wheel notch; touchpads send fractions of it.
    static constexpr int WHEEL_NOTCH = 120;
    // Frequency mode 2 reads the table this many points above the maximum.
    static constexpr int HIGH_BAND_INDEX_OFFSET = 192;

    // --- range and value ---
    // The position is left as it is, as callers set the range before the position.
    void SetRange(int minimum, int maximum);
    void SetRangeMin(int minimum) { m_nMin = minimum; }
    void SetRangeMax(int maximum) { m_nMax = maximum; }
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }

    // The value callers see: the raw position, or maximum - position when mirrored, so that
    // the top of a vertical slider is its maximum.
    void SetPos(int value);
    int GetPos() const;
    int GetThumbPos() const { return m_nPos; }
    void SetThumbPos(int position);
    int GetMirroredPos() const { return m_nMax - m_nPos; }
    void SetMirroredPos(int value) { m_nPos = m_nMax - value; }

    void SetNoInvert(bool noInvert) { m_bNoInvert = noInvert; }
    void SetReverseKeys(bool reverse) { m_bReverseKeys = reverse; }
    void SetVertical(bool vertical) { m_bVertical = vertical; }
    bool IsVertical() const { return m_bVertical; }
    int SetPageSize(int page);

    // --- geometry ---
    void SetMargins(int left, int top, int right, int bottom);
    void SetChannelSize(int width, int height);
    void SetThumbSize(int width, int height);
    int ChannelWidth() const { return m_nChannelWidth; }
    int ChannelHeight() const { return m_nChannelHeight; }
    int ThumbWidth() const { return m_nThumbWidth; }
    int ThumbHeight() const { return m_nThumbHeight; }

    // Thumb centre along the slider's axis for a position, and back.
    int PosToPixel(int position) const;
    int PixelToPos(int pixel) const;
    int ThumbCentre() const { return PosToPixel(m_nPos); }
    SliderPoint ThumbOrigin() const;

    // --- mouse, keys, wheel ---
    // Each takes client coordinates. ButtonDown answers whether the window should capture
    // the mouse and start the moving timer (a disabled slider ignores the press).
    bool ButtonDown(int x, int y);
    void MouseMove(int x, int y);
    // Answers whether the release is reported (every release of an enabled slider is).
    bool ButtonUp();
    // A tick of the moving timer: answers whether the position moved since the last one.
    bool TimerTick();
    bool IsDragging() const { return m_bDragging; }
    // Answers whether the key was handled; a handled key is reported even at a limit.
    bool Key(SliderKey key);
    // Answers whether the wheel message is reported (always, unless disabled).
    bool Wheel(int delta);

    // Answers whether a drag was ended, so the window releases the mouse.
    bool SetEnabled(bool enabled);
    bool IsEnabled() const { return m_bEnabled; }

    // --- frequency mode: 0 none, 1 low band, 2 high band ---
    void SetFrequencyMode(int mode) { m_nFrequencyMode = mode; }
    void SetFrequency(int hz);
    int GetFrequency() const;

private:
    int AxisOf(int x, int y) const { return m_bVertical ? y : x; }
    int StartMargin() const { return m_bVertical ? m_nMarginTop : m_nMarginLeft; }
    int EndMargin() const { return m_bVertical ? m_nMarginBottom : m_nMarginRight; }
    int ThumbSize() const { return m_bVertical ? m_nThumbHeight : m_nThumbWidth; }
    int ChannelSize() const { return m_bVertical ? m_nChannelHeight : m_nChannelWidth; }
    int Travel() const { return ChannelSize() - StartMargin() - EndMargin() - ThumbSize(); }
    int Clamped(int position) const;
    int LimitedTarget(int coordinate) const;
    bool OnThumb(int coordinate) const;
    void ClickStep(int coordinate);
    void StepBy(int steps) { m_nPos = Clamped(m_nPos + steps); }

    int m_nMin = 0;
    int m_nMax = 100;
    int m_nPos = 0;
    int m_nPage = 20;
    bool m_bNoInvert = false;
    bool m_bReverseKeys = false;
    bool m_bVertical = true;
    bool m_bEnabled = true;
    int m_nMarginLeft = 0;
    int m_nMarginTop = 0;
    int m_nMarginRight = 0;
    int m_nMarginBottom = 0;
    int m_nChannelWidth = 0;
    int m_nChannelHeight = 0;
    int m_nThumbWidth = 0;
    int m_nThumbHeight = 0;
    int m_nDragOffset = 0;
    bool m_bDragging = false;
    bool m_bMoved = false;
    int m_nWheelGathered = 0;
    int m_nFrequencyMode = 0;
};
