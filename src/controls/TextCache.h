#pragma once
// One control's text in its font and colour, measured once for each change of any of them
// and, once drawn a second time, copied from a picture. Laying a text out and shaping it
// costs more than drawing the rest of a small control, and a control draws the same text
// again on every expose: a full repaint of a form of many edits and labels spent most of
// its time there. A text drawn only once (at start-up, a value passing by) is drawn
// straight: making its picture would cost more than the drawing it saves.
// User-interface thread only.

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/string.h>

class CTextCache {
public:
    // The text's size in the device context's current font.
    wxSize Extent(wxDC& dc, const wxString& text);
    // Draws the text with its top-left corner at (x, y), as dc.DrawText does, in the
    // device context's font and text colour.
    void Draw(wxDC& dc, const wxString& text, int x, int y);
    // Draws the text aligned in rect (wxALIGN_* flags), as dc.DrawLabel does. A text of
    // several lines or with a mnemonic goes to dc.DrawLabel itself.
    void DrawLabel(wxDC& dc, const wxString& text, const wxRect& rect, int alignment);

private:
    wxString m_text;
    wxFont m_font;
    wxSize m_extent;
    bool m_bMeasured = false;
    void DrawStraight(wxDC& dc, const wxString& text, int x, int y) const;
    // False, and no picture, where a picture would not show the text as the target does.
    bool MakePicture(wxDC& target, const wxString& text, const wxColour& colour, int pad);

    wxColour m_colour;       // of the last Draw
    bool m_bDrawn = false;   // this text, font and colour drawn once already
    wxBitmap m_picture;      // the text over transparency; made at its second Draw
};
