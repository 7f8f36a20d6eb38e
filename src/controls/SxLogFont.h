#pragma once
// The description of the group box's caption font: a height in tenths of a point, a
// weight, italic or not, and a face of at most 31 characters. Laid out as on a 96-dpi
// screen, whatever the display says. User-interface thread only.

#include <string>

#include <wx/font.h>

class CSxLogFont {
public:
    CSxLogFont(int tenthsOfPoint, int weight, bool italic, const std::string& face);

    // The font at its pixel height on a 96-dpi screen; the face falls back as the
    // program's fonts do (Arial is Liberation Sans here).
    wxFont MakeFont() const;

    int m_nHeight;  // tenths of a point
    int m_nWeight;
    bool m_bItalic;
    std::string m_face;
};
