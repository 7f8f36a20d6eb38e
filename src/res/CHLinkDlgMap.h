#pragma once
// The pair-link dialog (template 370, 285 x 102 dialog units): two picture buttons that
// choose the side to copy from, picture buttons for OK and Cancel, and the template's own
// buttons, radios and question, which exist but stay hidden. The background carries the
// visible texts: the question and the captions of the two choices. Pictures of the
// buttons are drawn at their rectangles' sizes.

#include <array>

#include "res/DialogControlMap.h"

inline constexpr int IDD_CH_LINK_DLG = 370;
inline constexpr DialogUnitRect CH_LINK_DLG_SIZE{0, 0, 285, 102};

inline constexpr int IDC_LINK_LEFT_TO_RIGHT = 2420;
inline constexpr int IDC_LINK_RIGHT_TO_LEFT = 2421;
inline constexpr int IDC_LINK_OK = 2418;
inline constexpr int IDC_LINK_CANCEL = 2419;
inline constexpr int IDC_LINK_TEMPLATE_OK = 1;
inline constexpr int IDC_LINK_TEMPLATE_CANCEL = 2;
inline constexpr int IDC_LINK_RADIO_LEFT = 2259;
inline constexpr int IDC_LINK_RADIO_RIGHT = 2258;
inline constexpr int IDC_LINK_QUESTION = 2279;

inline constexpr int IDB_CH_LINK_BACK_CN = 557;
inline constexpr int IDB_CH_LINK_BACK_EN = 558;
// The two choices share their pictures: normal, hover, pressed (also the chosen one's).
inline constexpr int IDB_LINK_CHOICE[3] = {560, 559, 561};
inline constexpr int IDB_LINK_OK_CN[3] = {566, 565, 567};
inline constexpr int IDB_LINK_CANCEL_CN[3] = {563, 562, 564};
inline constexpr int IDB_LINK_OK_EN[3] = {572, 571, 573};
inline constexpr int IDB_LINK_CANCEL_EN[3] = {569, 568, 570};

inline constexpr std::array<DialogControl, 9> CH_LINK_DLG_CONTROLS = {{
    {IDC_LINK_LEFT_TO_RIGHT, {22, 24, 112, 40}, true},
    {IDC_LINK_RIGHT_TO_LEFT, {151, 24, 112, 40}, true},
    {IDC_LINK_OK, {78, 82, 56, 14}, true},
    {IDC_LINK_CANCEL, {151, 82, 56, 14}, true},
    {IDC_LINK_TEMPLATE_OK, {228, 6, 50, 14}, false},
    {IDC_LINK_TEMPLATE_CANCEL, {228, 22, 50, 14}, false},
    {IDC_LINK_RADIO_LEFT, {22, 66, 60, 10}, false},
    {IDC_LINK_RADIO_RIGHT, {151, 66, 60, 10}, false},
    {IDC_LINK_QUESTION, {22, 6, 180, 10}, false, "Which channel data should be applied? "},
}};

inline const DialogControl& CHLinkDlgControlOf(int id)
{
    return DialogControlOf(CH_LINK_DLG_CONTROLS, id);
}

// The texts of the background: the question over the choices, the caption under each.
inline constexpr const char* CH_LINK_QUESTION_EN = "Which channel data should be applied?";
inline constexpr const char* CH_LINK_QUESTION_CN = "选择哪个通道为基准?";
inline constexpr const char* CH_LINK_LEFT_EN = "Copy left to right";
inline constexpr const char* CH_LINK_LEFT_CN = "左声道复制到右声道";
inline constexpr const char* CH_LINK_RIGHT_EN = "Copy right to left";
inline constexpr const char* CH_LINK_RIGHT_CN = "右声道复制到左声道";
