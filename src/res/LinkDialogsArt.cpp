/*
 * Draws the grounds and buttons of two dialogs straight into a graphics context. The two ground
 * painters take their places from the dialog maps, so panels and captions follow the controls when
 * those move, and they split the caption into the texts they set. The two button painters ignore
 * the caption and begin with DrawCard, which turns the entry's state into a face and an edge;
 * IsLit then picks the colours of the details, so card and picture agree. No state is kept here
 * between calls, but the context keeps its pen and brush, so the order of setting and drawing
 * matters.
 */
#include "res/LinkDialogsArt.h"

#include <string>
#include <vector>

#include "res/ArtPainters.h"
#include "res/ArtPalette.h"
#include "res/CHLinkDlgMap.h"
#include "res/SelectModalDlgMap.h"
#include "res/SharedObjects.h"

namespace {

constexpr int TITLE_HEIGHT = 14;
constexpr int LABEL_HEIGHT = 13;

// An index past the end gives an empty text, so a caption with too few parts leaves a label blank.
// The pointer belongs to the vector's string and holds only while that vector lives unchanged.
const char* Part(const std::vector<std::string>& parts, std::size_t i)
{
    return i < parts.size() ? parts[i].c_str() : "";
}

void FillGround(wxGraphicsContext& gc, const ArtEntry& entry)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_GROUND));
    gc.DrawRectangle(0, 0, entry.width, entry.height);
}

// The half-pixel inset puts the 1-pixel pen on pixel centres, so the edge stays sharp and inside
// r: a width of 100 is outlined from 0.5 to 99.5.
void DrawPanel(wxGraphicsContext& gc, const wxRect& r)
{
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.DrawRoundedRectangle(r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, ART_PANEL_CORNER);
}

// Plain hover is not lit, while a pressed card is lit even before it is checked. DrawCard and both
// button painters share this test; a state added here changes all of them.
bool IsLit(ArtState state)
{
    return state == ArtState::Pressed || state == ArtState::Checked || state == ArtState::CheckedHover ||
           state == ArtState::CheckedPressed;
}

// A card face whose edge says the state: accent when chosen or pressed, brighter on hover.
void DrawCard(wxGraphicsContext& gc, const ArtEntry& entry)
{
    const bool lit = IsLit(entry.state);
    const bool hover = entry.state == ArtState::Hover;
    FillRoundedFace(gc, 1, 1, entry.width - 2, entry.height - 2,
                    lit ? ART_FACE_PRESSED : (hover ? ART_FACE_HOVER : ART_FACE), ART_PANEL_CORNER);
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The edge goes over the face, so it must come second. At 2 pixels wide and centred on 1.5 it
    // covers 0.5 to 2.5, which keeps the lit edge within the picture.
    gc.SetPen(wxPen(lit ? ART_ACCENT : (hover ? ART_TEXT_DIM : ART_PANEL_EDGE), lit ? 2 : 1));
    gc.DrawRoundedRectangle(1.5, 1.5, entry.width - 3, entry.height - 3, ART_PANEL_CORNER);
}

// A loudspeaker seen from the front: a box with its cone.
void DrawSpeaker(wxGraphicsContext& gc, double x, double y, double size, const wxColour& colour)
{
    // The box is only 0.8 of size wide; callers that align its right edge have to subtract that
    // width, not size.
    gc.SetPen(wxPen(colour, 1.5));
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    gc.DrawRoundedRectangle(x, y, size * 0.8, size, 2);
    gc.DrawEllipse(x + size * 0.15, y + size * 0.35, size * 0.5, size * 0.5);
    gc.DrawEllipse(x + size * 0.3, y + size * 0.1, size * 0.2, size * 0.2);
}

}  // namespace

void PaintPairLinkGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    FillGround(gc, entry);
    const std::vector<std::string> parts = SplitCaption(caption, 3);
    // Both rectangles come from the dialog's own map, the same source for the group, the captions
    // and the controls they surround.
    const wxRect left = PixelRectOf(CHLinkDlgControlOf(IDC_LINK_LEFT_TO_RIGHT).rect);
    const wxRect right = PixelRectOf(CHLinkDlgControlOf(IDC_LINK_RIGHT_TO_LEFT).rect);
    // One group holds the question, the two choices and their captions.
    const int margin = 10;
    // GetRight() is the last pixel inside a rectangle, hence the + 1 in the width. The height is a
    // bottom edge less the top of 8, and it is measured from the left choice alone, so the two
    // choices must stand on one row.
    const wxRect group(left.x - margin, 8, right.GetRight() - left.x + 2 * margin + 1,
                       left.GetBottom() + 2 * LABEL_HEIGHT + 6 - 8);
    DrawPanel(gc, group);
    DrawCentredCaption(gc, Part(parts, 0), group.x, group.y + 4, group.width, TITLE_HEIGHT + 6, ART_TEXT, TITLE_HEIGHT);
    const double labelY = left.GetBottom() + 5;
    DrawCentredCaption(gc, Part(parts, 1), left.x, labelY, left.width, LABEL_HEIGHT + 4, ART_TEXT_DIM, LABEL_HEIGHT);
    DrawCentredCaption(gc, Part(parts, 2), right.x, labelY, right.width, LABEL_HEIGHT + 4, ART_TEXT_DIM, LABEL_HEIGHT);
}

void PaintLinkChoice(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    DrawCard(gc, entry);
    const bool lit = IsLit(entry.state);
    const double w = entry.width, h = entry.height;
    // Two speakers joined by a link: the pair that one edit will tune.
    const double size = h * 0.5;
    const wxColour speaker = lit ? ART_TEXT : ART_TEXT_DIM;
    DrawSpeaker(gc, w * 0.18, (h - size) / 2, size, speaker);
    // Mirrors the first speaker: that one starts at 0.18 of the width, this one ends at 0.82. With
    // a width of 100 they leave 18 pixels at each side.
    DrawSpeaker(gc, w * 0.82 - size * 0.8, (h - size) / 2, size, speaker);
    const double linkW = w * 0.14, linkH = h * 0.16, cx = w / 2, cy = h / 2;
    gc.SetPen(wxPen(lit ? ART_LINKED : ART_TEXT_DIM, 2));
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    // The two links overlap around the centre. With linkW at 20 the first runs from cx - 17 to cx
    // + 3 and the second from cx - 3 to cx + 17, so they share 6 pixels and the pair stays
    // centred.
    gc.DrawRoundedRectangle(cx - linkW * 0.85, cy - linkH / 2, linkW, linkH, linkH / 2);
    gc.DrawRoundedRectangle(cx - linkW * 0.15, cy - linkH / 2, linkW, linkH, linkH / 2);
    // The chosen card carries a filled mark in its corner, so the choice reads at a glance.
    const double d = 10;
    gc.SetPen(wxPen(lit ? ART_ACCENT : ART_TEXT_DIM, 1.5));
    gc.SetBrush(lit ? wxBrush(ART_ACCENT) : *wxTRANSPARENT_BRUSH);
    gc.DrawEllipse(8, 8, d, d);
}

void PaintSelectModalGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    FillGround(gc, entry);
    const std::vector<std::string> parts = SplitCaption(caption, 3);
    // Relies on the order of the control table: its first two rows must be the layout buttons, in
    // the same order as the first two caption parts.
    for (int k = 0; k < 2; ++k) {
        const DialogControl& button = SELECT_MODAL_DLG_CONTROLS[std::size_t(k)];
        const double x = SelectModeButtonX(button.rect.x);
        const double y = SelectModeButtonY(button.rect.y);
        // The panel leaves 8 pixels around its content. Downwards that is 8, the picture, a gap of
        // 6, a label area of 26 and 8 again, which makes the 48 added to the picture's height.
        const wxRect panel(int(x) - 8, int(y) - 8, SELECT_MODE_PICTURE_WIDTH + 16,
                           SELECT_MODE_PICTURE_HEIGHT + 2 * LABEL_HEIGHT + 22);
        DrawPanel(gc, panel);
        DrawCentredCaption(gc, Part(parts, std::size_t(k)), panel.x, y + SELECT_MODE_PICTURE_HEIGHT + 6, panel.width,
                           2 * LABEL_HEIGHT, ART_TEXT, TITLE_HEIGHT);
    }
}

void PaintCarLayout(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    DrawCard(gc, entry);
    // The layout follows from the picture's id, and the state only changes colours. An id outside
    // these three is drawn with the centre speaker and single sub.
    const bool twoSubs = entry.id == IDB_SUB_MODE[0] || entry.id == IDB_SUB_MODE[1] || entry.id == IDB_SUB_MODE[2];
    const bool lit = IsLit(entry.state);
    const double w = entry.width, h = entry.height;
    // The car from above, its nose at the top.
    const double carW = w * 0.46, carH = h * 0.78, carX = (w - carW) / 2, carY = (h - carH) / 2;
    gc.SetPen(wxPen(lit ? ART_TEXT : ART_TEXT_DIM, 1.5));
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.DrawRoundedRectangle(carX, carY, carW, carH, carW * 0.3);
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    gc.DrawRoundedRectangle(carX + carW * 0.14, carY + carH * 0.24, carW * 0.72, carH * 0.16, 4);  // windscreen
    gc.DrawRoundedRectangle(carX + carW * 0.16, carY + carH * 0.72, carW * 0.68, carH * 0.1, 4);   // rear window
    // The four door speakers, dim: the layout does not change them.
    const double r = carW * 0.09;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_TEXT_DIM));
    for (double fy : {0.46, 0.64})
        for (double fx : {0.02, 0.98})
            gc.DrawEllipse(carX + carW * fx - r, carY + carH * fy - r, 2 * r, 2 * r);
    // Outputs 4 and 5 lit in the accent: a centre speaker in the dash and one sub in the
    // boot, or a left and a right sub in the boot.
    gc.SetBrush(wxBrush(lit ? ART_ACCENT : ART_TEXT));
    // The boot line at 0.88 lies below the rear window, which ends at 0.82 of the car's length.
    // The sub's radius is 0.135 of the car's width, so two subs at 0.3 and 0.7 stay apart.
    const double bootY = carY + carH * 0.88;
    const double subR = r * 1.5;
    if (twoSubs) {
        gc.DrawEllipse(carX + carW * 0.3 - subR, bootY - subR, 2 * subR, 2 * subR);
        gc.DrawEllipse(carX + carW * 0.7 - subR, bootY - subR, 2 * subR, 2 * subR);
    } else {
        gc.DrawRoundedRectangle(carX + carW * 0.38, carY + carH * 0.17, carW * 0.24, r * 1.4, 2);
        gc.DrawEllipse(carX + carW * 0.5 - subR, bootY - subR, 2 * subR, 2 * subR);
    }
}
