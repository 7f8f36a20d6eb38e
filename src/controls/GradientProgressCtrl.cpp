/*
 * Paints the bar in layers: the ground over the whole client area, the fill, then the optional
 * text across the middle. The progress rules decide from the current reading whether there is a
 * fill, how far it reaches and what the text says; this code only turns their answers into
 * rectangles and a label.
 */
#include "controls/GradientProgressCtrl.h"

#include <wx/gauge.h>

#include "controls/logic/ProgressLook.h"
#include "model/SharedDefine.h"
#include "res/ColorRef.h"
#include "res/SharedObjects.h"

namespace {

constexpr int PERCENT_FONT_HEIGHT = 14;

}  // namespace

// The vertical bit is taken out before the base class sees the style; from then on m_bVertical
// alone holds the direction.
CGradientProgressCtrl::CGradientProgressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                             long style)
    : CProgressBarBase(parent, id, pos, size, style & ~wxGA_VERTICAL),
      m_bVertical(style & wxGA_VERTICAL)
{
}

void CGradientProgressCtrl::ShowPercent(bool show)
{
    m_bShowPercent = show;
    Redraw();
}

void CGradientProgressCtrl::Render(wxDC& dc)
{
    const wxSize size = GetClientSize();
    const ProgressReading& reading = Shown();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(WxColour(GRADIENT_BACK_COLOUR)));
    dc.DrawRectangle(wxPoint(0, 0), size);
    if (!GradientShowsFill(reading))
        return;

    // The length along the fill, so both directions share one calculation and differ only in the
    // rectangle drawn.
    const int extent = m_bVertical ? size.y : size.x;
    const int bands = GradientBandCount(GRADIENT_START_COLOUR, GRADIENT_END_COLOUR);
    const int fillEnd = GradientFillEnd(GradientBarLength(reading, extent), extent, bands);
    dc.SetBrush(wxBrush(WxColour(GRADIENT_START_COLOUR)));
    if (m_bVertical)
        dc.DrawRectangle(0, 0, size.x, fillEnd);
    else
        dc.DrawRectangle(0, 0, fillEnd, size.y);

    if (!m_bShowPercent)
        return;
    dc.SetFont(FontOfHeight(PERCENT_FONT_HEIGHT));
    dc.SetTextForeground(WxColour(GRADIENT_TEXT_COLOUR));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // The text may be Chinese, so it is converted as UTF-8, whatever the locale.
    const wxString text = wxString::FromUTF8(GradientPercentText(reading, g_bChinese != 0));
    dc.DrawLabel(text, wxRect(size), wxALIGN_CENTER);
}
