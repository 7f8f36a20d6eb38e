#pragma once
// A panel with a picture of its own under its children: the ground of a skinned screen
// or dialog. The picture is made once for the panel's size (PaintPicture, or a bitmap
// given with SetPicture) and kept, so painting a child's background is one copy.
// User-interface thread only.

#include <functional>

#include <wx/bitmap.h>
#include <wx/graphics.h>
#include <wx/panel.h>

#include "controls/SkinParent.h"

class CSkinPanel : public wxPanel, public ISkinParent {
public:
    CSkinPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);

    // The picture: a bitmap drawn at (0, 0) over the background colour, or a painter that
    // draws the whole picture in the panel's coordinates. Either replaces the other.
    void SetPicture(const wxBitmap& picture);
    void SetPainter(std::function<void(wxDC&, const wxSize&)> painter);
    // Makes the picture again at the next paint (after whatever it shows has changed).
    void InvalidatePicture();

    void PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent) override;

private:
    const wxBitmap& Picture();
    // The picture's area drawn into dc with its top-left corner at `to`.
    void DrawPictureArea(wxDC& dc, const wxRect& area, const wxPoint& to);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    wxBitmap m_picture;  // made from the painter or the given bitmap, the panel's size
    wxBitmap m_given;
    std::function<void(wxDC&, const wxSize&)> m_painter;
    // The picture as the graphics contexts draw it, and the picture it was made from
    // (held, so that a new picture is never taken for the old one).
    wxGraphicsBitmap m_contextPicture;
    wxBitmap m_contextPictureOf;
};
