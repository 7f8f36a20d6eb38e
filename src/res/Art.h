#pragma once
// The pictures of the program, drawn by us from the art table on first use and kept for
// the program's life. An id that names no picture (or that the table does not know)
// gives an invalid bitmap / empty bytes, and callers treat it as absent. Pictures of
// ids that exist in both languages follow the display language at first use; the
// contact sheet draws either language on request. User-interface thread only.

#include <vector>

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// The picture of a bitmap or placeholder id (a PNG id gives its picture with alpha too).
wxBitmap ArtBitmap(int id);
// The same in a chosen language, whatever the display language.
wxBitmap ArtBitmapIn(int id, bool chinese);
// The size of that picture, known without drawing it; wxDefaultSize for an id that names
// none.
wxSize ArtSize(int id);
// The PNG file bytes of a PNG id; empty for any other id.
const std::vector<unsigned char>& ArtPngBytes(int id);
// Forgets every picture drawn so far: exit releases them before the toolkit goes.
void ReleaseArt();
