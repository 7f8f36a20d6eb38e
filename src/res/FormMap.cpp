/*
 * Builds the main form's control table once and answers look-ups into it by id. Each section
 * function appends its rows to one shared FormBuilder, and BuildFormControls takes the finished
 * vector, so the order of the calls is the order of the rows. FormControls keeps that vector for
 * the rest of the run, and FindFormControl searches it and hands out pointers into it. Captions
 * live apart from the rows, in runs of consecutive ids, and FormControlCaption reads them without
 * touching the control table.
 */
#include "res/FormMap.h"

#include <algorithm>
#include <array>
#include <span>

#include "model/DataDefine.h"
#include "res/FormIds.h"

namespace {

using C = ControlClass;

// Strips 0..6 show on the form; the controls of the later strips exist hidden.
constexpr int VISIBLE_STRIPS = 7;
using StripCoords = std::array<int, VISIBLE_STRIPS>;

// The empty rectangle marks a control with no place. FormPixelRect returns early on it, before a
// skin picture's size is applied; otherwise a hidden control with a face, such as an extra level's
// slider, would count as a picture-sized rectangle at the origin.
constexpr DialogUnitRect NOWHERE{0, 0, 0, 0};

// Collects rows in call order. It does not check for repeated ids: both rows would stay in the
// table, but FindFormControl would find only the first.
class FormBuilder {
public:
    void Shown(int id, ControlClass cls, DialogUnitRect rect) { m_rows.push_back({id, cls, rect, true}); }

    void Hidden(int id, ControlClass cls, DialogUnitRect rect = NOWHERE) { m_rows.push_back({id, cls, rect, false}); }

    // Ids first..first+count-1, all hidden and never placed.
    void HiddenRow(int first, int count, ControlClass cls)
    {
        // The ids must be consecutive, and the end is exclusive: first 8801 with count 4 adds 8801
        // to 8804. A count of zero adds nothing.
        for (int id = first; id < first + count; ++id)
            Hidden(id, cls);
    }

    // One control a strip, ids base + k for k 0..count-1: the first seven at their strip's
    // place and shown, the rest hidden.
    void StripRow(int base, int count, ControlClass cls, const StripCoords& xs, const StripCoords& ys, int width,
                  int height)
    {
        // The coordinate arrays hold seven entries whatever the count, so the test against
        // VISIBLE_STRIPS also keeps the indexing in range. With the twelve select buttons, k 0..6
        // give 6703..6709 shown and k 7..11 give 6710..6714 hidden.
        for (int k = 0; k < count; ++k) {
            if (k < VISIBLE_STRIPS)
                Shown(base + k, cls, {xs[k], ys[k], width, height});
            else
                Hidden(base + k, cls);
        }
    }

    // Moves the rows out, so it is the last call made on a builder.
    std::vector<FormControl> Take() { return std::move(m_rows); }

private:
    std::vector<FormControl> m_rows;
};

// For a row whose strips share one coordinate: Same(27) is seven times 27.
constexpr StripCoords Same(int value)
{
    StripCoords all{};
    all.fill(value);
    return all;
}

void AddMasterSection(FormBuilder& form)
{
    form.Shown(ID_CONNECT, C::CXPButton, {4, 1, 40, 13});
    form.Shown(ID_MASTER_EDIT, C::CNumEdit, {133, 5, 25, 9});
    form.Hidden(ID_MASTER_SPIN, C::CNumSpin);
    // For a control whose face is in the art table, only the left and top given here reach the
    // layout: FormPixelRect replaces the 15 x 12 with the picture's size.
    form.Shown(ID_MASTER_SLIDER, C::CBitmapSlider, {169, 0, 15, 12});
    form.Shown(ID_MASTER_MUTE, C::CXPButton, {316, 3, 15, 10});
    form.Shown(ID_INPUT_SOURCE, C::CComBoxBtn, {436, 4, 44, 9});
    form.Shown(ID_LEVEL_LIST, C::CComBoxBtn, {539, 4, 12, 10});
    form.Shown(ID_SETTINGS_MENU, C::CBitButton, {662, 3, 18, 9});
    form.Shown(ID_PRESET_MENU, C::CBitButton, {697, 3, 18, 9});
    form.Shown(ID_LINK_PAIRS, C::CXPButton, {732, 3, 12, 10});
    form.Shown(ID_MIXER, C::CBitButton, {767, 3, 12, 10});
    form.Shown(ID_MINIMIZE, C::CXPButton, {812, 3, 12, 7});
    form.Shown(ID_CLOSE, C::CXPButton, {832, 3, 12, 7});
}

void AddChannelStrips(FormBuilder& form)
{
    // The select buttons and the gain sliders sit a unit or two apart from strip to
    // strip; each strip takes the top of its row's span.
    form.StripRow(ID_SELECT_FIRST, SELECT_BUTTONS, C::CXPButton, {16, 139, 266, 387, 508, 631, 752}, Same(27), 32, 14);
    form.StripRow(ID_MUTE_FIRST, OUTPUT_COUNT, C::CXPButton, {31, 156, 281, 401, 524, 645, 766},
                  {57, 57, 57, 57, 57, 57, 55}, 15, 10);
    form.StripRow(ID_POLARITY_FIRST, OUTPUT_COUNT, C::CXPButton, {31, 155, 281, 401, 524, 645, 766}, Same(79), 15, 10);
    // The gain edits have no face in FormLayout, so their 30 x 9 units do set their size in the
    // layout.
    form.StripRow(ID_GAIN_EDIT_FIRST, OUTPUT_COUNT, C::CNumEdit, {84, 207, 331, 450, 581, 705, 819}, Same(88), 30, 9);
    form.HiddenRow(ID_GAIN_SPIN_FIRST, OUTPUT_COUNT, C::CNumSpin);
    form.StripRow(ID_GAIN_SLIDER_FIRST, OUTPUT_COUNT, C::CBitmapSlider, {85, 207, 331, 451, 577, 702, 817}, Same(21),
                  15, 12);
    // The system block's three extra levels.
    form.HiddenRow(ID_EXTRA_EDIT_FIRST, EXTRA_LEVELS, C::CNumEdit);
    form.HiddenRow(ID_EXTRA_SPIN_FIRST, EXTRA_LEVELS, C::CNumSpin);
    form.HiddenRow(ID_EXTRA_SLIDER_FIRST, EXTRA_LEVELS, C::CBitmapSlider);
}

void AddGraphAndCurveButtons(FormBuilder& form)
{
    // The graph's right edge is 158 + 655 = 813, which leaves the curve buttons their column from
    // 817 on. Widening it means moving that column too.
    form.Shown(ID_GRAPH, C::CFStatic, {158, 103, 655, 147});
    form.StripRow(ID_CURVE_FIRST, CURVE_BUTTONS, C::CXPButton, {818, 818, 818, 818, 818, 818, 817},
                  {114, 133, 152, 172, 193, 212, 234}, 15, 10);
    // Each label's top is a unit or two above that of its curve button, so the two lists of
    // heights change together.
    form.StripRow(ID_STRIP_LABEL_FIRST, STRIP_LABELS, C::CFontStatic, Same(828), {113, 132, 151, 171, 192, 211, 232},
                  20, 8);
}

void AddCrossover(FormBuilder& form)
{
    // The LPF column repeats the HPF column 80 units to the right (14 and 94, 11 and 91), with the
    // same heights. Keep that step when moving either one.
    form.Shown(ID_HPF_EDIT, C::CNumEdit, {14, 169, 43, 9});
    form.Hidden(ID_HPF_SPIN, C::CNumSpin);
    form.Shown(ID_LPF_EDIT, C::CNumEdit, {94, 169, 43, 9});
    form.Hidden(ID_LPF_SPIN, C::CNumSpin);
    form.Shown(ID_HPF_FAMILY, C::CComBoxBtn, {11, 200, 48, 12});
    form.Shown(ID_HPF_SLOPE, C::CComBoxBtn, {11, 184, 48, 14});
    form.Shown(ID_LPF_FAMILY, C::CComBoxBtn, {91, 200, 48, 12});
    form.Shown(ID_LPF_SLOPE, C::CComBoxBtn, {91, 184, 48, 14});
}

void AddEqualiser(FormBuilder& form)
{
    // The host ends at 150 + 700 = 850 across and 249 + 136 = 385 down, just inside the form's 852
    // x 389 units.
    form.Shown(ID_EQ_HOST, C::CEnTabCtrl, {150, 249, 700, 136});
    form.Shown(ID_EQ_RESET, C::CBitButton, {14, 371, 26, 12});
    form.Shown(ID_ALL_BYPASS, C::CBitButton, {84, 371, 26, 12});
    for (int id : {ID_PANEL_ALL_BYPASS, ID_EQ_MODE, ID_GROUP_EQ_RESET})
        form.Hidden(id, C::CXPButton);
}

// A speaker position's control placed: the position's number in its row, and where.
struct PlacedControl {
    // Added to the row's first id. It must lie in 0..17, since AddSpeakerRow looks up no other
    // number and would drop the entry silently.
    int position;
    DialogUnitRect rect;
};

// The car picture's speaker positions; positions 7 and 10 are never placed.
constexpr int PICTURE_W = 16, PICTURE_H = 8;
constexpr std::array<PlacedControl, 16> SPEAKER_PICTURES{{
    {0, {34, 244, PICTURE_W, PICTURE_H}},
    {1, {104, 244, PICTURE_W, PICTURE_H}},
    {2, {33, 259, PICTURE_W, PICTURE_H}},
    {3, {104, 259, PICTURE_W, PICTURE_H}},
    {4, {33, 274, PICTURE_W, PICTURE_H}},
    {5, {104, 274, PICTURE_W, PICTURE_H}},
    {6, {34, 300, PICTURE_W, PICTURE_H}},
    {8, {33, 318, PICTURE_W, PICTURE_H}},
    {9, {105, 300, PICTURE_W, PICTURE_H}},
    {11, {104, 317, PICTURE_W, PICTURE_H}},
    {12, {49, 323, PICTURE_W, PICTURE_H}},
    {13, {69, 323, PICTURE_W, PICTURE_H}},
    {14, {89, 323, PICTURE_W, PICTURE_H}},
    {15, {89, 225, PICTURE_W, PICTURE_H}},
    {16, {70, 225, PICTURE_W, PICTURE_H}},
    {17, {52, 225, PICTURE_W, PICTURE_H}},
}};

// The delay edit of each speaker position; those of positions 7 and 10 are never placed.
constexpr int DELAY_W = 26, DELAY_H = 9;
// Positions 0 to 2 run down the left column here and 3 to 5 down the right, whereas the pictures'
// positions 0 to 5 alternate between left and right.
constexpr std::array<PlacedControl, 16> SPEAKER_DELAYS{{
    {0, {7, 247, DELAY_W, DELAY_H}},
    {1, {6, 261, DELAY_W, DELAY_H}},
    {2, {6, 276, DELAY_W, DELAY_H}},
    {3, {120, 247, DELAY_W, DELAY_H}},
    {4, {120, 261, 25, 12}},
    {5, {120, 276, DELAY_W, DELAY_H}},
    {6, {230, 6, 26, 12}},
    {8, {4, 320, 26, 12}},
    {9, {120, 302, DELAY_W, DELAY_H}},
    {11, {120, 319, DELAY_W, DELAY_H}},
    {12, {43, 341, 29, 9}},
    {13, {64, 341, DELAY_W, DELAY_H}},
    {14, {83, 341, DELAY_W, DELAY_H}},
    {15, {83, 215, DELAY_W, DELAY_H}},
    {16, {64, 215, DELAY_W, DELAY_H}},
    {17, {46, 215, DELAY_W, DELAY_H}},
}};

// Ids first..first+17, one a speaker position: shown at its place where the form places
// it, hidden where it does not.
template <std::size_t N>
void AddSpeakerRow(FormBuilder& form, int first, ControlClass cls, const std::array<PlacedControl, N>& places)
{
    // Walks the positions, not the table, so each of the 18 ids gets exactly one row, in id order,
    // even where the table skips a position.
    for (int k = 0; k < SPEAKER_POSITIONS; ++k) {
        // Found by number, not by index, as the two part after the gap at 7: position 7 has no
        // entry, so picture 2707 is hidden, while position 8 is the table's element 7 and puts
        // 2708 at 33, 318.
        const auto placed =
            std::find_if(places.begin(), places.end(), [k](const PlacedControl& p) { return p.position == k; });
        if (placed != places.end())
            form.Shown(first + k, cls, placed->rect);
        else
            form.Hidden(first + k, cls);
    }
}

void AddSpeakersAndDelays(FormBuilder& form)
{
    AddSpeakerRow(form, ID_PICTURE_FIRST, C::CBtnPng, SPEAKER_PICTURES);
    AddSpeakerRow(form, ID_DELAY_EDIT_FIRST, C::CNumEdit, SPEAKER_DELAYS);
    form.HiddenRow(ID_DELAY_SPIN_FIRST, SPEAKER_POSITIONS, C::CNumSpin);
    // From left to right the buttons stand cm, ms, inch (21, 62, 103), which is not the order of
    // their ids.
    form.Shown(ID_UNIT_MS, C::CBitButton, {62, 351, 10, 8});
    form.Shown(ID_UNIT_CM, C::CBitButton, {21, 351, 10, 8});
    form.Shown(ID_UNIT_INCH, C::CBitButton, {103, 351, 10, 8});
    for (int id : {ID_UNIT2_MS, ID_UNIT2_CM, ID_UNIT2_INCH})
        form.Hidden(id, C::CBitButton);
}

void AddHiddenFeatures(FormBuilder& form)
{
    form.Hidden(ID_LANGUAGE, C::CXPButton);
    form.HiddenRow(ID_PROGRAM, HIDDEN_OPENERS, C::CXPButton);
    form.Hidden(ID_PALETTE, C::CBitButton);
    form.Hidden(ID_MIXER2, C::CBitButton);
    form.Hidden(ID_DELAY_MANAGER, C::CXPButton);
    for (int id : {ID_LINK_34, ID_LINK_56, ID_LINK_ALL})
        form.Hidden(id, C::CXPButton);
    form.Hidden(ID_PAIR_12, C::CBitButton);
    form.Hidden(ID_PAIR_34, C::CBitButton);
    form.HiddenRow(ID_LINK_GROUP_FIRST, LINK_GROUP_LISTS, C::CComboBox);
    form.HiddenRow(ID_TYPE_FIRST, TYPE_BUTTONS, C::CBitButton);
    form.Hidden(ID_TYPE_RESET, C::CBitButton);
    // One button for each output and input pair: 12 x 12 = 144 ids, 7001 to 7144. Output 2 with
    // input 3 is 7001 + 24 + 3 = 7028.
    form.HiddenRow(ID_ROUTING_FIRST, ROUTING_PLACES * ROUTING_PLACES, C::CXPButton);  // RoutingButtonId
    form.HiddenRow(ID_POSITION_FIRST, LISTENING_POSITIONS, C::CXPButton);
    form.Hidden(ID_SEAT_NAME, C::CFontStatic);
    form.HiddenRow(ID_SEAT_UP_FIRST, SEAT_DELAYS, C::CXPButton);
    form.HiddenRow(ID_SEAT_DOWN_FIRST, SEAT_DELAYS, C::CXPButton);
    form.HiddenRow(ID_SEAT_LABEL_FIRST, SEAT_DELAYS, C::CFontStatic);
    form.Hidden(ID_MODE_OPEN, C::CXPButton);
    form.Hidden(ID_MODE_SAVE, C::CXPButton);
    form.Hidden(ID_DELAY_UNIT_LIST, C::CComBoxBtn);
    // The ten-band rows: bypass, frequency and Q edits, gain edits, and the spins of all three.
    form.HiddenRow(ID_ROW_BYPASS, TEN_BANDS, C::CBitButton);
    // The frequency and Q edits and the three spin runs fill 2332 to 2381 without a gap, so a
    // longer TEN_BANDS would make them overlap.
    form.HiddenRow(ID_ROW_FREQ_EDIT, TEN_BANDS, C::CNumEdit);
    form.HiddenRow(ID_ROW_Q_EDIT, TEN_BANDS, C::CNumEdit);
    form.HiddenRow(ID_ROW_GAIN_EDIT, TEN_BANDS, C::CNumEdit);
    form.HiddenRow(ID_ROW_FREQ_SPIN, TEN_BANDS, C::CNumSpin);
    form.HiddenRow(ID_ROW_Q_SPIN, TEN_BANDS, C::CNumSpin);
    form.HiddenRow(ID_ROW_GAIN_SPIN, TEN_BANDS, C::CNumSpin);
    // Takes 2384 to 2387, right below ID_ALL_BYPASS at 2388; a fifth row would repeat that id.
    form.HiddenRow(ID_DELAY_ROW_EDIT_FIRST, DELAY_ROWS, C::CNumEdit);
    form.HiddenRow(ID_DELAY_ROW_SPIN_FIRST, DELAY_ROWS, C::CNumSpin);
    form.Hidden(ID_PROGRESS, C::CGradientProgressCtrl);
    form.Hidden(ID_MODEL_LABEL, C::CTransparentStatic);
    form.Hidden(ID_TITLE_LABEL, C::CFontStatic);
    form.Hidden(ID_LEVEL_METER, C::CSLamp);
    // Controls with no role.
    form.HiddenRow(ID_SPARE_LAMP_FIRST, SPARE_LAMPS, C::CSLamp);
    form.Hidden(ID_SPARE_BAR, C::CMyProgressCtrl);
    form.Hidden(ID_POS_NAME, C::CTransparentStatic);
    form.Hidden(ID_PRESET_NAME, C::CEdit);
    form.Hidden(ID_SPARE_STATIC, C::CStatic);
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
    // A function-local static is built on the first call. The vector is const and never resized,
    // so references and row pointers stay valid until the program ends.
    static const std::vector<FormControl> controls = BuildFormControls();
    return controls;
}

namespace {

// The span owns nothing; it views the constant arrays below, and their length decides how many ids
// the run covers.
struct CaptionRun {
    int first;
    std::span<const char* const> captions;  // one a control from first on
};

constexpr const char* CURVE_CAPTIONS[12] = {"Line1", "Line", "Line", "Line", "Line", "Line",
                                            "Line",  "Line", "Line", "Line", "Line", "Line"};
constexpr const char* STRIP_LABEL_TEXTS[12] = {"CH1",   "CH2", "CH3", "CH4",  "CH5",  "CH6",
                                               "CH7/8", "CH8", "CH9", "CH10", "CH11", "CH12"};
constexpr const char* SPEAKER_NAMES[18] = {"CH1",  "CH2",  "CH3",  "CH4",  "CH5",  "CH6",  "CH7",  "CH8",  "CH9",
                                           "CH10", "CH11", "CH12", "CH13", "CH14", "CH15", "CH16", "CH17", "CH18"};
// One text for each polarity button. Further outputs would get the empty caption until this array
// grows with them.
constexpr const char* POLARITY[8] = {"POL", "POL", "POL", "POL", "POL", "POL", "POL", "POL"};
constexpr const char* FEATURES[4] = {"Program", "System", "Report", "Quit"};
// Relies on ID_LINK_34, ID_LINK_56 and ID_LINK_ALL being consecutive, 2248 to 2250.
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

// No two runs share an id, so their order is free. Some touch: the Up run ends at 8919 and the
// Down run starts at 8920, so a seventh Up would take the first Down's caption.
constexpr CaptionRun CAPTIONS[] = {
    {ID_CONNECT, CONNECT},
    {ID_POLARITY_FIRST, POLARITY},
    {ID_CURVE_FIRST, CURVE_CAPTIONS},
    {ID_STRIP_LABEL_FIRST, STRIP_LABEL_TEXTS},
    {ID_PICTURE_FIRST, SPEAKER_NAMES},
    {ID_GROUP_EQ_RESET, RESET},
    {ID_PROGRAM, FEATURES},
    {ID_DELAY_MANAGER, EDIT_DELAY},
    {ID_LINK_34, LINKS},
    {ID_POSITION_FIRST, POSITIONS},
    {ID_SEAT_NAME, POS_MODE},
    {ID_SEAT_UP_FIRST, UPS},
    {ID_SEAT_DOWN_FIRST, DOWNS},
    {ID_MODE_OPEN, MODE_FILES},
    {ID_POS_NAME, POS_NAME},
};

}  // namespace

const char* FormControlCaption(int id)
{
    // Takes the first run that holds the id and indexes it by the offset: 2249 is 1 past
    // ID_LINK_34, which gives "Link56".
    for (const CaptionRun& run : CAPTIONS)
        if (id >= run.first && id < run.first + int(run.captions.size()))
            return run.captions[std::size_t(id - run.first)];
    // An id outside the runs gets an empty string rather than null, so the result can be used
    // unchecked.
    return "";
}

// A linear search from the first row. The pointer refers to the shared table, so the caller must
// not free it, and must test it for null before use.
const FormControl* FindFormControl(int id)
{
    const std::vector<FormControl>& controls = FormControls();
    const auto found =
        std::find_if(controls.begin(), controls.end(), [id](const FormControl& c) { return c.id == id; });
    return found != controls.end() ? &*found : nullptr;
}
