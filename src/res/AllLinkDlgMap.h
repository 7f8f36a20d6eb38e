#pragma once
// The link-all dialog (template 369, 187 x 139 dialog units): the question, six radios
// for the base output and OK / Cancel, all shown, with their English and Chinese texts.

#include <array>

#include "res/DialogControlMap.h"

inline constexpr int IDD_ALL_LINK_DLG = 369;
inline constexpr DialogUnitRect ALL_LINK_DLG_SIZE{0, 0, 187, 139};

inline constexpr int IDC_ALL_LINK_QUESTION = 2277;
inline constexpr int IDC_ALL_LINK_FIRST_RADIO = 2251;  // then one a base output 0..5
inline constexpr int ALL_LINK_RADIOS = 6;
inline constexpr int IDC_ALL_LINK_OK = 1;
inline constexpr int IDC_ALL_LINK_CANCEL = 2;

inline constexpr const char* ALL_LINK_TITLE_EN = "Grouping of all channel";
inline constexpr const char* ALL_LINK_TITLE_CN = "整车联调";

inline constexpr std::array<DialogControl, 9> ALL_LINK_DLG_CONTROLS = {{
    {IDC_ALL_LINK_QUESTION, {14, 8, 160, 10}, true, "Which channel data should be applied? ", "选择哪个通道为基准?"},
    {2251, {22, 24, 150, 10}, true, "CH1.Front Left  be applied?", "以CH1前左为基准?"},
    {2252, {22, 38, 150, 10}, true, "CH2.Front Right be applied?", "以CH2前右为基准?"},
    {2253, {22, 52, 150, 10}, true, "CH3.Rear Left be applied?", "以CH3后左为基准?"},
    {2254, {22, 66, 150, 10}, true, "CH4.Rear Right be applied?", "以CH4后右为基准?"},
    {2255, {22, 80, 150, 10}, true, "CH5.Center be applied?", "以CH5中置为基准?"},
    {2256, {22, 94, 150, 10}, true, "CH6.Sub be applied?", "以CH6超低为基准?"},
    {IDC_ALL_LINK_OK, {30, 116, 50, 14}, true, "OK", "确定"},
    {IDC_ALL_LINK_CANCEL, {107, 116, 50, 14}, true, "Cancel", "取消"},
}};

inline const DialogControl& AllLinkDlgControlOf(int id)
{
    return DialogControlOf(ALL_LINK_DLG_CONTROLS, id);
}
