/*
 * Draws control pictures from plain shapes, scaled or centred by the entry's width and height,
 * with the entry's state choosing colours and glyphs. Most glyph buttons lay down a face first and
 * then stroke or fill their sign over it, so that order matters. The painters keep nothing between
 * calls; what they share is the palette and the small helpers that sort states into hover and
 * checked. Pens and brushes stay set on the context, so each shape sets the ones it needs before
 * it is drawn.
 */
#include "res/ControlArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "res/ArtPainters.h"
#include "res/ArtPalette.h"

namespace {

const wxColour WELL(0x0B, 0x0E, 0x14);  // the groove's dark well
const wxColour KNOB(0xD5, 0xDA, 0xE4);  // a thumb's face
const wxColour KNOB_EDGE(0x6B, 0x74, 0x88);
const wxColour GLOW(0xFF, 0x8A, 0x2A);  // hot and selected speakers

// Pressed and CheckedPressed are not hover, so a button held down falls back to the plain face and
// the dimmer glyph colours.
bool IsHover(ArtState state)
{
    return state == ArtState::Hover || state == ArtState::CheckedHover;
}

bool IsChecked(ArtState state)
{
    return state == ArtState::Checked || state == ArtState::CheckedHover || state == ArtState::CheckedPressed;
}

// A neutral face whose hover is a step lighter: the glyph carries the state.
void GlyphFace(wxGraphicsContext& gc, const ArtEntry& entry)
{
    FillRoundedFace(gc, 0, 0, entry.width, entry.height, IsHover(entry.state) ? ART_FACE_HOVER : ART_FACE,
                    ART_BUTTON_CORNER);
}

void Stroke(wxGraphicsContext& gc, const wxColour& colour, double width)
{
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(colour).Width(width).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
}

// The transparent pen matters: an outline left from an earlier shape would otherwise frame the
// fill.
void FillAll(wxGraphicsContext& gc, const ArtEntry& entry, const wxColour& colour)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(colour));
    gc.DrawRectangle(0, 0, entry.width, entry.height);
}

}  // namespace

void PaintSliderChannel(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    const bool vertical = entry.height > entry.width;
    // Active flips the lighting, and being vertical flips it again. A vertical Active channel
    // gives true != true, so its groove is dark; a horizontal Active one gives true != false, so
    // it is lit. A square entry counts as horizontal.
    const bool lit = (entry.state == ArtState::Active) != vertical;
    FillAll(gc, entry, ART_PANEL);
    const double w = entry.width, h = entry.height;
    // Ticks across the travel, every tenth of it, the middle one longer.
    gc.SetPen(wxPen(ART_PANEL_EDGE.ChangeLightness(130), 1));
    for (int i = 0; i <= 10; ++i) {
        // Each tick is two strokes, one from either edge. In a vertical channel 30 wide the
        // ordinary ones span 1 to 7.6 and 22.4 to 29; the middle one spans 1 to 13 and 17 to 29,
        // and the groove, 5 thick here, covers the gap between them.
        const double reach = i == 5 ? 0.5 : 0.32;
        if (vertical) {
            // Rounding and then adding a half puts the one pixel pen on the centre of a pixel row,
            // so the tick stays sharp. At height 112 the ticks fall at 6.5, 16.5 and so on to
            // 106.5.
            const double y = std::round(6 + (h - 12) * i / 10.0) + 0.5;
            gc.StrokeLine(1, y, w * reach - 2, y);
            gc.StrokeLine(w * (1 - reach) + 2, y, w - 1, y);
        } else {
            const double x = std::round(6 + (w - 12) * i / 10.0) + 0.5;
            gc.StrokeLine(x, 1, x, h * reach - 1);
            gc.StrokeLine(x, h * (1 - reach) + 1, x, h - 1);
        }
    }
    const double thickness = vertical ? std::max(4.0, w / 6) : std::max(4.0, h / 5);
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    // The groove is drawn after the ticks so that it covers their inner ends.
    gc.SetBrush(wxBrush(lit ? ART_ACCENT : WELL));
    if (vertical)
        gc.DrawRoundedRectangle((w - thickness) / 2, 4, thickness, h - 8, thickness / 2);
    else
        gc.DrawRoundedRectangle(4, (h - thickness) / 2, w - 8, thickness, thickness / 2);
}

void PaintSliderThumb(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    // No smoothing: a blended edge would leave a fringe of the key colour round the knob.
    gc.SetAntialiasMode(wxANTIALIAS_NONE);
    // The key colour must go down first, over the whole picture, since whatever the knob leaves
    // uncovered is to become transparent.
    FillAll(gc, entry, wxColour(THUMB_KEY_RED, THUMB_KEY_GREEN, THUMB_KEY_BLUE));
    const bool active = entry.state == ArtState::Active;
    const double w = entry.width, h = entry.height;
    gc.SetPen(wxPen(active ? ART_ACCENT : KNOB_EDGE, 1));
    gc.SetBrush(wxBrush(active ? KNOB.ChangeLightness(108) : KNOB));
    // The knob starts one pixel in and stops short of the far edges, which leaves the corners in
    // the key colour. A 20 by 12 thumb has its outline from 1 to 18 across and from 1 to 10 down.
    gc.DrawRoundedRectangle(1, 1, w - 3, h - 3, 2);
    // The grip across the knob's middle.
    gc.SetPen(wxPen(active ? ART_ACCENT : ART_GROUND, 2));
    if (w >= h)
        gc.StrokeLine(3, std::floor(h / 2), w - 4, std::floor(h / 2));
    else
        gc.StrokeLine(std::floor(w / 2), 3, std::floor(w / 2), h - 4);
}

namespace {

void Glow(wxGraphicsContext& gc, double w, double h)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    // The gradient's radius is half the width, so the glow fades out fully at the left and right
    // ends. In a picture 40 by 20 it is still at half strength, alpha 85, where the ellipse ends
    // at the top and bottom.
    gc.SetBrush(gc.CreateRadialGradientBrush(w / 2, h / 2, w / 2, h / 2, w / 2,
                                             wxColour(GLOW.Red(), GLOW.Green(), GLOW.Blue(), 170),
                                             wxColour(GLOW.Red(), GLOW.Green(), GLOW.Blue(), 0)));
    gc.DrawEllipse(0, 0, w, h);
}

}  // namespace

void PaintTweeter(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    const double w = entry.width, h = entry.height;
    // Any state but Normal counts as hot, so hovered, selected and active speakers look the same.
    const bool hot = entry.state != ArtState::Normal;
    if (hot)
        Glow(gc, w, h);
    // The dome is sized by the height alone and centred across the width. At 30 by 20 it is 16
    // wide from x 7, and the plate behind it is 22 wide from x 4, so the picture should be at
    // least two pixels wider than high.
    const double dome = h - 4;
    gc.SetPen(wxPen(hot ? GLOW : ART_PANEL_EDGE.ChangeLightness(150), 1));
    gc.SetBrush(wxBrush(wxColour(0x3A, 0x42, 0x58, 230)));
    gc.DrawEllipse((w - dome - 6) / 2, 2 - 0.5, dome + 6, dome + 1);
    gc.SetPen(*wxTRANSPARENT_PEN);
    // The gradient starts one pixel up and left of the dome's centre, which puts the highlight off
    // centre and makes the dome look round.
    gc.SetBrush(gc.CreateRadialGradientBrush(w / 2 - 1, h / 2 - 1, w / 2, h / 2, dome / 2,
                                             hot ? wxColour(255, 214, 160) : wxColour(0xC8, 0xCE, 0xDA),
                                             hot ? GLOW : wxColour(0x5A, 0x63, 0x78)));
    gc.DrawEllipse((w - dome) / 2, 3, dome, dome - 1);
}

void PaintWoofer(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    const double w = entry.width, h = entry.height;
    const bool hot = entry.state != ArtState::Normal;
    if (hot)
        Glow(gc, w, h);
    gc.SetPen(wxPen(hot ? GLOW : ART_PANEL_EDGE.ChangeLightness(150), 1));
    gc.SetBrush(wxBrush(wxColour(0x2A, 0x30, 0x42, 235)));
    gc.DrawEllipse(2.5, 1.5, w - 5, h - 3);
    gc.SetBrush(wxBrush(wxColour(0x15, 0x19, 0x24, 235)));
    gc.SetPen(wxPen(hot ? GLOW.ChangeLightness(80) : ART_PANEL_EDGE, 1));
    // Unlike the tweeter's dome, the cone stretches with both sizes. The fixed insets need a
    // picture more than 13 wide and 7 high.
    gc.DrawEllipse(6.5, 3.5, w - 13, h - 7);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(hot ? GLOW : wxColour(0x98, 0xA1, 0xB3)));
    gc.DrawEllipse(w / 2 - 2, h / 2 - 2, 4, 4);
}

void PaintConnect(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    const bool online = IsChecked(entry.state);
    GlyphFace(gc, entry);
    constexpr double LED_RADIUS = 3.5, LED_X = 9.5;
    const double cy = entry.height / 2.0;
    const wxColour led = online ? ART_ON : ART_OFF;
    // A soft halo makes the lit LED read from across the car.
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(led.Red(), led.Green(), led.Blue(), 70)));
    gc.DrawEllipse(LED_X - LED_RADIUS - 2, cy - LED_RADIUS - 2, 2 * LED_RADIUS + 4, 2 * LED_RADIUS + 4);
    gc.SetBrush(wxBrush(led));
    gc.DrawEllipse(LED_X - LED_RADIUS, cy - LED_RADIUS, 2 * LED_RADIUS, 2 * LED_RADIUS);
    // This comes to 15, exactly where the halo ends, so the caption never runs over it. The text
    // is centred in the space that is left, not in the whole button.
    const double textLeft = LED_X + LED_RADIUS + 2;
    DrawCentredCaption(gc, caption, textLeft, 0, entry.width - textLeft, entry.height, ART_TEXT,
                       std::clamp(entry.height - 9, 8, 14));
}

void PaintMute(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    GlyphFace(gc, entry);
    const bool on = IsChecked(entry.state);
    const wxColour colour = on ? ART_ON : ART_OFF;
    const double cy = entry.height / 2.0;
    // The glyph is about 12 to 13 pixels wide with its waves or cross, so starting 6 left of the
    // middle centres the whole sign rather than the speaker alone.
    const double x = entry.width / 2.0 - 6;
    // The speaker: a box and its horn.
    wxGraphicsPath speaker = gc.CreatePath();
    speaker.MoveToPoint(x, cy - 2);
    speaker.AddLineToPoint(x + 2.5, cy - 2);
    speaker.AddLineToPoint(x + 6, cy - 5);
    speaker.AddLineToPoint(x + 6, cy + 5);
    speaker.AddLineToPoint(x + 2.5, cy + 2);
    speaker.AddLineToPoint(x, cy + 2);
    speaker.CloseSubpath();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(colour));
    gc.FillPath(speaker);
    if (on) {
        Stroke(gc, colour, 1.3);
        for (double r : {3.5, 6.5}) {
            // A path of its own for each wave keeps the two arcs from being joined by a line.
            wxGraphicsPath wave = gc.CreatePath();
            // The angles are radians, about 52 degrees up and down from the horn's mouth. The
            // clockwise flag takes the short way through the right side; the other way would sweep
            // back over the speaker.
            wave.AddArc(x + 6, cy, r, -0.9, 0.9, true);
            gc.StrokePath(wave);
        }
    } else {
        Stroke(gc, colour, 1.5);
        gc.StrokeLine(x + 8.5, cy - 3, x + 13.5, cy + 3);
        gc.StrokeLine(x + 8.5, cy + 3, x + 13.5, cy - 3);
    }
}

void PaintLink(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    GlyphFace(gc, entry);
    const bool linked = IsChecked(entry.state);
    const wxColour colour = linked ? ART_LINKED : (IsHover(entry.state) ? ART_TEXT : ART_TEXT_DIM);
    const double w = entry.width, h = entry.height;
    Stroke(gc, colour, 1.6);
    // The links must be hollow: a filled second one would hide the end of the first where they
    // overlap.
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    const double linkW = w * 0.42, linkH = h * 0.34;
    // At width 50 the links span 8 to 29 and 21 to 42, so they overlap by 8 pixels and read as a
    // chain.
    gc.DrawRoundedRectangle(w * 0.16, h / 2 - linkH / 2, linkW, linkH, linkH / 2);
    gc.DrawRoundedRectangle(w * 0.84 - linkW, h / 2 - linkH / 2, linkW, linkH, linkH / 2);
}

void PaintCurveGlyph(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    GlyphFace(gc, entry);
    const bool shown = IsChecked(entry.state);
    const double w = entry.width, h = entry.height;
    Stroke(gc, shown ? ART_ACCENT : (IsHover(entry.state) ? ART_TEXT : ART_TEXT_DIM), shown ? 2.0 : 1.3);
    wxGraphicsPath curve = gc.CreatePath();
    curve.MoveToPoint(4, h * 0.62);
    // The control points on either side of the joint at 0.55 w, 0.3 h lie in one line at equal
    // distances (0.15 w, 0.08 h), so the two halves meet without a kink. Moving one means moving
    // the other.
    curve.AddCurveToPoint(w * 0.35, h * 0.62, w * 0.4, h * 0.22, w * 0.55, h * 0.3);
    curve.AddCurveToPoint(w * 0.7, h * 0.38, w * 0.72, h * 0.68, w - 4, h * 0.62);
    gc.StrokePath(curve);
}

void PaintRadioDot(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    // Clear round the ring: the form's picture shows through, so the unit names beside the
    // buttons read as one row with them.
    const double d = std::min(entry.width, entry.height) - 3;
    const double x = (entry.width - d) / 2, y = (entry.height - d) / 2;
    const bool checked = IsChecked(entry.state);
    gc.SetPen(wxPen(checked ? ART_ACCENT : (IsHover(entry.state) ? ART_TEXT : ART_TEXT_DIM), 1.5));
    gc.SetBrush(wxBrush(IsHover(entry.state) ? ART_FACE_HOVER : WELL));
    gc.DrawEllipse(x, y, d, d);
    if (checked) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(ART_ACCENT));
        gc.DrawEllipse(x + d / 4, y + d / 4, d / 2, d / 2);
    }
}

void PaintFaderGlyph(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    GlyphFace(gc, entry);
    const double w = entry.width, h = entry.height;
    const wxColour colour = IsHover(entry.state) ? ART_TEXT : ART_TEXT_DIM;
    const double knobs[] = {0.62, 0.36, 0.52};
    for (int i = 0; i < 3; ++i) {
        const double x = w * (0.27 + 0.23 * i);
        // The pen is set anew on each pass because drawing the knob leaves it transparent.
        Stroke(gc, colour, 1.0);
        gc.StrokeLine(x, 3.5, x, h - 3.5);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(IsHover(entry.state) ? ART_ACCENT : colour));
        // The knob heights are fractions from the top, and the offsets centre the 4 by 3 knob on
        // its stroke.
        gc.DrawRectangle(x - 2, h * knobs[i] - 1.5, 4, 3);
    }
}

void PaintWindowButton(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    // The caption only selects the sign and is never drawn as text. Anything but "x", null
    // included, gives the dash, so an entry for a close button needs "x" in both languages.
    const bool close = caption && std::strcmp(caption, "x") == 0;
    const bool hover = IsHover(entry.state);
    FillRoundedFace(gc, 0, 0, entry.width, entry.height, hover && close ? ART_OFF : (hover ? ART_FACE_HOVER : ART_FACE),
                    ART_BUTTON_CORNER);
    const double cx = entry.width / 2.0, cy = entry.height / 2.0;
    Stroke(gc, hover ? *wxWHITE : ART_TEXT_DIM, 1.4);
    if (close) {
        gc.StrokeLine(cx - 3, cy - 3, cx + 3, cy + 3);
        gc.StrokeLine(cx - 3, cy + 3, cx + 3, cy - 3);
    } else {
        gc.StrokeLine(cx - 4, cy + 1, cx + 4, cy + 1);
    }
}
