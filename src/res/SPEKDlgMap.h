#pragma once
// The question before every speaker role is cleared (template 751, 187 x 72 dialog units):
// a line of text and OK / Cancel, Cancel the default; its texts are Chinese whatever the
// display language.

#include <array>

#include "res/DialogControlMap.h"

inline constexpr int IDD_SPEK_DLG = 751;
inline constexpr DialogUnitRect SPEK_DLG_SIZE{0, 0, 187, 72};
inline constexpr const char* SPEK_DLG_TITLE = "通道类型重置";

inline constexpr int IDC_SPEK_TEXT = -1;
inline constexpr int IDC_SPEK_OK = 1;
inline constexpr int IDC_SPEK_CANCEL = 2;

inline constexpr std::array<DialogControl, 3> SPEK_DLG_CONTROLS = {{
    {IDC_SPEK_TEXT, {47, 17, 98, 12}, true, "是否清空所有通道类型？", "是否清空所有通道类型？"},
    {IDC_SPEK_OK, {20, 43, 50, 14}, true, "确定", "确定"},
    {IDC_SPEK_CANCEL, {115, 43, 50, 14}, true, "取消", "取消"},
}};

inline const DialogControl& SPEKDlgControlOf(int id)
{
    return DialogControlOf(SPEK_DLG_CONTROLS, id);
}
