#pragma once
// The help dialog (template 269, 203 x 72 dialog units): the device and product lines, the
// serial line, and the language, update and quit buttons. A picture control and three
// statics of the template that nothing shows are left out.

#include <array>

#include "res/DialogControlRow.h"

inline constexpr DialogUnitRect VERSION_DLG_SIZE{0, 0, 203, 72};

inline constexpr int IDC_HELP_DEVICE = 1877;
inline constexpr int IDC_HELP_PRODUCT = 1894;
inline constexpr int IDC_HELP_SERIAL = 2298;
inline constexpr int IDC_HELP_LANGUAGE = 2278;
inline constexpr int IDC_HELP_UPDATE = 1874;
inline constexpr int IDC_HELP_QUIT = 8804;

inline constexpr std::array<DialogControlRow, 6> VERSION_DLG_CONTROLS = {{
    {IDC_HELP_DEVICE, {111, 5, 89, 8}, true},
    {IDC_HELP_PRODUCT, {111, 20, 89, 8}, true},
    {IDC_HELP_SERIAL, {77, 40, 123, 11}, true},
    {IDC_HELP_LANGUAGE, {6, 58, 50, 13}, true},
    {IDC_HELP_UPDATE, {67, 58, 66, 13}, true},
    {IDC_HELP_QUIT, {144, 58, 50, 13}, true},
}};

// The product line of the dialog's template.
inline constexpr const char* HELP_PRODUCT_TEXT = "KRM910 Car DSP 2026";
