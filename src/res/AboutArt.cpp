/*
 * Paints the about picture in layers, each covering what lies below it. The left panel comes
 * first, then the brand texts and the sketched curve on top of it, then the dark right half with
 * its dividing line and accent bar. The split at ABOUT_TEXT_AREA_LEFT and the line rectangles come
 * from the dialog's own map, so the picture follows the text positions when those change.
 */
#include "res/AboutArt.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "res/AboutDlgMap.h"
#include "res/ArtPalette.h"
#include "res/SharedObjects.h"

namespace {

const wxColour TEXT_GROUND(0x0B, 0x0E, 0x14);  // under the white lines
constexpr double BRAND_LEFT = 20;

void DrawBrand(wxGraphicsContext& gc)
{
    wxFont brand = FontOfHeight(34);
    brand.MakeBold();
    gc.SetFont(brand, ART_TEXT);
    gc.DrawText("KRM-910", BRAND_LEFT, 30);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_ACCENT));
    // The radius is half the bar's height of 3, which makes both ends fully round.
    gc.DrawRoundedRectangle(BRAND_LEFT + 1, 74, 44, 3, 1.5);
    wxFont line = FontOfHeight(11);
    line.MakeBold();
    gc.SetFont(line, ART_TEXT_DIM);
    gc.DrawText("DIGITAL SOUND PROCESSOR", BRAND_LEFT, 84);
    gc.SetFont(FontOfHeight(10), ART_TEXT_DIM.ChangeLightness(80));
    // The middle dot is not ASCII, so the text is decoded as UTF-8 explicitly and does not depend
    // on the locale.
    gc.DrawText(wxString::FromUTF8("8 outputs  \u00B7  31-band EQ"), BRAND_LEFT, 101);
}

// A response with a low shelf, a dip and an air lift, over a faint grid, filling the
// lower part of the branding side.
void DrawCurve(wxGraphicsContext& gc, double left, double right, double top, double bottom)
{
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    for (int i = 0; i <= 6; ++i) {
        // The half pixel centres the one-pixel pen on a pixel column when the position is whole;
        // otherwise the line would smear over two.
        const double x = left + (right - left) * i / 6 + 0.5;
        gc.StrokeLine(x, top, x, bottom);
    }
    for (int i = 0; i <= 2; ++i) {
        const double y = top + (bottom - top) * i / 2 + 0.5;
        gc.StrokeLine(left, y, right, y);
    }
    const double mid = (top + bottom) / 2, w = right - left, h = bottom - top;
    wxGraphicsPath curve = gc.CreatePath();
    // y grows downwards, so subtracting from mid raises the curve and adding lowers it.
    curve.MoveToPoint(left, mid - h * 0.22);
    // Control points share the y of their end points here and in the next piece, so the pieces
    // join level, without a corner.
    curve.AddCurveToPoint(left + w * 0.14, mid - h * 0.22, left + w * 0.2, mid, left + w * 0.32, mid);
    curve.AddCurveToPoint(left + w * 0.44, mid, left + w * 0.48, mid + h * 0.3, left + w * 0.58, mid + h * 0.3);
    curve.AddCurveToPoint(left + w * 0.68, mid + h * 0.3, left + w * 0.72, mid - h * 0.05, left + w * 0.82,
                          mid - h * 0.18);
    // Leaves at nearly the slope the piece before arrives with, 0.10/0.08 against 0.13/0.10 of
    // h/w, so the join looks smooth.
    curve.AddCurveToPoint(left + w * 0.9, mid - h * 0.28, left + w * 0.95, mid - h * 0.3, right, mid - h * 0.3);
    // Only the copy is closed along the bottom; closing the curve itself would stroke the sides
    // and the baseline too.
    wxGraphicsPath fill = curve;
    fill.AddLineToPoint(right, bottom);
    fill.AddLineToPoint(left, bottom);
    fill.CloseSubpath();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, top, 0, bottom, wxColour(0x3F, 0xA3, 0xFF, 60), wxColour(0x3F, 0xA3, 0xFF, 0)));
    gc.FillPath(fill);
    // Stroked after the fill, so the tint does not lie over the line.
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(ART_ACCENT).Width(2).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
    gc.StrokePath(curve);
}

}  // namespace

void PaintAboutPicture(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    const double w = entry.width, h = entry.height;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, 0, 0, h, ART_PANEL.ChangeLightness(104), ART_PANEL.ChangeLightness(97)));
    gc.DrawRectangle(0, 0, ABOUT_TEXT_AREA_LEFT, h);
    DrawBrand(gc);
    // Starts at 128 to stay below the last brand text, which is drawn at 101.
    DrawCurve(gc, BRAND_LEFT, ABOUT_TEXT_AREA_LEFT - 18, 128, h - 22);

    // The dark half, set off by a hairline, with an accent beside the three lines.
    gc.SetPen(*wxTRANSPARENT_PEN);
    // The curve left its accent pen set; without the transparent pen the rectangle would get an
    // outline.
    gc.SetBrush(wxBrush(TEXT_GROUND));
    gc.DrawRectangle(ABOUT_TEXT_AREA_LEFT, 0, w - ABOUT_TEXT_AREA_LEFT, h);
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.StrokeLine(ABOUT_TEXT_AREA_LEFT + 0.5, 0, ABOUT_TEXT_AREA_LEFT + 0.5, h);
    const wxRect first = AboutLineRect(0);
    const wxRect last = AboutLineRect(2);
    // Halfway between the edge of the dark half and the left of the texts.
    const double x = (ABOUT_TEXT_AREA_LEFT + first.x) / 2.0;
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(ART_ACCENT).Width(2).Cap(wxCAP_ROUND)));
    // Pulled in by 3 pixels at both ends, of which the round caps take back one.
    gc.StrokeLine(x, first.y + 3, x, last.y + last.height - 3);
}
