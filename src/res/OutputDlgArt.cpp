#include "res/OutputDlgArt.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "res/ArtPainters.h"
#include "res/ArtPalette.h"
#include "res/OutputDlgMap.h"
#include "res/SharedObjects.h"

namespace {

const wxColour WELL(0x10, 0x13, 0x1C);  // inside a box frame: the boxes take this colour
const wxColour GROOVE(0x0B, 0x0E, 0x14);
const wxColour LED_RED(0xF0, 0x3E, 0x44);

// The slider's channel and thumb as the panel sets them up.
constexpr int CHANNEL_HEIGHT = 117;
constexpr int THUMB_HEIGHT = 12;
constexpr int THUMB_MARGIN_TOP = 5, THUMB_MARGIN_BOTTOM = 1;
constexpr int THUMB_MARGIN_LEFT = 6, THUMB_MARGIN_RIGHT = 1;
constexpr int GAIN_POS_MAX = 400;

constexpr int TITLE_HEIGHT = 12;
constexpr int SCALE_HEIGHT = 10;
constexpr double TITLE_X = 6;

wxRect BoxRect(int id)
{
    const PanelControl* box = FindOutputDlgControl(id);
    return box ? PanelPixelRectOf(box->rect) : wxRect();
}

void DrawTitle(wxGraphicsContext& gc, const std::string& title, double top, double height)
{
    gc.SetFont(FontOfHeight(TITLE_HEIGHT), ART_TEXT_DIM);
    double w = 0, h = 0;
    const wxString text = wxString::FromUTF8(title);
    gc.GetTextExtent(text, &w, &h);
    gc.DrawText(text, TITLE_X, top + (height - h) / 2);
}

// One row of frames, 30 pixels wide and 17 high, each a pixel outside its box at the left
// and top, so the box's text sits in the middle of its frame.
void DrawFrameRow(wxGraphicsContext& gc, int firstId, int frameTop)
{
    constexpr double FRAME_W = 30, FRAME_H = 17;
    gc.SetPen(wxPen(ART_PANEL_EDGE.ChangeLightness(115), 1));
    gc.SetBrush(wxBrush(WELL));
    for (int n = 0; n < EQ_BAND_COUNT; ++n) {
        const wxRect box = BoxRect(firstId + n);
        gc.DrawRoundedRectangle(box.x - 1 + 0.5, frameTop + 0.5, FRAME_W - 1, FRAME_H - 1, 3);
    }
}

void DrawGainScale(wxGraphicsContext& gc, int sliderTop, double right)
{
    static constexpr std::array<std::pair<int, const char*>, 5> MARKS = {
        {{400, "+20"}, {300, "+10"}, {200, "0"}, {100, "-10"}, {0, "-20"}}};
    gc.SetFont(FontOfHeight(SCALE_HEIGHT), ART_TEXT_DIM);
    for (const auto& [pos, text] : MARKS) {
        const double y = sliderTop + EqSliderRowOf(pos);
        double w = 0, h = 0;
        gc.GetTextExtent(text, &w, &h);
        gc.DrawText(text, right - 6 - w, y - h / 2);
        gc.SetPen(wxPen(pos == 200 ? ART_TEXT_DIM : ART_PANEL_EDGE.ChangeLightness(140), 1));
        gc.StrokeLine(right - 4, y + 0.5, right, y + 0.5);
    }
}

}  // namespace

int EqSliderRowOf(int gainPos)
{
    const int travel = CHANNEL_HEIGHT - THUMB_MARGIN_TOP - THUMB_MARGIN_BOTTOM - THUMB_HEIGHT;
    // The raw position runs from the top, where the highest gain sits.
    const double ratio = double(GAIN_POS_MAX - gainPos) / GAIN_POS_MAX;
    return THUMB_MARGIN_TOP + THUMB_HEIGHT / 2 + int(travel * ratio);
}

void PaintOutputDlgGround(wxGraphicsContext& gc, const ArtEntry& entry, const char* caption)
{
    const std::vector<std::string> titles = SplitCaption(caption, 5);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.DrawRectangle(0, 0, entry.width, entry.height);
    // The edge of the EQ area, inside what the host shows.
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.SetBrush(*wxTRANSPARENT_BRUSH);
    gc.DrawRoundedRectangle(0.5, 0.5, OUTPUT_DLG_SHOWN_WIDTH - 1, OUTPUT_DLG_SHOWN_HEIGHT - 1, ART_PANEL_CORNER);

    const wxRect label = BoxRect(IDC_BAND_LABEL);
    const wxRect freq = BoxRect(IDC_BAND_FREQ), q = BoxRect(IDC_BAND_Q), gain = BoxRect(IDC_BAND_GAIN);
    DrawTitle(gc, titles[0], label.y, label.height);
    const std::array<std::pair<wxRect, const std::string*>, 3> rows = {
        {{freq, &titles[1]}, {q, &titles[2]}, {gain, &titles[3]}}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const wxRect& box = rows[r].first;
        DrawFrameRow(gc, std::array{IDC_BAND_FREQ, IDC_BAND_Q, IDC_BAND_GAIN}[r], box.y - 1);
        DrawTitle(gc, *rows[r].second, box.y - 1, 17);
    }

    // The sliders' block under the boxes, with the scale at its left.
    const wxRect slider = BoxRect(IDC_BAND_SLIDER);
    const double split = gain.y + 17;
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.StrokeLine(TITLE_X, split + 0.5, OUTPUT_DLG_SHOWN_WIDTH - TITLE_X, split + 0.5);
    DrawGainScale(gc, slider.y, freq.x - 1);

    const wxRect bypass = BoxRect(IDC_BAND_BYPASS);
    DrawTitle(gc, titles[4], bypass.y - 1, 15 + 2);
}

void PaintEqSliderChannel(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    // The slider draws its active picture above the thumb and its normal one below, so
    // the groove fills from the bottom up to the thumb, as a bar of the band's gain.
    const bool filled = entry.state != ArtState::Active;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ART_PANEL));
    gc.DrawRectangle(0, 0, entry.width, entry.height);
    // The thumb's travel is between its margins; the groove runs down its middle.
    const double middle = THUMB_MARGIN_LEFT + (entry.width - THUMB_MARGIN_LEFT - THUMB_MARGIN_RIGHT) / 2.0;
    gc.SetPen(wxPen(ART_PANEL_EDGE.ChangeLightness(135), 1));
    for (int pos = 0; pos <= GAIN_POS_MAX; pos += 50) {
        const double y = EqSliderRowOf(pos) + 0.5;
        const double reach = pos == GAIN_POS_MAX / 2 ? 8 : (pos % 100 == 0 ? 5 : 3);
        gc.StrokeLine(middle - 4 - reach, y, middle - 4, y);
        gc.StrokeLine(middle + 4, y, middle + 4 + reach, y);
    }
    constexpr double GROOVE_W = 4;
    gc.SetPen(wxPen(filled ? ART_ACCENT.ChangeLightness(80) : ART_PANEL_EDGE, 1));
    gc.SetBrush(wxBrush(filled ? ART_ACCENT.ChangeLightness(70) : GROOVE));
    const double top = EqSliderRowOf(GAIN_POS_MAX) - 3, bottom = EqSliderRowOf(0) + 3;
    gc.DrawRoundedRectangle(middle - GROOVE_W / 2, top, GROOVE_W, bottom - top, GROOVE_W / 2);
}

void PaintBandBypass(wxGraphicsContext& gc, const ArtEntry& entry, const char*)
{
    const bool hover = entry.state == ArtState::Hover || entry.state == ArtState::CheckedHover;
    const bool bypassed = entry.state == ArtState::Checked || entry.state == ArtState::CheckedHover;
    FillRoundedFace(gc, 0, 0, entry.width, entry.height, hover ? ART_FACE_HOVER : ART_FACE, ART_BUTTON_CORNER);
    const double cx = entry.width / 2.0, cy = entry.height / 2.0;
    if (bypassed) {
        gc.SetPen(wxPen(ART_TEXT_DIM, 1));
        gc.SetBrush(*wxTRANSPARENT_BRUSH);
        gc.DrawEllipse(cx - 4.5, cy - 4.5, 9, 9);
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(*wxWHITE));
        gc.DrawEllipse(cx - 2, cy - 2, 4, 4);
        return;
    }
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(gc.CreateRadialGradientBrush(cx - 1, cy - 1, cx, cy, 5, LED_RED.ChangeLightness(135), LED_RED));
    gc.DrawEllipse(cx - 4.5, cy - 4.5, 9, 9);
}
