/*
 * Paints the backgrounds of the preset load and save dialogs and of the preset palette. Each
 * painter covers the whole picture with the ground first, then lays panels and text over it, so
 * the order of calls matters. The two dialogs take their frames from the control tables, so moving
 * a slot or file button there moves its frame too. Their captions are chosen here by the entry's
 * language, while the palette draws the caption it is handed.
 */
#include "res/PresetDialogArt.h"

#include "res/ArtPainters.h"
#include "res/ArtPalette.h"
#include "res/SharedObjects.h"
#include "res/SourceChangeDlgMap.h"
#include "res/SourceLoadDlgMap.h"
#include "res/SourceSaveDlgMap.h"

namespace {

constexpr int CAPTION_HEIGHT = 13;
constexpr int LABEL_HEIGHT = 12;
constexpr int PANEL_PAD = 10;

const char* Text(const ArtEntry& entry, const char* english, const char* chinese)
{
    return entry.language == ArtLanguage::Chinese ? chinese : english;
}

void FillGround(wxGraphicsContext& gc, const ArtEntry& entry)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_GROUND));
    gc.DrawRectangle(0, 0, entry.width, entry.height);
}

// A raised panel around rect, with room above it for its caption.
void DrawGroup(wxGraphicsContext& gc, wxRect rect, const char* caption)
{
    // The frame grows by 10 on each side and 15 more at the top, so a row 22 high gets a panel 57
    // high.
    rect.Inflate(PANEL_PAD, PANEL_PAD);
    rect.y -= CAPTION_HEIGHT + 2;
    rect.height += CAPTION_HEIGHT + 2;
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    // The half-pixel offset centres the 1-pixel outline on pixels, and the size less one keeps it
    // inside rect.
    gc.DrawRoundedRectangle(rect.x + 0.5, rect.y + 0.5, rect.width - 1, rect.height - 1, ART_PANEL_CORNER);
    gc.SetFont(FontOfHeight(CAPTION_HEIGHT), ART_TEXT_DIM);
    gc.DrawText(wxString::FromUTF8(caption), rect.x + 8, rect.y + 4);
}

// The slot buttons' row as the pictures make it: from the first slot's corner to the
// last one's picture.
wxRect SlotRow(std::span<const DialogControlRow> controls, int firstSlot)
{
    const wxPoint first = DialogRectOf(controls, firstSlot).GetTopLeft();
    // Relies on the six slot ids being consecutive.
    const wxPoint last = DialogRectOf(controls, firstSlot + 5).GetTopLeft();
    // This constructor takes the bottom-right corner as inside the rectangle, hence the -1.
    return wxRect(first, wxPoint(last.x + PRESET_SLOT_WIDTH - 1, last.y + PRESET_SLOT_HEIGHT - 1));
}

// Only the corner comes from the table; the size is the picture's, not the template's.
wxRect FileButton(std::span<const DialogControlRow> controls, int id)
{
    return wxRect(DialogRectOf(controls, id).GetTopLeft(), wxSize(PRESET_FILE_BUTTON_WIDTH, PRESET_FILE_BUTTON_HEIGHT));
}

}  // namespace

void PaintSourceLoadGround(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    FillGround(gc, entry);
    const wxRect slots = SlotRow(SOURCE_LOAD_DLG_CONTROLS, IDC_LOAD_SLOT_FIRST);
    DrawGroup(gc, slots, Text(entry, "Device export", "设备导出"));
    // Only the button's vertical place is kept; taking the slot row's left edge and width lines
    // both frames up.
    wxRect import = FileButton(SOURCE_LOAD_DLG_CONTROLS, IDC_LOAD_IMPORT);
    import.x = slots.x;
    import.width = slots.GetRight() - slots.x + 1;
    DrawGroup(gc, import, Text(entry, "Computer import", "电脑导入"));
}

void PaintSourceSaveGround(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    FillGround(gc, entry);
    const wxRect slots = SlotRow(SOURCE_SAVE_DLG_CONTROLS, IDC_SAVE_SLOT_FIRST);
    DrawGroup(gc, slots, Text(entry, "Save to devices", "保存到设备"));
    wxRect files = FileButton(SOURCE_SAVE_DLG_CONTROLS, IDC_SAVE_FILE);
    files.width = slots.GetRight() - files.x + 1;
    files.x = slots.x;
    files.width = slots.GetRight() - slots.x + 1;
    DrawGroup(gc, files, Text(entry, "Save to computer", "保存到电脑"));
    // The choice buttons' labels, right of each.
    gc.SetFont(FontOfHeight(LABEL_HEIGHT), ART_TEXT);
    for (const auto& [id, english, chinese] : {std::tuple{IDC_SAVE_MULTIPLE, "Multiple Files", "多组音效文件"},
                                               std::tuple{IDC_SAVE_SINGLE, "Single Files", "单组音效文件"}}) {
        const wxRect choice = DialogRectOf(SOURCE_SAVE_DLG_CONTROLS, id);
        // The text starts 13 + 5 = 18 pixels right of the button's left edge.
        gc.DrawText(wxString::FromUTF8(Text(entry, english, chinese)), choice.x + SAVE_CHOICE_SIZE + 5, choice.y);
    }
}

void PaintPaletteGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    FillGround(gc, entry);
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.DrawRoundedRectangle(0.5, 0.5, entry.width - 1, entry.height - 1, ART_PANEL_CORNER);
    // The drag strip carries the title.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_FACE));
    // Starting one pixel in leaves the panel's outline visible around the strip.
    gc.DrawRoundedRectangle(1, 1, entry.width - 2, PALETTE_DRAG_HEIGHT - 1, ART_PANEL_CORNER);
    gc.SetFont(FontOfHeight(CAPTION_HEIGHT), ART_TEXT);
    // Centres by font height: (30 - 13) / 2.0 = 8.5.
    gc.DrawText(wxString::FromUTF8(caption), 10, (PALETTE_DRAG_HEIGHT - CAPTION_HEIGHT) / 2.0);
}
