/*
 * Keeps the meter to one drawing for each repaint. SetLevel takes a frame and marks it pending;
 * OnPaint uses up that mark or, for a repaint from elsewhere, asks the meter for a new frame, then
 * skips the event so the base handler calls Render.
 */
#include "controls/SLamp.h"

#include <algorithm>

#include "res/ColorRef.h"

CSLamp::CSLamp(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CSkinControl(parent, id, pos, size)
{
    // Runs before the base's paint handler (bound later, called first), so each repaint
    // is one drawing of the meter.
    Bind(wxEVT_PAINT, &CSLamp::OnPaint, this);
    m_frame.width = GetClientSize().x;
}

void CSLamp::Reset()
{
    m_meter.Reset(GetClientSize().x);
    m_frame = LevelMeterFrame{m_meter.GetWidth()};
    m_bFramePending = false;
}

void CSLamp::SetLevel(int level)
{
    m_frame = m_meter.SetLevel(level);
    m_bFramePending = true;
    RedrawNow();
}

void CSLamp::OnPaint(wxPaintEvent& event)
{
    if (!m_bFramePending)
        m_frame = m_meter.Draw();
    m_bFramePending = false;
    event.Skip();
}

void CSLamp::Render(wxDC& dc)
{
    const wxSize size = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(WxColour(LEVEL_METER_BACK)));
    dc.DrawRectangle(wxPoint(0, 0), size);
    // The frame keeps the width of the last Reset, so a window shrunk since needs the limit: 120
    // columns in 100 pixels stop at x = 99.
    const int columns = std::min(m_frame.barColumns, size.x);
    for (int x = 0; x < columns; ++x) {
        dc.SetBrush(wxBrush(WxColour(CLevelMeter::ColumnColour(x, m_frame.width))));
        dc.DrawRectangle(x, 0, 1, size.y);
    }
    if (m_frame.peakColumn >= 0 && m_frame.peakColumn < size.x) {
        dc.SetBrush(wxBrush(WxColour(m_frame.peakColour)));
        dc.DrawRectangle(m_frame.peakColumn, 0, 1, size.y);
    }
}
