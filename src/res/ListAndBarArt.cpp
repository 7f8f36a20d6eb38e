/*
 * Paints the drop-list face and the two pictures of a progress bar, each scaled to the entry's
 * width and height. The painters are independent and keep nothing between calls; only the drop
 * face looks at the state, and there just hover differs from the rest.
 */
#include "res/ListAndBarArt.h"

#include <wx/graphics.h>

#include "res/ArtPainters.h"
#include "res/ArtPalette.h"

namespace {

constexpr double ARROW_AREA = 10.0;  // the caption keeps clear of the right 10 px

}  // namespace

void PaintDropFace(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    const bool hover = entry.state == ArtState::Hover;
    const double w = entry.width;
    const double h = entry.height;
    FillRoundedFace(gc, 0, 0, w, h, hover ? ART_FACE_HOVER : ART_FACE.ChangeLightness(85), ART_BUTTON_CORNER);
    if (hover) {
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.SetPen(wxPen(ART_ACCENT.ChangeLightness(70), 1));
        gc.DrawRoundedRectangle(0.5, 0.5, w - 1, h - 1, ART_BUTTON_CORNER);
    }
    // The arrow: a small filled triangle centred in the right-hand area.
    const double cx = w - ARROW_AREA / 2 - 1;
    const double cy = h / 2 + 0.5;
    wxGraphicsPath arrow = gc.CreatePath();
    arrow.MoveToPoint(cx - 3.5, cy - 2);
    arrow.AddLineToPoint(cx + 3.5, cy - 2);
    arrow.AddLineToPoint(cx, cy + 2.5);
    arrow.CloseSubpath();
    // FillPath uses the brush alone; the pen is cleared so that the hover outline's pen does not
    // linger in the context.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(hover ? ART_TEXT : ART_TEXT_DIM));
    gc.FillPath(arrow);
}

void PaintProgressFill(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    const double w = entry.width;
    const double h = entry.height;
    gc.SetBrush(gc.CreateLinearGradientBrush(0, 0, 0, h, ART_OFF.ChangeLightness(108), ART_OFF.ChangeLightness(92)));
    gc.SetPen(wxPen(ART_OFF.ChangeLightness(70), 1));
    gc.DrawRoundedRectangle(0.5, 0.5, w - 1, h - 1, ART_BUTTON_CORNER);
    // A faint highlight along the top edge gives the bar a little depth.
    gc.SetPen(wxPen(ART_OFF.ChangeLightness(125), 1));
    // Row 1 lies just under the border on row 0, and the 2-pixel inset keeps the line's ends off
    // the rounded corners. It must follow the fill, which would cover it.
    gc.StrokeLine(2, 1.5, w - 2, 1.5);
}

void PaintProgressTrack(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    gc.SetBrush(wxBrush(*wxBLACK));
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.DrawRoundedRectangle(0.5, 0.5, entry.width - 1, entry.height - 1, ART_BUTTON_CORNER);
}
