#pragma once
// The one palette of the art and of the controls that draw over it: a deep graphite-navy
// ground, raised panels a step lighter with a one-pixel edge, two text greys, one blue
// accent for what is selected or active, green for on, red for off and danger, amber for
// links. Colours the behaviour fixes (a focus look, a list's rows) stay with their owners.

#include <wx/colour.h>

inline const wxColour ART_GROUND(0x12, 0x15, 0x1D);      // form background
inline const wxColour ART_PANEL(0x1B, 0x20, 0x30);       // strip frames, graph frame, EQ area
inline const wxColour ART_PANEL_EDGE(0x2A, 0x31, 0x46);  // 1 px edge of panels and faces
inline const wxColour ART_FACE(0x25, 0x2B, 0x3D);        // raised control face
inline const wxColour ART_FACE_HOVER(0x2F, 0x37, 0x50);
inline const wxColour ART_FACE_PRESSED(0x1A, 0x1F, 0x2D);
inline const wxColour ART_TEXT(0xE9, 0xEC, 0xF2);      // primary text
inline const wxColour ART_TEXT_DIM(0x98, 0xA1, 0xB3);  // secondary text
inline const wxColour ART_ACCENT(0x3F, 0xA3, 0xFF);    // selected, active, current channel
inline const wxColour ART_ON(0x35, 0xC7, 0x7A);        // on, online, sound on
inline const wxColour ART_OFF(0xE5, 0x48, 0x4D);       // off, mute, danger
inline const wxColour ART_LINKED(0xF2, 0xA9, 0x3B);    // linked

constexpr int ART_BUTTON_CORNER = 3;  // px
constexpr int ART_PANEL_CORNER = 4;   // px
