#pragma once
// One row of a dialog's control map: its id, its template rectangle in dialog units and
// whether it shows. Hidden rows exist and keep their state but never show.

#include <span>

#include <wx/gdicmn.h>

#include "res/DialogUnits.h"

struct DialogControlRow {
    int id;
    DialogUnitRect rect;
    bool visible;
};

// The row of an id in a map; the first row when the map has none (dialogs ask only for
// their own ids).
constexpr const DialogControlRow& DialogRowOf(std::span<const DialogControlRow> rows, int id)
{
    for (const DialogControlRow& row : rows)
        if (row.id == id)
            return row;
    return rows.front();
}

inline wxRect DialogRectOf(std::span<const DialogControlRow> rows, int id)
{
    return PixelRectOf(DialogRowOf(rows, id).rect);
}
