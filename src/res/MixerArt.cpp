/*
 * Paints the mixer's grid, the delay manager's car plan and its seat buttons. Both grounds work
 * alike: they split the caption into texts with fixed positions, fill the background, then place
 * lines and labels around rectangles taken from the dialog maps, so the picture lines up with the
 * controls laid over it. Later strokes cover earlier fills, so backgrounds and panels have to come
 * first. The seat button uses neither caption nor map, only its entry's size and state.
 */
#include "res/MixerArt.h"

#include <string>
#include <vector>

#include "res/ArtPainters.h"
#include "res/ArtPalette.h"
#include "res/DelayDlgMap.h"
#include "res/MixerDlgMap.h"
#include "res/SharedObjects.h"

namespace {

constexpr int TITLE_HEIGHT = 16;
constexpr int HEAD_HEIGHT = 12;
constexpr int LABEL_HEIGHT = 13;
constexpr double TABLE_LEFT = 8;
constexpr double TABLE_TOP = 34;
constexpr double HEAD_BOTTOM = 64;
constexpr int CELL_PAD = 5;

void Panel(wxGraphicsContext& gc, double x, double y, double w, double h)
{
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.DrawRoundedRectangle(x + 0.5, y + 0.5, w - 1, h - 1, ART_PANEL_CORNER);
}

// Here x and y are the text's top left corner, whereas CentredText takes a whole cell and centres
// within it. SetFont also stays in force in the context after the call.
void Text(wxGraphicsContext& gc, const std::string& text, double x, double y, int height, const wxColour& colour)
{
    gc.SetFont(FontOfHeight(height), colour);
    gc.DrawText(wxString::FromUTF8(text), x, y);
}

void CentredText(wxGraphicsContext& gc, const std::string& text, double x, double y, double w, double h, int height,
                 const wxColour& colour)
{
    DrawCentredCaption(gc, text.c_str(), x, y, w, h, colour, height);
}

// A column of the grid spans its slider and the edit above its right end.
wxRect ColumnRect(int output)
{
    // Input 0 stands for the whole column, since x depends on the output alone. For output 0 the
    // slider covers 87 to 100 dialog units and the edit 129 to 148, so the column spans 87 to 148.
    return MixerSliderRect(output, 0).Union(MixerEditRect(output, 0));
}

}  // namespace

void PaintMixerGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    // Part 0 is the title, 1 and 2 are the corner words and 3 to 6 the row heads. The count of 7
    // must grow with the highest index used below.
    const std::vector<std::string> parts = SplitCaption(caption, 7);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_GROUND));
    gc.DrawRectangle(0, 0, entry.width, entry.height);
    // The top strip, by which the panel is dragged.
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.DrawRectangle(0, 0, entry.width, MIXER_DRAG_HEIGHT);
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    // This line takes the last pixel row of the drag strip, row 29, so the strip and its edge
    // together are exactly MIXER_DRAG_HEIGHT high.
    gc.StrokeLine(0, MIXER_DRAG_HEIGHT - 0.5, entry.width, MIXER_DRAG_HEIGHT - 0.5);
    gc.StrokeLine(0.5, 0, 0.5, entry.height);
    gc.StrokeLine(entry.width - 0.5, 0, entry.width - 0.5, entry.height);
    gc.StrokeLine(0, entry.height - 0.5, entry.width, entry.height - 0.5);
    Text(gc, parts[0], 12, 6, TITLE_HEIGHT, ART_TEXT);

    const double right = entry.width - TABLE_LEFT;
    const double bottom = entry.height - 8;
    Panel(gc, TABLE_LEFT, TABLE_TOP, right - TABLE_LEFT, bottom - TABLE_TOP);
    // The row heads' cell ends where the first column's divider stands; both use the same
    // CELL_PAD, so they must change together.
    const double firstColumn = ColumnRect(0).x - CELL_PAD;

    // Column heads, each over its column, with a line between the columns.
    static const char* const HEADS[] = {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7/8"};
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    for (int o = 0; o < 7; ++o) {
        const wxRect column = ColumnRect(o);
        CentredText(gc, HEADS[o], column.x, TABLE_TOP + 4, column.width, HEAD_BOTTOM - TABLE_TOP - 8, HEAD_HEIGHT,
                    ART_TEXT);
        // Each divider stands to the left of its column. The one for output 0 separates the row
        // heads from the grid, and the panel's own edge closes the last column.
        const double x = column.x - CELL_PAD + 0.5;
        gc.StrokeLine(x, TABLE_TOP, x, bottom);
    }
    gc.StrokeLine(TABLE_LEFT, HEAD_BOTTOM + 0.5, right, HEAD_BOTTOM + 0.5);

    // The corner cell: inputs down the side, outputs along the top.
    gc.StrokeLine(TABLE_LEFT, TABLE_TOP, firstColumn, HEAD_BOTTOM);
    // The inputs' word sits at the lower left, under the diagonal, beside the row heads it names.
    Text(gc, parts[1], TABLE_LEFT + 6, HEAD_BOTTOM - 16, HEAD_HEIGHT - 1, ART_TEXT_DIM);
    gc.SetFont(FontOfHeight(HEAD_HEIGHT - 1), ART_TEXT_DIM);
    double tw = 0, th = 0;
    // The outputs' word ends 6 pixels before the first column, so its width is needed first. It is
    // measured after SetFont, because the extent depends on the current font.
    gc.GetTextExtent(wxString::FromUTF8(parts[2]), &tw, &th);
    gc.DrawText(wxString::FromUTF8(parts[2]), firstColumn - tw - 6, TABLE_TOP + 3);

    // Row heads, a line between the rows.
    for (int i = 0; i < 4; ++i) {
        const wxRect row = MixerEditRect(0, i).Union(MixerSliderRect(0, i));
        // The first row starts at the head line and the last ends at the panel's bottom; between
        // them a boundary lies 1 pixel above the next row's edit. The edit is higher than the
        // slider (47 against 58 units in row 0), so row.y is the edit's top and each top equals
        // the previous next.
        const double top = i == 0 ? HEAD_BOTTOM : row.y - 1;
        const double next = i == 3 ? bottom : MixerEditRect(0, i + 1).y - 1;
        CentredText(gc, parts[std::size_t(3 + i)], TABLE_LEFT + 2, top, firstColumn - TABLE_LEFT - 4, next - top,
                    LABEL_HEIGHT - 1, ART_TEXT_DIM);
        if (i < 3)
            gc.StrokeLine(TABLE_LEFT, next + 0.5, right, next + 0.5);
    }
}

void PaintDelayDlgGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    const std::vector<std::string> parts = SplitCaption(caption, 8);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_GROUND));
    gc.DrawRectangle(0, 0, entry.width, entry.height);

    // The car seen from above, the speakers' edits around its cabin.
    const wxRect fl = DelayDlgRect(DELAY_EDIT_RECTS[0]);
    const wxRect fr = DelayDlgRect(DELAY_EDIT_RECTS[1]);
    const wxRect ulf = DelayDlgRect(DELAY_EDIT_RECTS[5]);
    const wxRect center = DelayDlgRect(DELAY_EDIT_RECTS[4]);
    // The car's body is whatever the edits leave free: 30 pixels from the left and right ones, 10
    // below edit 4 and 10 above edit 5. Moving any of these four in the map reshapes the car.
    const double carLeft = fl.GetRight() + 30, carRight = fr.x - 30;
    const double carTop = center.GetBottom() + 10, carBottom = ulf.y - 10;
    // The height is the bottom edge, 16 below edit 5, less the top edge, 12 above edit 4.
    Panel(gc, 8, center.y - 12, entry.width - 16, ulf.GetBottom() + 16 - (center.y - 12));
    gc.SetBrush(wxBrush(ART_FACE));
    gc.SetPen(wxPen(ART_PANEL_EDGE.ChangeLightness(130), 1.5));
    gc.DrawRoundedRectangle(carLeft, carTop, carRight - carLeft, carBottom - carTop, 22);
    // Windscreen and rear window.
    gc.SetPen(wxPen(ART_TEXT_DIM, 1));
    gc.StrokeLine(carLeft + 14, carTop + 28, carRight - 14, carTop + 28);
    gc.StrokeLine(carLeft + 14, carBottom - 22, carRight - 14, carBottom - 22);

    // The channel names above their edits.
    for (int ch = 0; ch < DELAY_DLG_CHANNELS; ++ch) {
        const wxRect edit = DelayDlgRect(DELAY_EDIT_RECTS[std::size_t(ch)]);
        // The name's top is 16 pixels above the edit: 13 for the text and a gap of 3.
        Text(gc, parts[std::size_t(ch)], edit.x, edit.y - LABEL_HEIGHT - 3, LABEL_HEIGHT, ART_TEXT);
    }
    // The positions' heading above the seats, the unit's label before its button.
    const wxRect seat = DelayDlgRect(DELAY_SEAT_RECTS[0]);
    // Centred over the car's full width, not over seat 0, which only gives the height. The text
    // cell starts 21 pixels above the seat and is 15 high, leaving 6 between them.
    CentredText(gc, parts[6], carLeft, seat.y - LABEL_HEIGHT - 8, carRight - carLeft, LABEL_HEIGHT + 2,
                LABEL_HEIGHT - 1, ART_TEXT_DIM);
    const wxRect unit = DelayDlgRect(DELAY_UNIT_RECT);
    gc.SetFont(FontOfHeight(LABEL_HEIGHT), ART_TEXT_DIM);
    double tw = 0, th = 0;
    gc.GetTextExtent(wxString::FromUTF8(parts[7]), &tw, &th);
    // Right-aligned: the label ends 8 pixels before the button whatever its length in the current
    // language, and is centred on the button's height.
    gc.DrawText(wxString::FromUTF8(parts[7]), unit.x - tw - 8, unit.y + (DELAY_BUTTON_HEIGHT - th) / 2);
}

void PaintSeatButton(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    // Only the exact Checked state lights the seat; any state other than Checked and Hover gets
    // the plain face.
    const bool on = entry.state == ArtState::Checked;
    const bool hover = entry.state == ArtState::Hover;
    const double w = entry.width, h = entry.height;
    const wxColour fill = on ? ART_ACCENT : (hover ? ART_FACE_HOVER : ART_FACE);
    gc.SetBrush(wxBrush(ART_GROUND));
    gc.SetPen(*wxTRANSPARENT_PEN);
    // The ground goes first so that the corners outside the rounded shapes and the gap between
    // them match the dialog.
    gc.DrawRectangle(0, 0, w, h);
    // Seat back and cushion.
    gc.SetBrush(wxBrush(fill));
    gc.SetPen(wxPen(on ? ART_ACCENT.ChangeLightness(130) : ART_TEXT_DIM, 1));
    gc.DrawRoundedRectangle(1.5, 1.5, w - 3, 5, 2);
    // The cushion starts at 7.5, one pixel below the back's end at 6.5, and ends at h - 1.5, the
    // same margin as at the top.
    gc.DrawRoundedRectangle(2.5, 7.5, w - 5, h - 9, 2);
}
