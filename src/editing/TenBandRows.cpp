/*
 * Carries user input on the equaliser rows into the band records and on to the graph. Bind routes
 * a notice to a handler by id range; the handler reads the row's spin, hands a small setter to
 * EditCurrentBand for the output at g_nCurChannel, and asks for a redraw. InitRows has to run
 * first, since the handlers rely on each spin being paired with its edit. Bypass changes and
 * copied bands also go to the pair partner that LinkedPartner finds.
 */
#include "editing/TenBandRows.h"

#include <wx/event.h>
#include <wx/window.h>

#include "controls/BitButton.h"
#include "controls/ControlEvents.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "editing/FStatic.h"
#include "editing/FormControls.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "res/FormIds.h"

namespace {

// Position 0 is -20 dB, 200 is 0 dB and 400 is +20 dB.
constexpr int GAIN_POS_MAX = 400;

// Outputs 0 and 1 follow each other through pair button 2382, 2 and 3 through 2383.
struct PairLink {
    int channel;
    int partner;
    int button;
};
// Each pair stands here in both directions, because LinkedPartner searches by the edited channel
// alone.
constexpr PairLink PAIR_LINKS[] = {
    {0, 1, ID_PAIR_12},
    {1, 0, ID_PAIR_12},
    {2, 3, ID_PAIR_34},
    {3, 2, ID_PAIR_34},
};

}  // namespace

CTenBandRows::CTenBandRows(const CFormControls& controls, CKTV_Data& data, GraphRedrawFn redrawGraph)
    : m_Controls(controls),
      m_Data(data),
      m_RedrawGraph(std::move(redrawGraph))
{
}

void CTenBandRows::InitRows()
{
    // The ids are those of row 0; row a uses id + a, so each column needs ROWS consecutive ids in
    // the form.
    struct Column {
        int edit, spin, min, max, kind;
        double scale, offset;
    };
    // The gain position in 0.1 dB steps from -20 dB.
    const Column columns[] = {
        {ID_ROW_FREQ_EDIT, ID_ROW_FREQ_SPIN, MIN_FREQ, MAX_FREQ, NK_FREQ_HZ, 1.0, 0.0},
        {ID_ROW_Q_EDIT, ID_ROW_Q_SPIN, 0, MAX_Q_INDEX, NK_Q, 1.0, 0.0},
        {ID_ROW_GAIN_EDIT, ID_ROW_GAIN_SPIN, 0, GAIN_POS_MAX, NK_SCALED, 0.1, 20.0},
    };
    for (int a = 0; a < ROWS; ++a)
        for (const Column& c : columns) {
            auto& edit = m_Controls.Get<CNumEdit>(c.edit + a);
            edit.SetKind(c.kind);
            edit.SetScale(c.scale);
            edit.SetOffset(c.offset);
            auto& spin = m_Controls.Get<CNumSpin>(c.spin + a);
            spin.SetBuddy(&edit);
            spin.SetRange(c.min, c.max);
        }
}

void CTenBandRows::Bind(wxWindow& form)
{
    // The range covers ids first to first + 9, and the id's distance from first is the row: first
    // + 3 calls the handler with 3.
    const auto rows = [&form](int first, void (CTenBandRows::*handler)(int), CTenBandRows* self) {
        form.Bind(
            EVT_NEN_CHANGED, [self, handler, first](CControlEvent& e) { (self->*handler)(e.GetId() - first); }, first,
            first + ROWS - 1);
    };
    rows(ID_ROW_FREQ_EDIT, &CTenBandRows::OnEqRowFreq, this);
    rows(ID_ROW_FREQ_SPIN, &CTenBandRows::OnEqRowFreq, this);
    rows(ID_ROW_Q_EDIT, &CTenBandRows::OnEqRowQ, this);
    rows(ID_ROW_Q_SPIN, &CTenBandRows::OnEqRowQ, this);
    rows(ID_ROW_GAIN_EDIT, &CTenBandRows::OnEqRowGain, this);
    rows(ID_ROW_GAIN_SPIN, &CTenBandRows::OnEqRowGain, this);
    form.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& e) { ToggleEqRowBypass(e.GetId() - ID_ROW_BYPASS); }, ID_ROW_BYPASS,
        ID_ROW_BYPASS + ROWS - 1);
}

CKTV_OutData* CTenBandRows::Current() const
{
    return m_Data.GetOutput(g_nCurChannel);
}

void CTenBandRows::EditCurrentBand(int a, const std::function<void(CFilter&)>& set)
{
    if (CKTV_OutData* out = Current(); out && a >= 0 && a < ROWS)
        out->EditNode(a, set, OWN_NODE_ONLY);
}

void CTenBandRows::OnEqRowFreq(int a)
{
    // The position is read before EditNode, so the setter that runs under the model mutex touches
    // no control.
    const int hz = m_Controls.Get<CNumSpin>(ID_ROW_FREQ_SPIN + a).GetPos();
    EditCurrentBand(a, [hz](CFilter& f) { f.SetFreq(hz, MARK_EDIT); });
    m_RedrawGraph(a);
}

void CTenBandRows::OnEqRowQ(int a)
{
    const int index = m_Controls.Get<CNumSpin>(ID_ROW_Q_SPIN + a).GetPos();
    EditCurrentBand(a, [index](CFilter& f) { f.SetQIndex(index); });
    m_RedrawGraph(a);
}

void CTenBandRows::OnEqRowGain(int a)
{
    const int pos = m_Controls.Get<CNumSpin>(ID_ROW_GAIN_SPIN + a).GetPos();
    EditCurrentBand(a, [pos](CFilter& f) { f.SetGainPos(pos); });
    m_RedrawGraph(a);
}

void CTenBandRows::ToggleEqRowBypass(int a)
{
    CKTV_OutData* out = Current();
    if (!out || a < 0 || a >= ROWS)
        return;
    auto& button = m_Controls.Get<CBitButton>(ID_ROW_BYPASS + a);
    // The new state is the opposite of what the button shows; it is written to the band and read
    // back, so button and partner follow the record.
    const int bypass = !button.GetCheck();
    EditCurrentBand(a, [bypass](CFilter& f) { f.SetBypass(bypass); });
    const CFilter& band = *out->GetBand(a);
    const int bypassed = band.IsBypassed();
    if (bypassed) {
        ShowEqBandBypass(1, a);
    } else {
        // While bypassed the spin stood at 0 dB, so the gain has to come from the band: one kept
        // at position 230 (+3 dB) shows 230 again instead of 200.
        m_Controls.Get<CNumSpin>(ID_ROW_GAIN_SPIN + a).SetPos(band.GetGainPos());
        button.SetCheck(0);
    }
    CopyBypassToPairPartner(a, bypassed);
    m_RedrawGraph(a);
}

// A bypassed row shows 0 dB whatever gain the band keeps.
void CTenBandRows::ShowEqBandBypass(int bypassed, int a)
{
    auto& button = m_Controls.Get<CBitButton>(ID_ROW_BYPASS + a);
    if (!bypassed) {
        button.SetCheck(0);
        return;
    }
    button.SetCheck(1);
    m_Controls.Get<CNumEdit>(ID_ROW_GAIN_EDIT + a).ChangeValue("0.0");
    m_Controls.Get<CNumSpin>(ID_ROW_GAIN_SPIN + a).SetPos(GAIN_POS_FLAT);
}

int CTenBandRows::LinkedPartner(int channel) const
{
    for (const PairLink& link : PAIR_LINKS)
        if (link.channel == channel)
            return m_Controls.Get<CBitButton>(link.button).GetCheck() ? link.partner : -1;
    return -1;
}

void CTenBandRows::CopyBypassToPairPartner(int a, int bypassed)
{
    // An unlinked channel gives -1 here, so this counts on GetOutput returning null for it. The
    // partner takes the state itself, not a toggle, so both outputs agree even if they differed
    // before.
    if (CKTV_OutData* partner = m_Data.GetOutput(LinkedPartner(g_nCurChannel)))
        partner->EditNode(
            a, [bypassed](CFilter& f) { f.SetBypass(bypassed); }, OWN_NODE_ONLY);
}

void CTenBandRows::CopyBandToPairPartner(int band)
{
    CopyBandToPairPartnerOf(g_nCurChannel, band);
}

void CTenBandRows::CopyBandToPairPartnerOf(int channel, int band)
{
    CKTV_OutData* out = m_Data.GetOutput(channel);
    CKTV_OutData* partner = m_Data.GetOutput(LinkedPartner(channel));
    // The limit is the record's band count, not ROWS, because the band may come from the graph.
    // Bypass is left out of this copy.
    if (out && partner && band >= 0 && band < CKTV_OutData::kBandCount) {
        const CFilter& own = *out->GetBand(band);
        const int hz = own.GetFreq(), q = own.GetQIndex(), gain = own.GetGainPos();
        partner->EditNode(
            band,
            [hz, q, gain](CFilter& f) {
                f.SetFreq(hz, MARK_EDIT);
                f.SetQIndex(q);
                f.SetGainPos(gain);
            },
            OWN_NODE_ONLY);
    }
    m_RedrawGraph(EQ_NODE_NONE);
}
