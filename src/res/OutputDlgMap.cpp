/*
 * Builds the EQ panel's control map once and answers lookups from it. MakeMap runs the Add
 * functions in a fixed order over one PanelBuilder, whose rows become a constant vector that lives
 * until the program ends. Per-band controls have consecutive ids, base plus band number, and take
 * their x from COLUMN_X, so one table moves a whole column. The painter of the panel's background
 * reads the same rectangles, so a change here also shifts the frames and titles drawn there.
 */
#include "res/OutputDlgMap.h"

#include <algorithm>
#include <array>

namespace {

using C = PanelControlClass;

// Where each band's boxes start; the columns are 25 or 26 units apart, as the template has them.
constexpr std::array<int, EQ_BAND_COUNT> COLUMN_X = {39,  64,  89,  115, 141, 166, 192, 218, 244, 269, 294,
                                                     320, 345, 372, 398, 423, 449, 475, 501, 526, 551, 576,
                                                     601, 626, 653, 679, 705, 730, 756, 781, 808};

// Columns start at least 25 units apart, so a width of 22 leaves 3 or more units between
// neighbouring boxes.
constexpr int BOX_W = 22, BOX_H = 9;
constexpr int FREQ_Y = 23, Q_Y = 38, GAIN_Y = 52;
constexpr int LABEL_Y = 7, LABEL_H = 8;
// A slider's window takes its channel picture's size (34 x 117 pixels); a bypass button its
// picture's (15 x 15). Both stand under their column, the button centred under the boxes.
constexpr int SLIDER_Y = 64, SLIDER_DX = 0, SLIDER_W = 27, SLIDER_H = 78;
// The offset centres the button: a box's middle is at 22 / 2 = 11 units, the button's at 5 + 12 /
// 2 = 11.
constexpr int BYPASS_Y = 147, BYPASS_DX = 5, BYPASS_W = 12, BYPASS_H = 10;

// An empty rectangle for controls that exist but have no place on the panel, such as the spins.
constexpr DialogUnitRect NOWHERE{0, 0, 0, 0};

// Collects rows in call order, which is the order of the finished map. Shown and Hidden differ
// only in the row's last flag; a hidden row still keeps its id and class, so it can be found by
// id.
class PanelBuilder {
public:
    void Shown(int id, PanelControlClass cls, DialogUnitRect rect) { m_rows.push_back({id, cls, rect, true}); }
    void Hidden(int id, PanelControlClass cls, DialogUnitRect rect = NOWHERE)
    {
        m_rows.push_back({id, cls, rect, false});
    }
    // Moves the rows out, so it has to be the last call on a builder.
    std::vector<PanelControl> Take() { return std::move(m_rows); }

private:
    std::vector<PanelControl> m_rows;
};

// Rows run band by band, frequency, Q and gain of band 0 before those of band 1, not row by row
// across the panel.
void AddBandBoxes(PanelBuilder& panel)
{
    for (int n = 0; n < EQ_BAND_COUNT; ++n) {
        const int x = COLUMN_X[std::size_t(n)];
        panel.Shown(IDC_BAND_FREQ + n, C::CNumEdit, {x, FREQ_Y, BOX_W, BOX_H});
        panel.Shown(IDC_BAND_Q + n, C::CNumEdit, {x, Q_Y, BOX_W, BOX_H});
        panel.Shown(IDC_BAND_GAIN + n, C::CNumEdit, {x, GAIN_Y, BOX_W, BOX_H});
    }
}

// Below the sliders: the template's channel group, beyond the 1050 x 238 pixels the host shows.
void AddChannelGroup(PanelBuilder& panel)
{
    // Even the topmost of these rows is out of sight: at 12 pixels to 8 units, y = 160 lands on
    // pixel 240, below the 238 shown.
    panel.Hidden(IDC_HPF_FAMILY, C::CComboBox, {401, 160, 50, 60});
    panel.Hidden(IDC_HPF_FREQ, C::CNumEdit, {401, 176, 40, 10});
    panel.Hidden(IDC_HPF_SLOPE, C::CComboBox, {401, 190, 50, 60});
    panel.Hidden(IDC_LPF_SLOPE, C::CComboBox, {460, 190, 50, 60});
    panel.Hidden(IDC_LPF_FREQ, C::CNumEdit, {460, 176, 40, 10});
    panel.Hidden(IDC_LPF_FAMILY, C::CComboBox, {460, 160, 50, 60});
    panel.Hidden(IDC_LIMIT_THRESHOLD, C::CNumEdit, {520, 160, 40, 10});
    panel.Hidden(IDC_LIMIT_ATTACK, C::CNumEdit, {520, 176, 40, 10});
    panel.Hidden(IDC_LIMIT_RELEASE, C::CComboBox, {520, 190, 50, 60});
    panel.Hidden(IDC_CHANNEL_GAIN, C::CNumEdit, {568, 160, 40, 10});
    panel.Hidden(IDC_ALL_BYPASS_BUTTON, C::CXPButton, {958, 160, 39, 21});
}

void AddPanelButtons(PanelBuilder& panel)
{
    for (int n = 0; n < EQ_BAND_COUNT; ++n)
        panel.Shown(IDC_BAND_BYPASS + n, C::CXPButton,
                    {COLUMN_X[std::size_t(n)] + BYPASS_DX, BYPASS_Y, BYPASS_W, BYPASS_H});
    panel.Hidden(IDC_EQ_MODE, C::CXPButton, {958, 190, 39, 21});
    panel.Hidden(IDC_EQ_RESET, C::CXPButton, {958, 220, 39, 21});
}

// Keeps labels, sliders and spins after the other controls, so they do not interrupt the box order
// set earlier. The spins take the default empty rectangle, while the labels and sliders are shown.
void AddNoTabStops(PanelBuilder& panel)
{
    panel.Hidden(IDC_ALL_BYPASS_CHECK, C::CheckBox, {59, 201, 50, 10});
    for (int n = 0; n < EQ_BAND_COUNT; ++n) {
        const int x = COLUMN_X[std::size_t(n)];
        panel.Shown(IDC_BAND_LABEL + n, C::CFontStatic, {x, LABEL_Y, BOX_W, LABEL_H});
        panel.Shown(IDC_BAND_SLIDER + n, C::CBitmapSlider, {x + SLIDER_DX, SLIDER_Y, SLIDER_W, SLIDER_H});
        panel.Hidden(IDC_BAND_FREQ_SPIN + n, C::CNumSpin);
        panel.Hidden(IDC_BAND_Q_SPIN + n, C::CNumSpin);
        panel.Hidden(IDC_BAND_GAIN_SPIN + n, C::CNumSpin);
    }
    for (int id :
         {IDC_HPF_FREQ_SPIN, IDC_LPF_FREQ_SPIN, IDC_LIMIT_THRESHOLD_SPIN, IDC_LIMIT_ATTACK_SPIN, IDC_CHANNEL_GAIN_SPIN})
        panel.Hidden(id, C::CNumSpin);
}

// The order of these calls fixes the order of the map; swapping two of them reorders the rows for
// whoever walks it.
std::vector<PanelControl> MakeMap()
{
    PanelBuilder panel;
    AddBandBoxes(panel);
    AddChannelGroup(panel);
    AddPanelButtons(panel);
    AddNoTabStops(panel);
    return panel.Take();
}

}  // namespace

const std::vector<PanelControl>& OutputDlgControls()
{
    // Built on the first call and never changed afterwards, so references and row pointers handed
    // out stay valid.
    static const std::vector<PanelControl> map = MakeMap();
    return map;
}

// Searches from the front, so the first row wins if an id occurs twice. An unknown id gives null,
// which the caller has to check before reading the rectangle.
const PanelControl* FindOutputDlgControl(int id)
{
    const auto& map = OutputDlgControls();
    const auto it = std::find_if(map.begin(), map.end(), [id](const PanelControl& c) { return c.id == id; });
    return it != map.end() ? &*it : nullptr;
}

int BandColumnX(int band)
{
    // A band outside 0 to EQ_BAND_COUNT - 1 gives 0, which cannot be mistaken for a column, as the
    // first one starts at 39.
    return band >= 0 && band < EQ_BAND_COUNT ? COLUMN_X[std::size_t(band)] : 0;
}
