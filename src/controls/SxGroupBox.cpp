/*
 * Draws a frame whose top line is broken for the caption. Setters store the look, and Render
 * derives the caption's place and the gap from it at each paint. The window's label is the lasting
 * copy of the caption and m_frame follows the client size, both taken over by RefreshFromWindow.
 * The setters for font, alignment, text offset and frame style ask for no repaint, so their change
 * shows at the next one.
 */
#include "controls/SxGroupBox.h"

#include <wx/settings.h>

// The system colours are copied from m_shadow and m_highlight, which works because those two are
// declared first in the class. The label must be set before RefreshFromWindow, which reads the
// caption from it.
CSxGroupBox::CSxGroupBox(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                         const wxSize& size, bool hideCaption)
    : CSkinControl(parent, id, pos, size),
      m_shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW)),
      m_highlight(wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT)),
      m_systemShadow(m_shadow),
      m_systemHighlight(m_highlight),
      m_bCaptionHidden(hideCaption),
      m_captionFont(CSxLogFont(100, 700, false, "Arial").MakeFont())
{
    wxControl::SetLabel(caption);
    RefreshFromWindow();
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        RefreshFromWindow();
        event.Skip();
    });
}

// Sets the label as well as m_caption: the next resize reads the caption back from the label and
// would otherwise restore the old text.
void CSxGroupBox::SetText(const wxString& text, bool redraw)
{
    m_caption = text;
    wxControl::SetLabel(text);
    if (redraw)
        RedrawNow();
}

void CSxGroupBox::SetColours(const wxColour& shadow, const wxColour& highlight, bool redraw)
{
    m_shadow = shadow.IsOk() ? shadow : m_systemShadow;
    m_highlight = highlight.IsOk() ? highlight : m_systemHighlight;
    if (redraw)
        Redraw();
}

void CSxGroupBox::GetColours(wxColour& shadow, wxColour& highlight) const
{
    shadow = m_shadow;
    highlight = m_highlight;
}

void CSxGroupBox::SetTextColor(const wxColour& colour, bool redraw)
{
    m_captionColour = colour;
    if (redraw)
        Redraw();
}

// Changes the caption's font only. The window's own font, which Render uses to place the top line,
// stays as it was.
void CSxGroupBox::SetFont(const CSxLogFont* font)
{
    m_captionFont = (font ? *font : CSxLogFont(80, 400, false, "MS Sans Serif")).MakeFont();
}

void CSxGroupBox::SetAlignment(int alignment)
{
    m_nAlignment = (alignment == SXGB_RIGHT || alignment == SXGB_CENTER) ? alignment : SXGB_LEFT;
}

// The margin counts inwards from the left or right end and has no effect on a centred caption; a
// positive yOffset raises the caption.
void CSxGroupBox::SetTextOffset(int xMargin, int yOffset)
{
    m_nXMargin = xMargin;
    m_nYOffset = yOffset;
}

void CSxGroupBox::SetFrameStyle(int style)
{
    m_nFrameStyle = (style == SXFRAME_DOUBLE || style == SXFRAME_FLAT) ? style : SXFRAME_ETCHED;
}

// The frame rectangle is inset by the line width, so it has to be worked out again here.
void CSxGroupBox::SetLineWidth(int width)
{
    m_nLineWidth = std::max(width, 1);
    RefreshFromWindow();
}

void CSxGroupBox::SetFill(const std::optional<wxColour>& colour)
{
    m_bFill = colour.has_value();
    if (colour)
        m_fillColour = *colour;
    Redraw();
}

void CSxGroupBox::RefreshFromWindow()
{
    m_caption = GetLabel();
    // The outer lines of every style lie one line width inside the window, so all of
    // them show.
    m_frame = wxRect(GetClientSize());
    m_frame.Deflate(m_nLineWidth);
    RedrawNow();
}

// Leaves the top line open between x1 and x2: the lines start at x1, run left and round the box,
// and come back to x2.
void CSxGroupBox::DrawFrame(wxDC& dc, int x1, int x2, int y) const
{
    const int w = m_nLineWidth;
    const int L = m_frame.GetLeft(), R = m_frame.GetRight(), B = m_frame.GetBottom();
    const bool enabled = IsEnabled();
    wxPen penA(enabled ? m_shadow : m_systemShadow, w);
    wxPen penB(enabled ? m_highlight : m_systemHighlight, w);
    // Each side is a separate line, so the projecting caps are what fill the corners of wide
    // lines.
    penA.SetCap(wxCAP_PROJECTING);
    penB.SetCap(wxCAP_PROJECTING);
    auto path = [&dc](const wxPen& pen, std::initializer_list<wxPoint> points) {
        dc.SetPen(pen);
        const wxPoint* previous = nullptr;
        for (const wxPoint& point : points) {
            if (previous)
                dc.DrawLine(*previous, point);
            previous = &point;
        }
    };
    if (m_nFrameStyle == SXFRAME_FLAT) {
        path(penA, {{x1, y}, {L, y}, {L, B}, {R, B}, {R, y}, {x2, y}});
    } else if (m_nFrameStyle == SXFRAME_DOUBLE) {
        path(penA, {{x1, y}, {L, y}, {L, B}, {R, B}, {R, y}, {x2, y}});
        // The second box lies one line width outside the first, in the margin that
        // RefreshFromWindow leaves free.
        path(penB, {{x1, y - w}, {L - w, y - w}, {L - w, B + w}, {R + w, B + w}, {R + w, y - w}, {x2, y - w}});
    } else {
        // With width 1 and a frame from 1 to 198 across, the shadow box spans 1 to 197. The
        // highlight runs inside it at the left (2) and top, and outside it at the right (198) and
        // bottom, which gives the groove.
        path(penA, {{x1, y}, {L, y}, {L, B - w}, {R - w, B - w}, {R - w, y}, {x2, y}});
        path(penB, {{x1, y + w}, {L + w, y + w}, {L + w, B - 2 * w}});
        path(penB, {{L + w, B}, {R, B}, {R, y + w}});
        path(penB, {{R - 2 * w, y + w}, {x2, y + w}});
    }
}

void CSxGroupBox::Render(wxDC& dc)
{
    PaintParentUnder(dc);
    const wxString caption = m_caption;
    dc.SetFont(GetFont());
    // The window's font sets the height of the top line, with "X" standing in for an empty
    // caption, while the caption's font sets the width of the gap. An empty caption has width 0,
    // so the gap closes.
    const wxSize s1 = dc.GetTextExtent(caption.empty() ? wxString("X") : caption);
    dc.SetFont(m_captionFont);
    const wxSize s2 = caption.empty() ? wxSize(0, dc.GetCharHeight()) : dc.GetTextExtent(caption);
    // Filled before the lines so that they stay on top. The fill covers all of m_frame, including
    // the strip above the top line.
    if (m_bFill) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_fillColour));
        dc.DrawRectangle(m_frame);
    }
    // With m_frame.y 1 and a text height of 16 the top line is at 1 + 8 - 1 = 8.
    const int y = m_frame.y + s1.y / 2 - 1;
    int x1, x2;
    if (m_nAlignment == SXGB_RIGHT) {
        x2 = m_frame.GetRight() + 1 - m_nXMargin;
        x1 = x2 - s2.x;
    } else if (m_nAlignment == SXGB_CENTER) {
        x1 = m_frame.x + (m_frame.width - s2.x) / 2;
        x2 = x1 + s2.x;
    } else {
        x1 = m_frame.x + m_nXMargin;
        x2 = x1 + s2.x;
    }
    DrawFrame(dc, x1, x2, y);
    if (!caption.empty() && !m_bCaptionHidden && IsEnabled()) {
        dc.SetTextForeground(m_captionColour);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(caption, x1, y - m_nYOffset - s2.y / 2);
    }
}
