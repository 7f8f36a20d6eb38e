#pragma once
// The system limiter dialog's map (template 108): the source label and list, and for the
// first six outputs a frame with the threshold, attack and release of its limiter. The
// template keeps the limiter controls hidden at places that overlap, so the dialog lays
// them out itself: the frames in two rows of three under the source list, each with its
// three labelled rows. Places in dialog units of the form's 6 x 14 pixels. Read on the
// user-interface thread.

#include <array>

#include "res/DialogUnits.h"

inline constexpr int IDD_CURSYS_DLG = 108;

inline constexpr int IDC_SYS_SOURCE_LABEL = 2061;
inline constexpr int IDC_SYS_SOURCE = 2063;
inline constexpr int IDC_SYS_FRAME = 2297;           // + channel 0..5
inline constexpr int IDC_SYS_LABEL = 5600;           // 5600..5605: threshold, attack, release, twice
inline constexpr int IDC_SYS_THRESHOLD = 5620;       // + channel
inline constexpr int IDC_SYS_ATTACK = 5630;          // + channel
inline constexpr int IDC_SYS_RELEASE = 5640;         // + channel
inline constexpr int IDC_SYS_THRESHOLD_SPIN = 5650;  // + channel
inline constexpr int IDC_SYS_ATTACK_SPIN = 5660;     // + channel
inline constexpr int SYS_DLG_CHANNELS = 6;
inline constexpr int SYS_DLG_LABELS = 6;

inline constexpr DialogUnitRect SYS_SOURCE_LABEL_RECT{8, 8, 30, 10};
inline constexpr DialogUnitRect SYS_SOURCE_RECT{40, 6, 70, 60};

// A frame per channel, three to a row; inside it the rows of threshold, attack and
// release. The labels 5600..5602 stand before the first row of frames, 5603..5605
// before the second, one per value row.
inline constexpr int SYS_LABEL_X = 6;
inline constexpr int SYS_LABEL_W = 40;
inline constexpr int SYS_FRAME_X = 50;
inline constexpr int SYS_FRAME_Y = 24;
inline constexpr int SYS_FRAME_W = 62;
inline constexpr int SYS_FRAME_H = 62;
inline constexpr int SYS_FRAME_GAP = 6;
inline constexpr int SYS_FRAMES_PER_ROW = 3;
inline constexpr int SYS_ROW_Y = 12;  // first value row inside a frame
inline constexpr int SYS_ROW_STEP = 16;
inline constexpr int SYS_VALUE_X = 6;  // value control inside a frame
inline constexpr int SYS_VALUE_W = 42;
inline constexpr int SYS_ROW_H = 12;
inline constexpr int SYS_SPIN_W = 8;
inline constexpr int SYS_PARAMETERS = 3;  // threshold, attack, release
inline constexpr DialogUnitRect SYS_DLG_SIZE{
    0, 0, SYS_FRAME_X + SYS_FRAMES_PER_ROW* SYS_FRAME_W + (SYS_FRAMES_PER_ROW - 1) * SYS_FRAME_GAP + 6,
    SYS_FRAME_Y + 2 * SYS_FRAME_H + SYS_FRAME_GAP + 8};

inline DialogUnitRect SysFrameRect(int ch)
{
    const int column = ch % SYS_FRAMES_PER_ROW, row = ch / SYS_FRAMES_PER_ROW;
    return {SYS_FRAME_X + column * (SYS_FRAME_W + SYS_FRAME_GAP), SYS_FRAME_Y + row * (SYS_FRAME_H + SYS_FRAME_GAP),
            SYS_FRAME_W, SYS_FRAME_H};
}

// Parameter 0 threshold, 1 attack, 2 release of channel ch.
inline DialogUnitRect SysValueRect(int ch, int parameter)
{
    const DialogUnitRect frame = SysFrameRect(ch);
    return {frame.x + SYS_VALUE_X, frame.y + SYS_ROW_Y + parameter * SYS_ROW_STEP, SYS_VALUE_W, SYS_ROW_H};
}

inline DialogUnitRect SysSpinRect(int ch, int parameter)
{
    const DialogUnitRect value = SysValueRect(ch, parameter);
    return {value.x + value.width, value.y, SYS_SPIN_W, value.height};
}

// Label 5600 + k: parameter k % 3 of the frames' row k / 3.
inline DialogUnitRect SysLabelRect(int k)
{
    const DialogUnitRect value = SysValueRect(SYS_FRAMES_PER_ROW * (k / SYS_PARAMETERS), k % SYS_PARAMETERS);
    return {SYS_LABEL_X, value.y + 2, SYS_LABEL_W, SYS_ROW_H - 2};
}
