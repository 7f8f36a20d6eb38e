#pragma once
// A picture of controls for review: a window whose ground is the form's, with one row per
// control and state group, each with a caption at its left; Write shows the window,
// waits until it is painted and saves what the screen shows as SCREENSHOT_DIR/<name>.png.
//
//     CGallery gallery("controls");
//     gallery.Row("Numeric edit", 24);
//     new CNumEdit(&gallery.Panel(), wxID_ANY, gallery.Place(60), wxSize(60, 20));
//     gallery.Write("gallery-controls");

#include <functional>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/frame.h>
#include <wx/string.h>

#include "controls/SkinPanel.h"

class CGallery {
public:
    explicit CGallery(const wxString& title, const wxSize& size = wxSize(1100, 760));
    ~CGallery();

    // The parent of the gallery's controls.
    CSkinPanel& Panel() { return *m_pPanel; }

    // Starts a new row of the given height with its caption; the row's ground is the
    // form's unless another colour is given (controls of the light dialogs).
    void Row(const wxString& caption, int height, const wxColour& ground = wxNullColour);
    // The place of the next control of the row, width pixels wide.
    wxPoint Place(int width);

    // Shows, waits for the paint, saves the picture and returns it (invalid on failure).
    // beforeGrab runs once the window is painted and raised, just before the picture is
    // taken: for what must show above the window, such as an open popup.
    wxBitmap Write(const wxString& name, const std::function<void()>& beforeGrab = {});

private:
    struct RowInfo {
        wxString caption;
        wxRect band;
        wxColour ground;
    };
    void PaintPicture(wxDC& dc, const wxSize& size) const;

    wxFrame* m_pFrame;
    CSkinPanel* m_pPanel;
    std::vector<RowInfo> m_rows;
    int m_nextY = 8;
    int m_nextX = 0;
};
