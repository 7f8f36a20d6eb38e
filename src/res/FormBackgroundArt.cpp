#include "res/FormBackgroundArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>

#include "res/ArtPalette.h"
#include "res/FormIds.h"
#include "res/FormLayout.h"
#include "res/SharedObjects.h"

namespace {

// ---- sizes of the layout -----------------------------------------------------------------

constexpr int FORM_W = 1280;
constexpr int TOP_BAR_HEIGHT = 29;
constexpr int EDGE_MARGIN = 4;  // panels keep this far from the picture's edges
constexpr int PANEL_PAD_X = 8;  // a panel's room beside its controls
constexpr int PANEL_PAD_Y = 5;
constexpr int PANEL_GAP = 3;  // the least ground between two panels
constexpr int LABEL_GAP = 5;  // between a control and the label beside it
constexpr int MIN_TEXT_HEIGHT = 7;

// Extra colours of the pictures; the palette gives the rest.
const wxColour WELL(0x0B, 0x0E, 0x14);
const wxColour TOP_BAR(0x1B, 0x20, 0x30);
const wxColour CAR_BODY(0x22, 0x28, 0x3B);
const wxColour CAR_EDGE(0x3E, 0x48, 0x66);
const wxColour CAR_CABIN(0x19, 0x1E, 0x2C);
const wxColour CAR_SEAT(0x2C, 0x34, 0x4B);
const wxColour CAR_GLASS(0x2A, 0x3B, 0x5A);
const wxColour PLACE_RING(0x4A, 0x55, 0x74);

// The gain sliders' thumb travel: the thumb's centre runs from half a thumb below the
// channel's top to half a thumb above its bottom (no margins above or below), top = 0 dB.
constexpr int GAIN_CHANNEL_FACE = 283;
constexpr int GAIN_THUMB_FACE = 218;
// The channel's own ticks fall every tenth of the travel (6 dB); the numbers stand at
// every second one.
constexpr int GAIN_SCALE_STEP_DB = 12;
constexpr int GAIN_RANGE_DB = 60;

int Right(const wxRect& r)
{
    return r.x + r.width;  // just outside, as the layout counts
}

int Bottom(const wxRect& r)
{
    return r.y + r.height;
}

wxRect Span(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

wxRect Padded(const wxRect& r, int dx, int dy)
{
    return Span(r.x - dx, r.y - dy, Right(r) + dx, Bottom(r) + dy);
}

int StripId(int base, int k)
{
    return base + k;
}

// The union of the rectangles of the controls first..first+count-1.
wxRect RowUnion(int first, int count)
{
    wxRect all = FormPixelRect(first);
    for (int id = first + 1; id < first + count; ++id)
        all.Union(FormPixelRect(id));
    return all;
}

// ---- the labels -----------------------------------------------------------------------------

struct LabelStyle {
    LabelAlign align;
    int pixelHeight;
    bool bold;
    bool primary;
};

constexpr LabelStyle SIDE_LABEL{LabelAlign::Left, 10, true, false};
constexpr LabelStyle BAR_LABEL{LabelAlign::Right, 12, false, false};
constexpr LabelStyle HEADING{LabelAlign::Left, 11, true, false};
constexpr LabelStyle COLUMN_HEAD{LabelAlign::Centre, 12, true, true};
constexpr LabelStyle ROW_LABEL{LabelAlign::Centre, 10, false, false};
constexpr LabelStyle SCALE_NUMBER{LabelAlign::Right, 9, false, false};

void AddLabel(FormBackgroundLayout& layout, const char* en, const char* cn, const wxRect& box, const LabelStyle& style)
{
    layout.labels.push_back({en, cn, box, style.align, style.pixelHeight, style.bold, style.primary});
}

// A label just left of a control, right-aligned against it.
wxRect BoxBefore(const wxRect& control, int width)
{
    return {control.x - LABEL_GAP - width, control.y, width, control.height};
}

// A label just right of a control, as wide as the room up to limitX.
wxRect BoxAfter(const wxRect& control, int limitX)
{
    const int left = Right(control) + LABEL_GAP;
    return {left, control.y, limitX - left, control.height};
}

// ---- the parts ------------------------------------------------------------------------------

void LayOutTopBar(FormBackgroundLayout& layout)
{
    layout.topBar = {0, 0, FORM_W, TOP_BAR_HEIGHT};
    layout.buttonWells.push_back(
        Padded(FormPixelUnion({ID_SETTINGS_MENU, ID_PRESET_MENU, ID_LINK_PAIRS, ID_MIXER}), 4, 3));
    layout.buttonWells.push_back(Padded(FormPixelUnion({ID_MINIMIZE, ID_CLOSE}), 4, 3));

    const wxRect connect = FormPixelRect(ID_CONNECT);
    const wxRect volume = FormPixelRect(ID_MASTER_EDIT);
    const wxRect volumeLabel = BoxBefore(volume, 46);
    const int brandLeft = Right(connect) + 10;
    AddLabel(layout, "KRM-910", "KRM-910", Span(brandLeft, 0, volumeLabel.x - 4, TOP_BAR_HEIGHT),
             {LabelAlign::Left, 16, true, true});
    AddLabel(layout, "Volume", "音量", volumeLabel, BAR_LABEL);
    AddLabel(layout, "Input", "输入", BoxBefore(FormPixelRect(ID_INPUT_SOURCE), 50), BAR_LABEL);
    AddLabel(layout, "Level", "等级", BoxBefore(FormPixelRect(ID_LEVEL_LIST), 50), BAR_LABEL);
    layout.editWells.push_back(volume);
}

void LayOutStrip(FormBackgroundLayout& layout, int k, int bottomLimit)
{
    const wxRect select = FormPixelRect(StripId(ID_SELECT_FIRST, k));
    const wxRect mute = FormPixelRect(StripId(ID_MUTE_FIRST, k));
    const wxRect polarity = FormPixelRect(StripId(ID_POLARITY_FIRST, k));
    const wxRect slider = FormPixelRect(StripId(ID_GAIN_SLIDER_FIRST, k));
    const wxRect gain = FormPixelRect(StripId(ID_GAIN_EDIT_FIRST, k));
    const wxRect all = select.Union(mute).Union(polarity).Union(slider).Union(gain);
    const wxRect padded = Padded(all, PANEL_PAD_X, PANEL_PAD_Y);
    const wxRect strip = Span(std::max(padded.x, EDGE_MARGIN), std::max(padded.y, TOP_BAR_HEIGHT + PANEL_GAP),
                              std::min(Right(padded), FORM_W - EDGE_MARGIN), std::min(Bottom(padded), bottomLimit));
    layout.strips[std::size_t(k)] = strip;

    const int besideLimit = slider.x - 4;
    AddLabel(layout, "MUTE", "静音", BoxAfter(mute, besideLimit), SIDE_LABEL);
    AddLabel(layout, "PHASE", "相位", BoxAfter(polarity, besideLimit), SIDE_LABEL);
    // The polarity button reaches down into the gain edit's row.
    AddLabel(layout, "GAIN", "增益",
             Span(Right(polarity) + LABEL_GAP, std::max(gain.y, Bottom(polarity)), gain.x - LABEL_GAP, Bottom(gain)),
             {LabelAlign::Right, 10, true, false});
    layout.editWells.push_back(gain);

    // The scale beside the slider: a number a step, level with the thumb's centre there.
    const ArtEntry* channel = FindArt(GAIN_CHANNEL_FACE);
    const ArtEntry* thumb = FindArt(GAIN_THUMB_FACE);
    if (!channel || !thumb)
        return;
    const int travel = channel->height - thumb->height;
    static const char* const NUMBERS[] = {"0", "-12", "-24", "-36", "-48", "-60"};
    for (int step = 0; step * GAIN_SCALE_STEP_DB <= GAIN_RANGE_DB; ++step) {
        const int y = slider.y + thumb->height / 2 + travel * step * GAIN_SCALE_STEP_DB / GAIN_RANGE_DB;
        const wxRect box = Span(Right(slider) + 5, y - 6, Right(strip) - 2, y + 6);
        AddLabel(layout, NUMBERS[step], NUMBERS[step], box, SCALE_NUMBER);
    }
}

void LayOutGraphFrame(FormBackgroundLayout& layout, const wxRect& eqHost)
{
    const wxRect graph = FormPixelRect(ID_GRAPH);
    const wxRect curves = RowUnion(ID_CURVE_FIRST, VISIBLE_STRIP_LABELS);
    const wxRect names = RowUnion(ID_STRIP_LABEL_FIRST, VISIBLE_STRIP_LABELS);
    layout.graphFrame = Span(graph.x - 6, graph.y - PANEL_GAP, FORM_W - EDGE_MARGIN + 1, eqHost.y - PANEL_GAP - 1);
    const wxRect column = curves.Union(names);
    AddLabel(layout, "Curves", "曲线",
             Span(curves.x - 4, layout.graphFrame.y + 3, Right(layout.graphFrame) - 2, column.y - 2),
             {LabelAlign::Left, 10, true, false});
}

void LayOutCrossover(FormBackgroundLayout& layout)
{
    const wxRect hpf = FormPixelUnion({ID_HPF_EDIT, ID_HPF_FAMILY, ID_HPF_SLOPE});
    const wxRect lpf = FormPixelUnion({ID_LPF_EDIT, ID_LPF_FAMILY, ID_LPF_SLOPE});
    const wxRect all = hpf.Union(lpf);
    const wxRect box = Span(all.x - PANEL_PAD_X, layout.graphFrame.y, Right(all) + PANEL_PAD_X, Bottom(all) + 4);
    layout.crossover = box;

    const wxRect hpfFreq = FormPixelRect(ID_HPF_EDIT);
    const int headTop = hpfFreq.y - 18;
    AddLabel(layout, "CROSSOVER", "分频器", {box.x + 8, box.y + 4, box.width - 16, 14}, HEADING);
    layout.crossoverDiagram = Span(all.x, box.y + 24, Right(all), headTop - 4);
    AddLabel(layout, "HPF", "高通", {hpf.x, headTop, hpf.width, 16}, COLUMN_HEAD);
    AddLabel(layout, "LPF", "低通", {lpf.x, headTop, lpf.width, 16}, COLUMN_HEAD);

    // The rows between the two columns say what each row of controls holds.
    const int middleLeft = Right(hpf) + 2;
    const int middleRight = lpf.x - 2;
    const auto row = [&](int id, const char* en, const char* cn) {
        const wxRect control = FormPixelRect(id);
        AddLabel(layout, en, cn, Span(middleLeft, control.y, middleRight, Bottom(control)), ROW_LABEL);
    };
    row(ID_HPF_EDIT, "Freq", "频率");
    row(ID_HPF_SLOPE, "Slope", "斜率");
    row(ID_HPF_FAMILY, "Type", "类型");
    layout.editWells.push_back(hpfFreq);
    layout.editWells.push_back(FormPixelRect(ID_LPF_EDIT));
}

// The speaker picture buttons that the form places (2707 and 2710 it does not).
std::vector<wxRect> SpeakerPlaces()
{
    std::vector<wxRect> places;
    for (int id = ID_PICTURE_FIRST; id < ID_PICTURE_FIRST + SPEAKER_POSITIONS; ++id) {
        const FormControl* control = FindFormControl(id);
        if (control && control->visible)
            places.push_back(FormPixelRect(*control));
    }
    return places;
}

void LayOutCar(FormBackgroundLayout& layout)
{
    wxRect speakers;
    for (const wxRect& place : SpeakerPlaces())
        speakers = speakers.IsEmpty() ? place : speakers.Union(place);
    // The body holds every speaker place; it starts under the crossover box and ends above
    // the lowest row of delay edits.
    const wxRect lowestDelays =
        FormPixelUnion({ID_DELAY_EDIT_FIRST + 12, ID_DELAY_EDIT_FIRST + 13, ID_DELAY_EDIT_FIRST + 14});
    layout.car = Span(speakers.x - 3, Bottom(layout.crossover) + 6, Right(speakers) + 1, lowestDelays.y - 3);

    // The unit names beside the delay-unit buttons, left to right cm, ms, inch.
    const wxRect cm = FormPixelRect(ID_UNIT_CM);
    const wxRect ms = FormPixelRect(ID_UNIT_MS);
    const wxRect inch = FormPixelRect(ID_UNIT_INCH);
    AddLabel(layout, "cm", "厘米", BoxAfter(cm, ms.x - 4), {LabelAlign::Left, 12, false, true});
    AddLabel(layout, "ms", "毫秒", BoxAfter(ms, inch.x - 4), {LabelAlign::Left, 12, false, true});
    AddLabel(layout, "inch", "英寸", BoxAfter(inch, Right(layout.crossover)), {LabelAlign::Left, 12, false, true});
}

void LayOutEqArea(FormBackgroundLayout& layout, const wxRect& eqHost)
{
    layout.eqArea = Padded(eqHost, PANEL_GAP, PANEL_GAP);
    const wxRect tools = FormPixelUnion({ID_EQ_RESET, ID_ALL_BYPASS});
    layout.eqTools = Span(layout.crossover.x, tools.y - PANEL_PAD_Y, Right(layout.crossover), Bottom(layout.eqArea));
}

FormBackgroundLayout LayOut()
{
    FormBackgroundLayout layout;
    const wxRect eqHost = FormPixelRect(ID_EQ_HOST);
    LayOutTopBar(layout);
    LayOutGraphFrame(layout, eqHost);
    for (int k = 0; k < FORM_STRIPS; ++k)
        LayOutStrip(layout, k, layout.graphFrame.y - PANEL_GAP);
    LayOutCrossover(layout);
    LayOutCar(layout);
    LayOutEqArea(layout, eqHost);
    return layout;
}

// ---- drawing --------------------------------------------------------------------------------

void FillRect(wxGraphicsContext& gc, const wxRect& r, const wxColour& colour)
{
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(colour));
    gc.DrawRectangle(r.x, r.y, r.width, r.height);
}

// A raised panel: the panel colour with a faint lift towards its top and a 1 px edge.
void DrawPanel(wxGraphicsContext& gc, const wxRect& r)
{
    gc.SetBrush(gc.CreateLinearGradientBrush(r.x, r.y, r.x, Bottom(r), ART_PANEL.ChangeLightness(103),
                                             ART_PANEL.ChangeLightness(99)));
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.DrawRoundedRectangle(r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, ART_PANEL_CORNER);
}

void DrawWell(wxGraphicsContext& gc, const wxRect& r, double corner)
{
    gc.SetBrush(wxBrush(WELL));
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.DrawRoundedRectangle(r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, corner);
}

void DrawTopBar(wxGraphicsContext& gc, const FormBackgroundLayout& layout)
{
    const wxRect& bar = layout.topBar;
    FillRect(gc, bar, TOP_BAR);
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    gc.StrokeLine(bar.x, Bottom(bar) - 0.5, Right(bar), Bottom(bar) - 0.5);
    // The accent mark before the brand.
    const wxRect connect = FormPixelRect(ID_CONNECT);
    FillRect(gc, {Right(connect) + 4, 8, 2, TOP_BAR_HEIGHT - 16}, ART_ACCENT);
    for (const wxRect& well : layout.buttonWells)
        DrawWell(gc, well, ART_PANEL_CORNER);
}

void DrawCurveColumn(wxGraphicsContext& gc, const FormBackgroundLayout& layout)
{
    // A hairline sets the curve buttons' column apart from the plot.
    const wxRect graph = FormPixelRect(ID_GRAPH);
    gc.SetPen(wxPen(ART_PANEL_EDGE, 1));
    const double x = Right(graph) + 2.5;
    gc.StrokeLine(x, layout.graphFrame.y + 6, x, Bottom(layout.graphFrame) - 6);
}

// A band-pass response: rising over the HPF column, flat between, falling over the LPF
// column, so the box reads as the crossover at a glance.
void DrawCrossoverDiagram(wxGraphicsContext& gc, const FormBackgroundLayout& layout)
{
    const wxRect& d = layout.crossoverDiagram;
    if (d.IsEmpty())
        return;
    const wxRect hpf = FormPixelUnion({ID_HPF_EDIT, ID_HPF_FAMILY, ID_HPF_SLOPE});
    const wxRect lpf = FormPixelUnion({ID_LPF_EDIT, ID_LPF_FAMILY, ID_LPF_SLOPE});
    gc.SetPen(wxPen(ART_PANEL_EDGE.ChangeLightness(115), 1, wxPENSTYLE_DOT));
    for (int i = 0; i <= 3; ++i) {
        const double y = d.y + 4 + (d.height - 8) * i / 3.0 + 0.5;
        gc.StrokeLine(d.x, y, Right(d), y);
    }
    const double top = d.y + 8, bottom = Bottom(d) - 2;
    const double hpfMid = hpf.x + hpf.width / 2.0, lpfMid = lpf.x + lpf.width / 2.0;
    wxGraphicsPath curve = gc.CreatePath();
    curve.MoveToPoint(hpf.x + 4, bottom);
    curve.AddCurveToPoint(hpfMid - 6, bottom - 10, hpfMid - 2, top, Right(hpf) - 4, top);
    curve.AddLineToPoint(lpf.x + 4, top);
    curve.AddCurveToPoint(lpfMid + 2, top, lpfMid + 6, bottom - 10, Right(lpf) - 4, bottom);
    wxGraphicsPath fill = curve;
    fill.AddLineToPoint(hpf.x + 4, bottom);
    fill.CloseSubpath();
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, top, 0, bottom, wxColour(0x3F, 0xA3, 0xFF, 70), wxColour(0x3F, 0xA3, 0xFF, 8)));
    gc.FillPath(fill);
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(ART_ACCENT).Width(2).Cap(wxCAP_ROUND)));
    gc.StrokePath(curve);
    // The corner frequencies: where each slope meets the pass band.
    gc.SetPen(wxPen(ART_ACCENT.ChangeLightness(70), 1, wxPENSTYLE_SHORT_DASH));
    gc.StrokeLine(hpfMid + 0.5, top + 6, hpfMid + 0.5, bottom);
    gc.StrokeLine(lpfMid + 0.5, top + 6, lpfMid + 0.5, bottom);
}

void DrawWheel(wxGraphicsContext& gc, double x, double y, double w, double h)
{
    gc.SetBrush(wxBrush(WELL));
    gc.SetPen(wxPen(CAR_EDGE, 1));
    gc.DrawRoundedRectangle(x + 0.5, y + 0.5, w, h, 2);
}

void DrawSeat(wxGraphicsContext& gc, double x, double y, double w, double h)
{
    gc.SetBrush(wxBrush(CAR_SEAT));
    gc.SetPen(wxPen(CAR_EDGE, 1));
    gc.DrawRoundedRectangle(x + 0.5, y + 0.5, w, h, 4);
    // The backrest across the seat's rear.
    gc.SetBrush(wxBrush(CAR_SEAT.ChangeLightness(115)));
    gc.DrawRoundedRectangle(x + 0.5, y + h - 7.5, w, 7, 3);
}

// A glass band between two widths: the windscreen or the rear window.
void DrawGlass(wxGraphicsContext& gc, double cx, double top, double bottom, double topHalf, double bottomHalf)
{
    wxGraphicsPath glass = gc.CreatePath();
    glass.MoveToPoint(cx - topHalf, top);
    glass.AddLineToPoint(cx + topHalf, top);
    glass.AddLineToPoint(cx + bottomHalf, bottom);
    glass.AddLineToPoint(cx - bottomHalf, bottom);
    glass.CloseSubpath();
    gc.SetBrush(gc.CreateLinearGradientBrush(0, top, 0, bottom, CAR_GLASS.ChangeLightness(112), CAR_GLASS));
    gc.SetPen(wxPen(CAR_EDGE, 1));
    gc.DrawPath(glass);
}

void DrawCar(wxGraphicsContext& gc, const FormBackgroundLayout& layout)
{
    const wxRect& b = layout.car;
    const double x0 = b.x, y0 = b.y, x1 = Right(b), y1 = Bottom(b);
    const double cx = (x0 + x1) / 2, w = b.width;
    // Wheels first, so the body covers their inner halves: the front pair beside the
    // dashboard, the rear pair between the rear doors' speakers.
    for (double wy : {y0 + 22, y0 + 124}) {
        DrawWheel(gc, x0 - 5, wy, 7, 23);
        DrawWheel(gc, x1 - 3, wy, 7, 23);
    }
    // The body: a rounder nose than tail.
    const double front = 22, rear = 14;
    wxGraphicsPath body = gc.CreatePath();
    body.MoveToPoint(x0 + front, y0 + 0.5);
    body.AddLineToPoint(x1 - front, y0 + 0.5);
    body.AddQuadCurveToPoint(x1 - 0.5, y0 + 0.5, x1 - 0.5, y0 + front);
    body.AddLineToPoint(x1 - 0.5, y1 - rear);
    body.AddQuadCurveToPoint(x1 - 0.5, y1 - 0.5, x1 - rear, y1 - 0.5);
    body.AddLineToPoint(x0 + rear, y1 - 0.5);
    body.AddQuadCurveToPoint(x0 + 0.5, y1 - 0.5, x0 + 0.5, y1 - rear);
    body.AddLineToPoint(x0 + 0.5, y0 + front);
    body.AddQuadCurveToPoint(x0 + 0.5, y0 + 0.5, x0 + front, y0 + 0.5);
    body.CloseSubpath();
    gc.SetBrush(gc.CreateLinearGradientBrush(0, y0, 0, y1, CAR_BODY.ChangeLightness(104), CAR_BODY));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(CAR_EDGE).Width(1.5)));
    gc.DrawPath(body);

    // The cabin floor, the windscreen ahead of the dashboard's speakers and the rear
    // window ahead of the boot with the subwoofers.
    const wxRect dash = FormPixelUnion({ID_PICTURE_FIRST + 15, ID_PICTURE_FIRST + 16, ID_PICTURE_FIRST + 17});
    const wxRect subs = FormPixelUnion({ID_PICTURE_FIRST + 12, ID_PICTURE_FIRST + 13, ID_PICTURE_FIRST + 14});
    gc.SetBrush(wxBrush(CAR_CABIN));
    gc.SetPen(wxPen(CAR_EDGE.ChangeLightness(80), 1));
    gc.DrawRoundedRectangle(x0 + 10.5, dash.y + 0.5, w - 21, subs.y - 12 - dash.y, 8);
    DrawGlass(gc, cx, y0 + 6, dash.y - 1, w / 2 - 24, w / 2 - 12);
    DrawGlass(gc, cx, subs.y - 20, subs.y - 11, w / 2 - 16, w / 2 - 22);
    // Mirrors beside the windscreen.
    gc.SetBrush(wxBrush(CAR_BODY));
    gc.SetPen(wxPen(CAR_EDGE, 1));
    gc.DrawRoundedRectangle(x0 - 5.5, dash.y - 3.5, 6, 5, 2);
    gc.DrawRoundedRectangle(x1 - 0.5, dash.y - 3.5, 6, 5, 2);

    // Seats: two in front, a bench behind, between the door speakers.
    const wxRect frontLeft = FormPixelUnion({ID_PICTURE_FIRST, ID_PICTURE_FIRST + 2, ID_PICTURE_FIRST + 4});
    const wxRect rearLeft = FormPixelUnion({ID_PICTURE_FIRST + 6, ID_PICTURE_FIRST + 8});
    const double seatsLeft = Right(frontLeft) + 8, seatsRight = FormPixelRect(ID_PICTURE_FIRST + 1).x - 8;
    const double seatW = (seatsRight - seatsLeft - 10) / 2;
    DrawSeat(gc, seatsLeft, frontLeft.y + 10, seatW, 40);
    DrawSeat(gc, seatsRight - seatW, frontLeft.y + 10, seatW, 40);
    DrawSeat(gc, seatsLeft, rearLeft.y - 22, seatsRight - seatsLeft, 34);

    // A place for every speaker: a ring that the speaker's picture sits in.
    for (const wxRect& place : SpeakerPlaces()) {
        const double pcx = place.x + place.width / 2.0, pcy = place.y + place.height / 2.0;
        gc.SetBrush(wxBrush(ART_GROUND));
        gc.SetPen(wxPen(PLACE_RING, 1));
        gc.DrawEllipse(pcx - 8, pcy - 5, 16, 10);
    }
}

void DrawLabel(wxGraphicsContext& gc, const FormLabel& label, bool chinese)
{
    const wxString text = wxString::FromUTF8(chinese ? label.cn : label.en);
    const wxColour colour = label.primary ? ART_TEXT : ART_TEXT_DIM;
    double tw = 0, th = 0;
    // A text its box cannot hold at its height is set smaller until it fits.
    // Chinese glyphs at the Latin labels' height lose their strokes: a pixel more where the
    // box allows.
    const bool ownChinese = chinese && std::strcmp(label.cn, label.en) != 0;
    for (int height = label.pixelHeight + (ownChinese ? 1 : 0); height >= MIN_TEXT_HEIGHT; --height) {
        wxFont font = FontOfHeight(height);
        if (label.bold)
            font.MakeBold();
        gc.SetFont(font, colour);
        gc.GetTextExtent(text, &tw, &th);
        if (tw <= label.box.width)
            break;
    }
    double x = label.box.x;
    if (label.align == LabelAlign::Centre)
        x += (label.box.width - tw) / 2;
    else if (label.align == LabelAlign::Right)
        x += label.box.width - tw;
    gc.DrawText(text, std::round(x), std::round(label.box.y + (label.box.height - th) / 2));
}

}  // namespace

const FormBackgroundLayout& FormBackground()
{
    static const FormBackgroundLayout layout = LayOut();
    return layout;
}

void PaintFormBackground(wxGraphicsContext& gc, const ArtEntry& entry, const char* /*caption*/)
{
    const FormBackgroundLayout& layout = FormBackground();
    const bool chinese = entry.language == ArtLanguage::Chinese;
    FillRect(gc, {0, 0, entry.width, entry.height}, ART_GROUND);
    DrawTopBar(gc, layout);
    for (const wxRect& strip : layout.strips)
        DrawPanel(gc, strip);
    DrawPanel(gc, layout.graphFrame);
    DrawCurveColumn(gc, layout);
    DrawPanel(gc, layout.crossover);
    DrawCrossoverDiagram(gc, layout);
    DrawCar(gc, layout);
    DrawPanel(gc, layout.eqTools);
    DrawPanel(gc, layout.eqArea);
    for (const wxRect& edit : layout.editWells)
        DrawWell(gc, Padded(edit, 1, 1), 2);
    for (const FormLabel& label : layout.labels)
        DrawLabel(gc, label, chinese);
}
