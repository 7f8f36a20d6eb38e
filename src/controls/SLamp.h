#pragma once
// The level meter: a horizontal bar from green through yellow to red, ending at the
// level (4..40 across the width), over a dark ground, with a one-pixel peak marker that
// falls back one level unit at every drawing (each SetLevel and each repaint). The main
// form's meter 2399, kept hidden. User-interface thread only.

#include "controls/SkinControl.h"
#include "controls/logic/LevelMeter.h"

class CSLamp : public CSkinControl {
public:
    CSLamp(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

    // Takes the client width; level and peak 0; no repaint.
    void Reset();
    // Takes the level and draws at once.
    void SetLevel(int level);

    const CLevelMeter& Meter() const { return m_meter; }
    const LevelMeterFrame& Frame() const { return m_frame; }

    // Draws the last drawing taken (SetLevel's, or the repaint's).
    void Render(wxDC& dc) override;

private:
    void OnPaint(wxPaintEvent& event);

    CLevelMeter m_meter;
    LevelMeterFrame m_frame;
    bool m_bFramePending = false;  // SetLevel drew; its repaint must not draw again
};
