#include "res/FormMap.h"

#include <algorithm>
#include <array>

namespace {

using C = ControlClass;

// Strips 0..6 show on the form; the controls of the later strips exist hidden.
constexpr int VISIBLE_STRIPS = 7;
using StripCoords = std::array<int, VISIBLE_STRIPS>;

constexpr DialogUnitRect NOWHERE{0, 0, 0, 0};

class FormBuilder {
public:
    void Shown(int id, ControlClass cls, DialogUnitRect rect) { m_rows.push_back({id, cls, rect, true}); }

    void Hidden(int id, ControlClass cls, DialogUnitRect rect = NOWHERE) { m_rows.push_back({id, cls, rect, false}); }

    // Ids first..last, all hidden and never placed.
    void HiddenRange(int first, int last, ControlClass cls)
    {
        for (int id = first; id <= last; ++id)
            Hidden(id, cls);
    }

    // One control a strip, ids base + k for k 0..count-1: the first seven at their strip's
    // place and shown, the rest hidden.
    void StripRow(int base, int count, ControlClass cls, const StripCoords& xs, const StripCoords& ys, int width,
                  int height)
    {
        for (int k = 0; k < count; ++k) {
            if (k < VISIBLE_STRIPS)
                Shown(base + k, cls, {xs[k], ys[k], width, height});
            else
                Hidden(base + k, cls);
        }
    }

    std::vector<FormControl> Take() { return std::move(m_rows); }

private:
    std::vector<FormControl> m_rows;
};

constexpr StripCoords Same(int value)
{
    StripCoords all{};
    all.fill(value);
    return all;
}

void AddMasterSection(FormBuilder& form)
{
    form.Shown(1413, C::CXPButton, {4, 1, 40, 13});
    form.Shown(2225, C::CNumEdit, {133, 5, 25, 9});
    form.Hidden(2226, C::CNumSpin);
    form.Shown(2227, C::CBitmapSlider, {169, 0, 15, 12});
    form.Shown(2280, C::CXPButton, {316, 3, 15, 10});
    form.Shown(2400, C::CComBoxBtn, {436, 4, 44, 9});
    form.Shown(3416, C::CComBoxBtn, {539, 4, 12, 10});
    form.Shown(2065, C::CBitButton, {662, 3, 18, 9});
    form.Shown(3415, C::CBitButton, {697, 3, 18, 9});
    form.Shown(2247, C::CXPButton, {732, 3, 12, 10});
    form.Shown(3418, C::CBitButton, {767, 3, 12, 10});
    form.Shown(2282, C::CXPButton, {812, 3, 12, 7});
    form.Shown(2281, C::CXPButton, {832, 3, 12, 7});
}

void AddChannelStrips(FormBuilder& form)
{
    // The select buttons and the gain sliders sit a unit or two apart from strip to
    // strip; each strip takes the top of its row's span.
    form.StripRow(6703, 12, C::CXPButton, {16, 139, 266, 387, 508, 631, 752}, Same(27), 32, 14);
    form.StripRow(6052, 8, C::CXPButton, {31, 156, 281, 401, 524, 645, 766}, {57, 57, 57, 57, 57, 57, 55}, 15, 10);
    form.StripRow(1944, 8, C::CXPButton, {31, 155, 281, 401, 524, 645, 766}, Same(79), 15, 10);
    form.StripRow(8630, 8, C::CNumEdit, {84, 207, 331, 450, 581, 705, 819}, Same(88), 30, 9);
    form.HiddenRange(8610, 8617, C::CNumSpin);
    form.StripRow(8650, 8, C::CBitmapSlider, {85, 207, 331, 451, 577, 702, 817}, Same(21), 15, 12);
    // The system block's three extra levels.
    form.HiddenRange(8638, 8640, C::CNumEdit);
    form.HiddenRange(8618, 8620, C::CNumSpin);
    form.HiddenRange(8658, 8660, C::CBitmapSlider);
}

void AddGraphAndCurveButtons(FormBuilder& form)
{
    form.Shown(1000, C::CFStatic, {158, 103, 655, 147});
    form.StripRow(2103, 12, C::CXPButton, {818, 818, 818, 818, 818, 818, 817}, {114, 133, 152, 172, 193, 212, 234}, 15,
                  10);
    form.StripRow(2428, 12, C::CFontStatic, Same(828), {113, 132, 151, 171, 192, 211, 232}, 20, 8);
}

void AddCrossover(FormBuilder& form)
{
    form.Shown(5500, C::CNumEdit, {14, 169, 43, 9});
    form.Hidden(5501, C::CNumSpin);
    form.Shown(5502, C::CNumEdit, {94, 169, 43, 9});
    form.Hidden(5503, C::CNumSpin);
    form.Shown(5510, C::CComBoxBtn, {11, 200, 48, 12});
    form.Shown(5511, C::CComBoxBtn, {11, 184, 48, 14});
    form.Shown(5512, C::CComBoxBtn, {91, 200, 48, 12});
    form.Shown(5513, C::CComBoxBtn, {91, 184, 48, 14});
}

void AddEqualiser(FormBuilder& form)
{
    form.Shown(1368, C::CEnTabCtrl, {150, 249, 700, 136});
    form.Shown(2331, C::CBitButton, {14, 371, 26, 12});
    form.Shown(2388, C::CBitButton, {84, 371, 26, 12});
    for (int id : {2299, 2306, 2228})
        form.Hidden(id, C::CXPButton);
}

struct PlacedControl {
    int id;
    DialogUnitRect rect;
};

// The car picture's speaker positions; 2707 and 2710 are never placed.
constexpr int PICTURE_W = 16, PICTURE_H = 8;
constexpr std::array<PlacedControl, 16> SPEAKER_PICTURES{{
    {2700, {34, 244, PICTURE_W, PICTURE_H}},
    {2701, {104, 244, PICTURE_W, PICTURE_H}},
    {2702, {33, 259, PICTURE_W, PICTURE_H}},
    {2703, {104, 259, PICTURE_W, PICTURE_H}},
    {2704, {33, 274, PICTURE_W, PICTURE_H}},
    {2705, {104, 274, PICTURE_W, PICTURE_H}},
    {2706, {34, 300, PICTURE_W, PICTURE_H}},
    {2708, {33, 318, PICTURE_W, PICTURE_H}},
    {2709, {105, 300, PICTURE_W, PICTURE_H}},
    {2711, {104, 317, PICTURE_W, PICTURE_H}},
    {2712, {49, 323, PICTURE_W, PICTURE_H}},
    {2713, {69, 323, PICTURE_W, PICTURE_H}},
    {2714, {89, 323, PICTURE_W, PICTURE_H}},
    {2715, {89, 225, PICTURE_W, PICTURE_H}},
    {2716, {70, 225, PICTURE_W, PICTURE_H}},
    {2717, {52, 225, PICTURE_W, PICTURE_H}},
}};

// The delay edit of each speaker position; 2587 and 2590 are never placed.
constexpr int DELAY_W = 26, DELAY_H = 9;
constexpr std::array<PlacedControl, 16> SPEAKER_DELAYS{{
    {2580, {7, 247, DELAY_W, DELAY_H}},
    {2581, {6, 261, DELAY_W, DELAY_H}},
    {2582, {6, 276, DELAY_W, DELAY_H}},
    {2583, {120, 247, DELAY_W, DELAY_H}},
    {2584, {120, 261, 25, 12}},
    {2585, {120, 276, DELAY_W, DELAY_H}},
    {2586, {230, 6, 26, 12}},
    {2588, {4, 320, 26, 12}},
    {2589, {120, 302, DELAY_W, DELAY_H}},
    {2591, {120, 319, DELAY_W, DELAY_H}},
    {2592, {43, 341, 29, 9}},
    {2593, {64, 341, DELAY_W, DELAY_H}},
    {2594, {83, 341, DELAY_W, DELAY_H}},
    {2595, {83, 215, DELAY_W, DELAY_H}},
    {2596, {64, 215, DELAY_W, DELAY_H}},
    {2597, {46, 215, DELAY_W, DELAY_H}},
}};

constexpr int SPEAKER_POSITIONS = 18;

// Ids base..base+17, one a speaker position: shown at its place where the form places
// it, hidden where it does not.
template <std::size_t N>
void AddSpeakerRow(FormBuilder& form, int base, ControlClass cls, const std::array<PlacedControl, N>& places)
{
    for (int id = base; id < base + SPEAKER_POSITIONS; ++id) {
        const auto placed =
            std::find_if(places.begin(), places.end(), [id](const PlacedControl& p) { return p.id == id; });
        if (placed != places.end())
            form.Shown(id, cls, placed->rect);
        else
            form.Hidden(id, cls);
    }
}

void AddSpeakersAndDelays(FormBuilder& form)
{
    AddSpeakerRow(form, 2700, C::CBtnPng, SPEAKER_PICTURES);
    AddSpeakerRow(form, 2580, C::CNumEdit, SPEAKER_DELAYS);
    form.HiddenRange(2610, 2627, C::CNumSpin);
    form.Shown(2285, C::CBitButton, {62, 351, 10, 8});
    form.Shown(2286, C::CBitButton, {21, 351, 10, 8});
    form.Shown(2287, C::CBitButton, {103, 351, 10, 8});
    form.HiddenRange(2307, 2309, C::CBitButton);
}

void AddHiddenFeatures(FormBuilder& form)
{
    form.HiddenRange(8800, 8804, C::CXPButton);
    form.HiddenRange(8805, 8806, C::CBitButton);
    form.Hidden(2246, C::CXPButton);
    form.HiddenRange(2248, 2250, C::CXPButton);
    form.HiddenRange(2382, 2383, C::CBitButton);
    form.HiddenRange(8600, 8605, C::CComboBox);
    form.HiddenRange(3400, 3411, C::CBitButton);
    form.Hidden(3417, C::CBitButton);
    form.HiddenRange(7001, 7144, C::CXPButton);  // routing: 7001 + 12 x output + input
    form.HiddenRange(2066, 2069, C::CXPButton);
    form.Hidden(2072, C::CFontStatic);
    form.HiddenRange(8914, 8925, C::CXPButton);
    form.HiddenRange(8960, 8965, C::CFontStatic);
    form.HiddenRange(2070, 2071, C::CXPButton);
    form.Hidden(2064, C::CComBoxBtn);
    // The ten-band rows: bypass, frequency and Q edits, gain edits, and the spins of all three.
    form.HiddenRange(2321, 2330, C::CBitButton);
    form.HiddenRange(2332, 2351, C::CNumEdit);
    form.HiddenRange(1004, 1013, C::CNumEdit);
    form.HiddenRange(2352, 2381, C::CNumSpin);
    // The delays of outputs 0..3.
    form.HiddenRange(2384, 2387, C::CNumEdit);
    form.HiddenRange(8646, 8649, C::CNumSpin);
    form.Hidden(1414, C::CGradientProgressCtrl);
    form.Hidden(2284, C::CTransparentStatic);
    form.Hidden(1873, C::CFontStatic);
    // Controls with no role.
    form.Hidden(2399, C::CSLamp);
    form.HiddenRange(1404, 1409, C::CSLamp);
    form.Hidden(2397, C::CMyProgressCtrl);
    form.Hidden(1483, C::CTransparentStatic);
    form.Hidden(1002, C::CEdit);
    form.Hidden(1970, C::CStatic);
}

std::vector<FormControl> BuildFormControls()
{
    FormBuilder form;
    AddMasterSection(form);
    AddChannelStrips(form);
    AddGraphAndCurveButtons(form);
    AddCrossover(form);
    AddEqualiser(form);
    AddSpeakersAndDelays(form);
    AddHiddenFeatures(form);
    return form.Take();
}

}  // namespace

const std::vector<FormControl>& FormControls()
{
    static const std::vector<FormControl> controls = BuildFormControls();
    return controls;
}

namespace {

struct CaptionRun {
    int first, last;
    const char* const* captions;  // one a control, first..last
};

constexpr const char* CURVE_CAPTIONS[12] = {"Line1", "Line", "Line", "Line", "Line", "Line",
                                            "Line",  "Line", "Line", "Line", "Line", "Line"};
constexpr const char* STRIP_LABELS[12] = {"CH1",   "CH2", "CH3", "CH4",  "CH5",  "CH6",
                                          "CH7/8", "CH8", "CH9", "CH10", "CH11", "CH12"};
constexpr const char* SPEAKER_NAMES[18] = {"CH1",  "CH2",  "CH3",  "CH4",  "CH5",  "CH6",  "CH7",  "CH8",  "CH9",
                                           "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16", "CH17", "CH18"};
constexpr const char* POLARITY[8] = {"POL", "POL", "POL", "POL", "POL", "POL", "POL", "POL"};
constexpr const char* FEATURES[4] = {"Program", "System", "Report", "Quit"};
constexpr const char* LINKS[3] = {"link34", "Link56", "linkall"};
constexpr const char* POSITIONS[4] = {"1", "2", "3", "4"};
constexpr const char* UPS[6] = {"Up", "Up", "Up", "Up", "Up", "Up"};
constexpr const char* DOWNS[6] = {"Down", "Down", "Down", "Down", "Down", "Down"};
constexpr const char* MODE_FILES[2] = {"Open", "Save"};
constexpr const char* CONNECT[1] = {"Connect"};
constexpr const char* RESET[1] = {"Reset"};
constexpr const char* EDIT_DELAY[1] = {"editDelay"};
constexpr const char* POS_MODE[1] = {"posmode"};
constexpr const char* POS_NAME[1] = {"PosName"};

constexpr CaptionRun CAPTIONS[] = {
    {1413, 1413, CONNECT},       {1944, 1951, POLARITY},   {2103, 2114, CURVE_CAPTIONS}, {2428, 2439, STRIP_LABELS},
    {2700, 2717, SPEAKER_NAMES}, {2228, 2228, RESET},      {8801, 8804, FEATURES},       {2246, 2246, EDIT_DELAY},
    {2248, 2250, LINKS},         {2066, 2069, POSITIONS},  {2072, 2072, POS_MODE},       {8914, 8919, UPS},
    {8920, 8925, DOWNS},         {2070, 2071, MODE_FILES}, {1483, 1483, POS_NAME},
};

}  // namespace

const char* FormControlCaption(int id)
{
    for (const CaptionRun& run : CAPTIONS)
        if (id >= run.first && id <= run.last)
            return run.captions[id - run.first];
    return "";
}

const FormControl* FindFormControl(int id)
{
    const std::vector<FormControl>& controls = FormControls();
    const auto found =
        std::find_if(controls.begin(), controls.end(), [id](const FormControl& c) { return c.id == id; });
    return found != controls.end() ? &*found : nullptr;
}
