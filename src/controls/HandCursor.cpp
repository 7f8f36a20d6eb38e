/*
 * Gives a window the stock hand cursor, or leaves its cursor unchanged.
 */
#include "controls/HandCursor.h"

#include <wx/cursor.h>

void UseHandCursor(wxWindow& window)
{
    const wxCursor hand(wxCURSOR_HAND);
    if (hand.IsOk())
        window.SetCursor(hand);
}
