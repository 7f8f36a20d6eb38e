#pragma once
// A picture of every id of the art table in one language, each labelled with its id and
// state, so the art can be reviewed without running the program. Absent ids show as an
// empty labelled cell. User-interface thread only.

#include <wx/bitmap.h>
#include <wx/string.h>

wxBitmap MakeContactSheet(bool chinese);
// Writes the sheet as a PNG file; false when it cannot be written.
bool WriteContactSheet(const wxString& path, bool chinese);
