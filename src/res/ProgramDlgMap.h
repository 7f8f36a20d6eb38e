#pragma once
// The program dialog (template 172, 584 x 246 dialog units, shown as a 505 x 348 pixel
// window): the preset list with its number, name and device buttons at the left, the group
// for files on the computer at the right. The two device-mode radios of the template's
// right part exist hidden.

#include <array>

#include "res/DialogControlRow.h"

inline constexpr int PROGRAM_DLG_WIDTH = 505;  // px, the window
inline constexpr int PROGRAM_DLG_HEIGHT = 348;

inline constexpr int IDC_PROG_NAME_LABEL = 1971;
inline constexpr int IDC_PROG_DEVICE_RECALL_MODE = 1533;
inline constexpr int IDC_PROG_DEVICE_STORE_MODE = 1536;
inline constexpr int IDC_PROG_PC_RECALL_ALL = 1540;
inline constexpr int IDC_PROG_PC_RECALL_ONE = 1538;
inline constexpr int IDC_PROG_PC_STORE_ALL = 1541;
inline constexpr int IDC_PROG_PC_STORE_ONE = 1539;
inline constexpr int IDC_PROG_PC_STORE = 1542;
inline constexpr int IDC_PROG_PC_RECALL = 1553;
inline constexpr int IDC_PROG_PC_GROUP = 1532;
inline constexpr int IDC_PROG_NUMBER = 1537;
inline constexpr int IDC_PROG_ID_LABEL = 1847;
inline constexpr int IDC_PROG_LIST = 1534;
inline constexpr int IDC_PROG_NAME_EDIT = 1002;
inline constexpr int IDC_PROG_RECALL = 1543;
inline constexpr int IDC_PROG_DELETE = 1544;
inline constexpr int IDC_PROG_STORE = 1557;

inline constexpr std::array<DialogControlRow, 17> PROGRAM_DLG_CONTROLS = {{
    {IDC_PROG_ID_LABEL, {11, 20, 15, 10}, true},
    {IDC_PROG_NUMBER, {27, 18, 12, 12}, true},
    {IDC_PROG_NAME_LABEL, {40, 20, 21, 10}, true},
    {IDC_PROG_NAME_EDIT, {63, 18, 63, 12}, true},
    {IDC_PROG_LIST, {11, 33, 115, 100}, true},
    {IDC_PROG_STORE, {12, 137, 33, 14}, true},
    {IDC_PROG_RECALL, {52, 137, 33, 14}, true},
    {IDC_PROG_DELETE, {92, 137, 33, 14}, true},
    {IDC_PROG_PC_GROUP, {140, 5, 103, 150}, true},
    {IDC_PROG_PC_RECALL_ALL, {149, 20, 92, 10}, true},
    {IDC_PROG_PC_RECALL_ONE, {149, 37, 92, 10}, true},
    {IDC_PROG_PC_RECALL, {161, 50, 50, 14}, true},
    {IDC_PROG_PC_STORE_ALL, {149, 85, 92, 10}, true},
    {IDC_PROG_PC_STORE_ONE, {149, 99, 92, 10}, true},
    {IDC_PROG_PC_STORE, {161, 113, 50, 14}, true},
    {IDC_PROG_DEVICE_RECALL_MODE, {430, 20, 90, 10}, false},
    {IDC_PROG_DEVICE_STORE_MODE, {430, 37, 90, 10}, false},
}};

inline constexpr int PROGRAM_NAME_CHARS = 13;
