#pragma once
// The shape of a small dialog's map: each control's id, its template rectangle in dialog
// units, whether it shows, and its texts in both languages where the dialog sets them
// (empty where a picture carries the text). The dialogs ask only for ids of their table.

#include <cassert>
#include <span>

#include "res/DialogUnits.h"

struct DialogControl {
    int id;
    DialogUnitRect rect;
    bool visible;
    const char* textEn = "";
    const char* textCn = "";
};

inline const DialogControl& DialogControlOf(std::span<const DialogControl> controls, int id)
{
    for (const DialogControl& control : controls)
        if (control.id == id)
            return control;
    assert(false && "no control of that id in the dialog's map");
    return controls.front();
}
