#include "res/UpgradeDialogArt.h"

#include "res/ArtPainters.h"
#include "res/ArtPalette.h"
#include "res/SharedObjects.h"
#include "res/UpgradeDlgMap.h"

namespace {

constexpr int CAPTION_HEIGHT = 12;

// The panel holds the file group's rectangle and reaches down over the progress bar, so
// the file, its path and the progress read as one block.
wxRect FilePanel()
{
    const wxRect group = UpgradeDlgRectOf(IDC_UPG_FILE_GROUP);
    const wxRect bar = UpgradeDlgRectOf(IDC_UPG_PROGRESS);
    return wxRect(group.GetTopLeft(), wxPoint(group.GetRight(), bar.GetBottom() + 12));
}

}  // namespace

void PaintUpgradeGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_GROUND));
    gc.DrawRectangle(0, 0, entry.width, entry.height);

    const wxRect panel = FilePanel();
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.DrawRoundedRectangle(panel.x + 0.5, panel.y + 0.5, panel.width - 1, panel.height - 1, ART_PANEL_CORNER);
    gc.SetFont(FontOfHeight(CAPTION_HEIGHT), ART_TEXT_DIM);
    gc.DrawText(wxString::FromUTF8(caption), panel.x + 8, panel.y + 4);

    // Between the update above and the factory reset below.
    const wxRect reset = UpgradeDlgRectOf(IDC_UPG_FACTORY_RESET);
    const double y = reset.y - 10.5;
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.StrokeLine(panel.x, y, entry.width - panel.x, y);
}
