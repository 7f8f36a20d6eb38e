/*
 * Draws rounded control faces and centred captions into the graphics context the caller passes in.
 * A painter turns the entry's state into a face colour, fills the face over the entry's whole
 * size, and only then draws the caption, because the fill would cover text drawn earlier. Nothing
 * is kept between calls except the brush, pen and font left set on the context.
 */
#include "res/ArtPainters.h"

#include <algorithm>

#include "res/ArtPalette.h"
#include "res/SharedObjects.h"

wxColour FaceColour(ArtState state)
{
    switch (state) {
    case ArtState::Hover: return ART_FACE_HOVER;
    case ArtState::Pressed:
    case ArtState::CheckedPressed: return ART_FACE_PRESSED;
    case ArtState::Checked:
    case ArtState::Active: return ART_ACCENT;
    case ArtState::CheckedHover: return ART_ACCENT.ChangeLightness(112);
    case ArtState::Normal:
    case ArtState::Disabled: return ART_FACE;
    }
    return ART_FACE;
}

void FillRoundedFace(wxGraphicsContext& gc, double x, double y, double w, double h, const wxColour& face, double corner)
{
    // A gradient of a few percent gives the face its lift without shouting.
    const wxGraphicsBrush brush =
        gc.CreateLinearGradientBrush(x, y, x, y + h, face.ChangeLightness(104), face.ChangeLightness(97));
    gc.SetBrush(brush);
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    // The half-pixel inset puts the one-pixel edge on pixel centres, so it stays sharp and inside
    // the w by h area.
    gc.DrawRoundedRectangle(x + 0.5, y + 0.5, w - 1, h - 1, corner);
}

void DrawCentredCaption(wxGraphicsContext& gc, const char* caption, double x, double y, double w, double h,
                        const wxColour& colour, int pixelHeight)
{
    if (!caption || !*caption)
        return;
    const wxString text = wxString::FromUTF8(caption);
    // A caption a face cannot hold at the layout's height is set smaller until it fits.
    double tw = 0, th = 0;
    // pixelHeight must be at least 7, since the font is set only in this loop. A caption still too
    // wide at 7 is drawn at that height and overhangs evenly.
    for (int height = pixelHeight; height >= 7; --height) {
        gc.SetFont(FontOfHeight(height), colour);
        gc.GetTextExtent(text, &tw, &th);
        if (tw <= w - 4)
            break;
    }
    gc.DrawText(text, x + (w - tw) / 2, y + (h - th) / 2);
}

void PaintFace(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    FillRoundedFace(gc, 0, 0, entry.width, entry.height, FaceColour(entry.state), ART_BUTTON_CORNER);
    const bool lit = entry.state == ArtState::Checked || entry.state == ArtState::CheckedHover;
    const wxColour text = entry.state == ArtState::Disabled ? ART_TEXT_DIM : (lit ? *wxWHITE : ART_TEXT);
    // A 25-pixel face gives 20, cut to 14; an 18-pixel one gives 13.
    const int height = std::clamp(entry.height - 5, 8, 14);
    DrawCentredCaption(gc, caption, 0, 0, entry.width, entry.height, text, height);
}

void PaintPlaceholder(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    FillRoundedFace(gc, 0, 0, entry.width, entry.height, FaceColour(entry.state), ART_BUTTON_CORNER);
}

std::vector<std::string> SplitCaption(const char* caption, std::size_t parts)
{
    std::vector<std::string> split(1);
    for (const char* c = caption ? caption : ""; *c; ++c) {
        if (*c == '|')
            split.emplace_back();
        else
            split.back() += *c;
    }
    // "a|b" asked for three parts gives "a", "b" and ""; surplus parts are dropped.
    split.resize(parts);
    return split;
}
