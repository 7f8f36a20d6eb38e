#include "res/GraphArt.h"

#include <wx/graphics.h>

#include "model/SharedDefine.h"
#include "res/SharedObjects.h"

namespace {

// The graph's plot fill, and the mark a shade above it: present, never in the way of the
// grid or the curves.
const wxColour kPlotFill(14, 9, 41);
const wxColour kMark(27, 23, 66);
const wxColour kMarkLine(23, 19, 58);

}  // namespace

void PaintGraphWatermark(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    const double w = entry.width, h = entry.height;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(kPlotFill));
    gc.DrawRectangle(0, 0, w, h);

    // The brand, large and centred, with the product line under it.
    const wxString brand = wxString::FromUTF8(g_strTitle);
    wxFont big = FontOfHeight(92);
    big.SetWeight(wxFONTWEIGHT_BOLD);
    gc.SetFont(big, kMark);
    double bw = 0, bh = 0;
    gc.GetTextExtent(brand, &bw, &bh);
    const double top = (h - bh - 26) / 2;
    gc.DrawText(brand, (w - bw) / 2, top);

    const wxString line = "DIGITAL  SOUND  PROCESSOR";
    gc.SetFont(FontOfHeight(17), kMark);
    double lw = 0, lh = 0;
    gc.GetTextExtent(line, &lw, &lh);
    const double lineY = top + bh + 4;
    gc.DrawText(line, (w - lw) / 2, lineY);

    // A thin rule either side of the product line.
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(kMarkLine).Width(1)));
    const double ruleY = lineY + lh / 2 + 0.5;
    gc.StrokeLine((w - bw) / 2, ruleY, (w - lw) / 2 - 12, ruleY);
    gc.StrokeLine((w + lw) / 2 + 12, ruleY, (w + bw) / 2, ruleY);
}
