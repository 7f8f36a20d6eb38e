#pragma once
// How the painted statics lay out their text from their static style, the same for the
// transparent static and the hyperlink: right or centred, one vertically centred line,
// ellipses, no '&' prefixes, otherwise wrapped at word boundaries. User-interface thread.

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

// Static styles (the values of the classic static control).
constexpr long SS_CENTER = 0x0001;
constexpr long SS_RIGHT = 0x0002;
constexpr long SS_NOPREFIX = 0x0080;
constexpr long SS_CENTERIMAGE = 0x0200;  // one vertically centred line
constexpr long SS_ENDELLIPSIS = 0x4000;
constexpr long SS_PATHELLIPSIS = 0x8000;
constexpr long SS_NO_WORDBREAK = 0xC20C;  // any of these bits turns word wrapping off

// Draws text into rect with dc's font and text colour, laid out by the static style.
void DrawStaticText(wxDC& dc, const wxString& text, const wxRect& rect, long staticStyle);
