#pragma once
// The mixer panel's map (template 402): the 12 x 12 grid of a slider, an edit and a spin
// per cell, the close button, and the seven hidden system controls, with their places
// and pictures. The template's small font makes its dialog units 5 x 12 pixels, as the
// EQ panel's: the template is 1014 x 374 units, of which the panel shows its background
// picture's 785 x 231 pixels. Cells of outputs 0..6 and inputs 0..3 show; every other
// cell and every spin exists hidden and takes no focus. Read on the user-interface thread.

#include <array>

#include "res/DialogUnits.h"
#include "res/OutputDlgMap.h"

inline constexpr int IDD_MIXER_DLG = 402;

inline constexpr int IDC_MIXER_SLIDER = 2435;  // + 12 x output + input
inline constexpr int IDC_MIXER_EDIT = 2582;
inline constexpr int IDC_MIXER_SPIN = 2730;
inline constexpr int MIXER_CELLS = 144;
inline constexpr int IDC_MIXER_CLOSE = 2281;

// The hidden system controls: three edit/spin pairs and a drop-down button.
inline constexpr int IDC_MIXER_AUX_EDIT = 2390;  // + 0..2
inline constexpr int IDC_MIXER_AUX_SPIN = 2393;  // + 0..2
inline constexpr int IDC_MIXER_AUX_LIST = 2398;
inline constexpr int MIXER_AUX_LIST_NOTIFY = 158;

// Pictures.
inline constexpr int IDB_MIXER_BACK_CN = 774;
inline constexpr int IDB_MIXER_BACK_EN = 737;
inline constexpr int MIXER_BACK_WIDTH = 785;
inline constexpr int MIXER_BACK_HEIGHT = 231;
inline constexpr int IDB_MIXER_CLOSE = 739;        // normal
inline constexpr int IDB_MIXER_CLOSE_HOVER = 738;  // hover and pressed
inline constexpr int IDB_MIXER_CHANNEL = 745;
inline constexpr int IDB_MIXER_CHANNEL_ACTIVE = 744;
inline constexpr int IDB_MIXER_THUMB = 740;
inline constexpr int IDB_MIXER_THUMB_ACTIVE = 743;
inline constexpr int MIXER_CLOSE_WIDTH = 25;
inline constexpr int MIXER_CLOSE_HEIGHT = 15;

// The template's columns (outputs 0..6) and rows (inputs 0..3), in dialog units.
inline constexpr std::array<int, 7> MIXER_SLIDER_X = {87, 164, 241, 315, 394, 471, 546};
inline constexpr std::array<int, 7> MIXER_EDIT_X = {129, 206, 283, 361, 439, 518, 597};
inline constexpr std::array<int, 4> MIXER_SLIDER_Y = {58, 82, 108, 133};
inline constexpr std::array<int, 4> MIXER_EDIT_Y = {47, 72, 97, 122};
inline constexpr DialogUnitRect MIXER_CLOSE_RECT{604, 2, 20, 10};
inline constexpr int MIXER_SLIDER_UNITS_W = 13, MIXER_SLIDER_UNITS_H = 11;
inline constexpr int MIXER_EDIT_UNITS_W = 19, MIXER_EDIT_UNITS_H = 9;
// Where the template keeps the hidden cells and controls: the top-left corner.
inline constexpr DialogUnitRect MIXER_HIDDEN_RECT{0, 0, 19, 9};
// The drag strip: the top 30 pixels.
inline constexpr int MIXER_DRAG_HEIGHT = 30;

// The pixel rectangles of a shown cell's slider and edit; hidden cells lie at the corner.
inline wxRect MixerSliderRect(int output, int input)
{
    if (output < 0 || output >= 7 || input < 0 || input >= 4)
        return PanelPixelRectOf(MIXER_HIDDEN_RECT);
    return PanelPixelRectOf({MIXER_SLIDER_X[std::size_t(output)], MIXER_SLIDER_Y[std::size_t(input)],
                             MIXER_SLIDER_UNITS_W, MIXER_SLIDER_UNITS_H});
}

inline wxRect MixerEditRect(int output, int input)
{
    if (output < 0 || output >= 7 || input < 0 || input >= 4)
        return PanelPixelRectOf(MIXER_HIDDEN_RECT);
    return PanelPixelRectOf(
        {MIXER_EDIT_X[std::size_t(output)], MIXER_EDIT_Y[std::size_t(input)], MIXER_EDIT_UNITS_W, MIXER_EDIT_UNITS_H});
}

// The hidden system controls: kind, range and shown offset of each edit/spin pair.
struct MixerAuxControl {
    int kind;
    int max;
    double offset;
};
inline constexpr std::array<MixerAuxControl, 3> MIXER_AUX_CONTROLS = {{{32, 48, 0.0}, {33, 18, 5.0}, {34, 5, 0.0}}};
