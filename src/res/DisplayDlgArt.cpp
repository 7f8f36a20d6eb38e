#include "res/DisplayDlgArt.h"

#include <wx/graphics.h>

#include "res/ArtPainters.h"
#include "res/ArtPalette.h"
#include "res/DisplayDlgMap.h"

namespace {

constexpr double WELL_MARGIN = 3.0;  // the well reaches this far around the bar
constexpr double ARROW_LENGTH = 22.0;
constexpr double ARROW_GAP = 7.0;  // between the two arrows' shafts
constexpr double ARROW_HEAD = 4.5;

// One arrow: a shaft from x to x + ARROW_LENGTH at height y, its head at the end that
// `toRight` names.
void DrawArrow(wxGraphicsContext& gc, double x, double y, bool toRight)
{
    const double tip = toRight ? x + ARROW_LENGTH : x;
    const double back = toRight ? -ARROW_HEAD : ARROW_HEAD;
    gc.StrokeLine(x, y, x + ARROW_LENGTH, y);
    wxGraphicsPath head = gc.CreatePath();
    head.MoveToPoint(tip + back, y - ARROW_HEAD);
    head.AddLineToPoint(tip, y);
    head.AddLineToPoint(tip + back, y + ARROW_HEAD);
    gc.StrokePath(head);
}

}  // namespace

void PaintDisplayGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    const double w = entry.width;
    const double h = entry.height;
    // The popup has no frame of its own: the picture's edge is its border.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_GROUND));
    gc.DrawRectangle(0, 0, w, h);
    // A step lighter than the form's panels, so the popup stands above whatever it covers.
    FillRoundedFace(gc, 1, 1, w - 2, h - 2, ART_FACE, ART_PANEL_CORNER);
    gc.SetPen(wxPen(ART_PANEL_EDGE.ChangeLightness(160), 1));
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    gc.DrawRoundedRectangle(0.5, 0.5, w - 1, h - 1, ART_PANEL_CORNER + 1);

    const wxPoint bar = DisplayBarPosition();
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.SetBrush(wxBrush(ART_GROUND));
    gc.DrawRoundedRectangle(bar.x - WELL_MARGIN + 0.5, bar.y - WELL_MARGIN + 0.5,
                            DISPLAY_BAR_WIDTH + 2 * WELL_MARGIN - 1, DISPLAY_BAR_HEIGHT + 2 * WELL_MARGIN - 1,
                            ART_PANEL_CORNER);

    // The glyph stands centred in the room right of the bar, level with the bar's middle.
    const double roomLeft = bar.x + DISPLAY_BAR_WIDTH + WELL_MARGIN;
    const double x = roomLeft + (w - roomLeft - ARROW_LENGTH) / 2;
    const double middle = bar.y + DISPLAY_BAR_HEIGHT / 2.0;
    gc.SetPen(wxPen(ART_ACCENT, 2));
    DrawArrow(gc, x, middle - ARROW_GAP / 2, true);
    DrawArrow(gc, x, middle + ARROW_GAP / 2, false);
}
