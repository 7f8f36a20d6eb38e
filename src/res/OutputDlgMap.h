#pragma once
// The EQ panel's control map (template 136): every control of the panel once, with its
// class, its place in the panel's dialog units and whether the panel shows it, and the
// panel's pictures. The panel
// has a small font of its own, so its dialog units are 5 x 12 pixels, not the form's
// 6 x 14: the template is 1006 x 336 units, of which the tab host shows the top left
// 1050 x 238 pixels. Only the 31 band columns lie in that area; the channel group
// (crossover, limiter, gain), the all-bypass check box and the three panel buttons lie
// beyond it and exist hidden, like the spins that hold the boxes' ranges, so none of
// them ever takes the keyboard focus. Built once on first use; read from the
// user-interface thread.

#include <array>
#include <vector>

#include "res/DialogUnits.h"

inline constexpr int IDD_OUTPUT_DLG = 136;
inline constexpr DialogUnitRect OUTPUT_DLG_SIZE{0, 0, 1006, 336};
// The part of the panel the tab host shows, in pixels.
inline constexpr int OUTPUT_DLG_SHOWN_WIDTH = 1050;
inline constexpr int OUTPUT_DLG_SHOWN_HEIGHT = 238;

inline constexpr int EQ_BAND_COUNT = 31;

// Rows of like controls, one per band n = 0..30: base + n.
inline constexpr int IDC_BAND_FREQ = 5200;  // frequency box
inline constexpr int IDC_BAND_FREQ_SPIN = 5240;
inline constexpr int IDC_BAND_Q = 4500;  // Q box
inline constexpr int IDC_BAND_Q_SPIN = 4540;
inline constexpr int IDC_BAND_GAIN = 5000;  // gain box
inline constexpr int IDC_BAND_GAIN_SPIN = 5040;
inline constexpr int IDC_BAND_SLIDER = 5100;  // gain slider
inline constexpr int IDC_BAND_LABEL = 5280;   // band number
inline constexpr int IDC_BAND_BYPASS = 5320;  // bypass button

// The channel group and the panel buttons, outside the shown area.
inline constexpr int IDC_HPF_FAMILY = 1001;
inline constexpr int IDC_LPF_FAMILY = 1013;
inline constexpr int IDC_HPF_SLOPE = 1014;
inline constexpr int IDC_LPF_SLOPE = 1015;
inline constexpr int IDC_HPF_FREQ = 1004;
inline constexpr int IDC_HPF_FREQ_SPIN = 1351;
inline constexpr int IDC_LPF_FREQ = 1005;
inline constexpr int IDC_LPF_FREQ_SPIN = 1352;
inline constexpr int IDC_LIMIT_THRESHOLD = 1010;
inline constexpr int IDC_LIMIT_THRESHOLD_SPIN = 1308;
inline constexpr int IDC_LIMIT_ATTACK = 1609;
inline constexpr int IDC_LIMIT_ATTACK_SPIN = 1613;
inline constexpr int IDC_LIMIT_RELEASE = 1614;
inline constexpr int IDC_CHANNEL_GAIN = 1625;
inline constexpr int IDC_CHANNEL_GAIN_SPIN = 1626;
inline constexpr int IDC_ALL_BYPASS_CHECK = 1870;
inline constexpr int IDC_ALL_BYPASS_BUTTON = 1976;
inline constexpr int IDC_EQ_MODE = 5686;
inline constexpr int IDC_EQ_RESET = 5687;

// The panel's pictures: its background per language, the band gain slider's channel and
// thumb (normal, active), the bypass button (state on = bypassed) and the panel buttons'
// sets per language (on normal, hover, pressed, then off).
inline constexpr int PIC_BACK_CN = 287, PIC_BACK_EN = 286;
inline constexpr int PIC_SLIDER = 420, PIC_SLIDER_ACTIVE = 217;
inline constexpr int PIC_THUMB = 218, PIC_THUMB_ACTIVE = 219;
inline constexpr int PIC_BYPASSED = 8832, PIC_BYPASSED_HOT = 8833;
inline constexpr int PIC_ACTIVE = 8830, PIC_ACTIVE_HOT = 8831;

struct PanelButtonPictures {
    int id;
    std::array<int, 6> chinese;
    std::array<int, 6> english;
};
inline constexpr std::array<PanelButtonPictures, 3> OUTPUT_DLG_BUTTON_PICTURES = {{
    {IDC_EQ_RESET, {3302, 3303, 3303, 3302, 3303, 3303}, {3300, 3301, 3301, 3300, 3301, 3301}},
    {IDC_EQ_MODE, {3318, 3319, 3319, 3316, 3317, 3317}, {3312, 3313, 3313, 3310, 3311, 3311}},
    {IDC_ALL_BYPASS_BUTTON, {8812, 8813, 8813, 8810, 8811, 8811}, {8822, 8823, 8823, 8820, 8821, 8821}},
}};

// The control classes of the panel.
enum class PanelControlClass {
    CFontStatic,
    CNumEdit,
    CNumSpin,
    CBitmapSlider,
    CXPButton,
    CComboBox,  // a drop-down list
    CheckBox,
};

struct PanelControl {
    int id;
    PanelControlClass cls;
    DialogUnitRect rect;
    bool shown;  // lies in the shown area and is visible in the template
};

// Every control of the panel, in the panel's tab order: the frequency, Q and gain boxes
// band by band, then the channel group, the all-bypass button, the bypass buttons and
// the mode and reset buttons; labels, sliders and spins after them.
const std::vector<PanelControl>& OutputDlgControls();

// The row of the control with this id, or null when the panel has no such control.
const PanelControl* FindOutputDlgControl(int id);

// The panel's dialog units to pixels, to the nearest pixel: base units of 5 x 12.
constexpr int PanelUnitsToPixelsX(int x)
{
    return (x * 5 + 2) / 4;
}

constexpr int PanelUnitsToPixelsY(int y)
{
    return (y * 12 + 4) / 8;
}

// A control's pixel rectangle in the panel, its size taken between its two mapped corners.
inline wxRect PanelPixelRectOf(const DialogUnitRect& place)
{
    const int left = PanelUnitsToPixelsX(place.x);
    const int top = PanelUnitsToPixelsY(place.y);
    return {left, top, PanelUnitsToPixelsX(place.x + place.width) - left,
            PanelUnitsToPixelsY(place.y + place.height) - top};
}

// The template's x of band n's column (its three boxes), in dialog units.
int BandColumnX(int band);
