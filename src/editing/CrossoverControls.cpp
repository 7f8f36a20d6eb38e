/*
 * Each change from a control follows one path: read the control, store the value in the Side, edit
 * the shown output's node, copy to the link group, redraw. The high-pass and low-pass handlers
 * differ only in the Side they pass on. UpdateCrossoverControls has to run first, because it sets
 * m_pCurOutput, without which the handlers and the group copies do nothing. The values kept in a
 * Side are what the public copy methods send later, so they must follow every load and edit.
 */
#include "editing/CrossoverControls.h"

#include "controls/ComBoxBtn.h"
#include "controls/ControlEvents.h"
#include "controls/NumSpin.h"
#include "editing/DropListChoice.h"
#include "editing/FStatic.h"
#include "editing/FormControls.h"
#include "editing/FormTexts.h"
#include "model/DataDefine.h"
#include "model/KTV_Data.h"
#include "res/FormIds.h"

namespace {

// The crossover families a node can have: Linkwitz-Riley, Bessel, Butterworth.
constexpr int FAMILY_COUNT = 3;
// The records' EditNode without its own link copy: the controls copy to the group themselves.

bool IsFamily(int family)
{
    return family >= 0 && family < FAMILY_COUNT;
}

// The node setters of the crossover values, each marking the node for sending.
std::function<void(CFilter&)> SetFamilyTo(int family)
{
    // The value is captured by copy because the setter runs after this function has returned, and
    // once for each node of the group.
    return [family](CFilter& f) { f.SetFamily(family, MARK_EDIT); };
}

std::function<void(CFilter&)> SetSlopeTo(int slope)
{
    return [slope](CFilter& f) { f.SetSlope(slope, MARK_EDIT); };
}

std::function<void(CFilter&)> SetFreqTo(int freq)
{
    return [freq](CFilter& f) { f.SetFreq(freq, MARK_EDIT); };
}

}  // namespace

CCrossoverControls::CCrossoverControls(const CFormControls& controls, CKTV_Data& data, GraphRedrawFn redrawGraph)
    : m_Controls(controls),
      m_Data(data),
      m_RedrawGraph(std::move(redrawGraph)),
      m_Hpf{EQ_NODE_HPF, ID_HPF_EDIT, ID_HPF_SPIN, ID_HPF_FAMILY, ID_HPF_SLOPE},
      m_Lpf{EQ_NODE_LPF, ID_LPF_EDIT, ID_LPF_SPIN, ID_LPF_FAMILY, ID_LPF_SLOPE}
{
}

void CCrossoverControls::Bind(wxWindow& form)
{
    // The two ids are the ends of a range, not a pair of separate ids. The edit's id must not be
    // above the spin's, and a control with an id between them would trigger this handler too.
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent&) { OnHpfFreqChange(); }, m_Hpf.edit, m_Hpf.spin);
    form.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent&) { OnLpfFreqChange(); }, m_Lpf.edit, m_Lpf.spin);
    for (const int list : {ID_HPF_FAMILY, ID_HPF_SLOPE, ID_LPF_FAMILY, ID_LPF_SLOPE})
        BindDropListChoice(form, list, [this](int notifyId) { return OnDropListSelect(notifyId); });
}

bool CCrossoverControls::OnDropListSelect(int notifyId)
{
    switch (notifyId) {
    case NOTIFY_HPF_FAMILY: OnHpfFamilySelChange(); return true;
    case NOTIFY_HPF_SLOPE: OnHpfSlopeSelChange(); return true;
    case NOTIFY_LPF_FAMILY: OnLpfFamilySelChange(); return true;
    case NOTIFY_LPF_SLOPE: OnLpfSlopeSelChange(); return true;
    default: return false;
    }
}

// ---- slope texts ------------------------------------------------------------------------------------

// The list holds the slope codes in order: row k is code k, "OFF" is code 7.
int CCrossoverControls::SlopeRow(int code)
{
    // Codes outside the list give -1: with the eight texts, code 7 is row 7 and code 8 has no row.
    return code >= 0 && code < static_cast<int>(SlopeTexts().size()) ? code : -1;
}

std::string CCrossoverControls::SlopeText(int code)
{
    const int row = SlopeRow(code);
    return row < 0 ? std::string() : std::string(SlopeTexts()[std::size_t(row)]);
}

// ---- load -------------------------------------------------------------------------------------------

void CCrossoverControls::UpdateCrossoverControls()
{
    m_pCurOutput = m_Data.GetOutput(g_nCurChannel);
    // With no such output the controls keep what they show, but m_pCurOutput is now null, so later
    // changes to them are ignored.
    if (!m_pCurOutput)
        return;
    LoadSide(m_Hpf);
    LoadSide(m_Lpf);
}

void CCrossoverControls::LoadSide(Side& side)
{
    const CFilter& node = *TakeFilter(side);
    side.nFamily = node.GetFamily();
    side.nSlope = node.GetSlope();
    side.nFreq = node.GetFreq();
    m_Controls.Get<CComBoxBtn>(side.familyList).SetCurSel(side.nFamily);
    m_Controls.Get<CNumSpin>(side.spin).SetPos(side.nFreq);
    // With a family outside 0..2 the slope list is left as it was, rows and selection alike.
    if (IsFamily(side.nFamily)) {
        auto& slopes = m_Controls.Get<CComBoxBtn>(side.slopeList);
        // The rows have to be in the list before one can be selected.
        FillList(slopes, SlopeTexts());
        slopes.SetCurSel(SlopeRow(side.nSlope));
    }
}

CFilter* CCrossoverControls::TakeFilter(Side& side)
{
    // There is no null test here: callers check m_pCurOutput first. The band is fetched anew on
    // each use, so pFilter follows the output of the latest load.
    side.pFilter = m_pCurOutput->GetBand(side.node);
    return side.pFilter;
}

// ---- handlers -------------------------------------------------------------------------------------

void CCrossoverControls::OnHpfFamilySelChange()
{
    OnFamilySelChange(m_Hpf);
}

void CCrossoverControls::OnLpfFamilySelChange()
{
    OnFamilySelChange(m_Lpf);
}

void CCrossoverControls::OnFamilySelChange(Side& side)
{
    const int family = m_Controls.Get<CComBoxBtn>(side.familyList).GetCurSel();
    // A list without a valid choice gives a row outside 0..2, which must not reach the node.
    if (!m_pCurOutput || !IsFamily(family))
        return;
    side.nFamily = family;
    TakeFilter(side);
    EditOwn(side, SetFamilyTo(family));
    // The reload reads the node back after the edit, so nFamily, the slope and the frequency on
    // screen are what the record now holds. The group copy below therefore sends the stored
    // family, not the raw list row.
    UpdateCrossoverControls();
    CopyToGroup(side, SetFamilyTo(side.nFamily));
    m_RedrawGraph(side.node);
}

void CCrossoverControls::OnHpfSlopeSelChange()
{
    OnSlopeSelChange(m_Hpf);
}

void CCrossoverControls::OnLpfSlopeSelChange()
{
    OnSlopeSelChange(m_Lpf);
}

void CCrossoverControls::OnSlopeSelChange(Side& side)
{
    const int row = m_Controls.Get<CComBoxBtn>(side.slopeList).GetCurSel();
    if (!m_pCurOutput || row < 0)
        return;
    const int slope = row;  // the rows are the codes
    side.nSlope = slope;
    // The node's own family is tested, not side.nFamily, so the decision rests on the record as it
    // is now.
    if (IsFamily(TakeFilter(side)->GetFamily()))
        EditOwn(side, SetSlopeTo(slope));
    CopyToGroup(side, SetSlopeTo(side.nSlope));
    m_RedrawGraph(side.node);
}

void CCrossoverControls::OnHpfFreqChange()
{
    OnFreqChange(m_Hpf, m_Lpf, true);
}

void CCrossoverControls::OnLpfFreqChange()
{
    OnFreqChange(m_Lpf, m_Hpf, false);
}

// Equal frequencies are allowed; the two spins, not the nodes, are compared.
void CCrossoverControls::OnFreqChange(Side& side, const Side& other, bool bAtMostOther)
{
    if (!m_pCurOutput)
        return;
    TakeFilter(side);
    const int limit = m_Controls.Get<CNumSpin>(other.spin).GetPos();
    auto& spin = m_Controls.Get<CNumSpin>(side.spin);
    int freq = spin.GetPos();
    // The edited side gives way and the other stays put. With the low-pass at 2500, a high-pass of
    // 3000 is set back to 2500; with the high-pass at 100, a low-pass of 80 is raised to 100. The
    // spin is rewritten so that the screen shows the value that is stored.
    if (bAtMostOther ? freq > limit : freq < limit) {
        freq = limit;
        spin.SetPos(freq);
    }
    side.nFreq = freq;
    EditOwn(side, SetFreqTo(freq));
    CopyToGroup(side, SetFreqTo(side.nFreq));
    m_RedrawGraph(side.node);
}

void CCrossoverControls::OnGraphCrossoverChanged(int node)
{
    if (!m_pCurOutput || (node != EQ_NODE_HPF && node != EQ_NODE_LPF))
        return;
    Side& side = node == EQ_NODE_HPF ? m_Hpf : m_Lpf;
    // The graph has already changed the node, so the frequency is read from it and EditOwn is not
    // called; only the spin and the linked outputs still need it.
    side.nFreq = TakeFilter(side)->GetFreq();
    m_Controls.Get<CNumSpin>(side.spin).SetPos(side.nFreq);
    CopyToGroup(side, SetFreqTo(side.nFreq));
    // No node is named here, unlike in the handlers above, which pass their own side's node.
    m_RedrawGraph(EQ_NODE_NONE);
}

// ---- the link group ---------------------------------------------------------------------------------

void CCrossoverControls::EditOwn(const Side& side, const std::function<void(CFilter&)>& set)
{
    m_pCurOutput->EditNode(side.node, set, OWN_NODE_ONLY);
}

// The group is the shown output's: a change the graph reports after the channel moved on
// still goes to the outputs linked with the one it was made on.
void CCrossoverControls::CopyToGroup(const Side& side, const std::function<void(CFilter&)>& set)
{
    // The public copy methods can be called before any output is loaded, and then there is no
    // group to copy to.
    if (!m_pCurOutput)
        return;
    const int own = m_pCurOutput->GetIndex();
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        CKTV_OutData* other = m_Data.GetOutput(i);
        // The shown output is left out because its node already has the value. With groups 0, 0, 2
        // and output 0 shown, only output 1 is edited; an output alone in its group copies to
        // nobody.
        if (i != own && other && g_nLinkGroup[std::size_t(i)] == g_nLinkGroup[std::size_t(own)])
            other->EditNode(side.node, set, OWN_NODE_ONLY);
    }
}

void CCrossoverControls::CopyHpfFamilyToGroup()
{
    CopyToGroup(m_Hpf, SetFamilyTo(m_Hpf.nFamily));
}

void CCrossoverControls::CopyHpfSlopeToGroup()
{
    CopyToGroup(m_Hpf, SetSlopeTo(m_Hpf.nSlope));
}

void CCrossoverControls::CopyHpfFreqToGroup()
{
    // After an edit, nFreq is the frequency already held against the other filter, not the one
    // first typed.
    CopyToGroup(m_Hpf, SetFreqTo(m_Hpf.nFreq));
}

void CCrossoverControls::CopyLpfFamilyToGroup()
{
    CopyToGroup(m_Lpf, SetFamilyTo(m_Lpf.nFamily));
}

void CCrossoverControls::CopyLpfSlopeToGroup()
{
    CopyToGroup(m_Lpf, SetSlopeTo(m_Lpf.nSlope));
}

void CCrossoverControls::CopyLpfFreqToGroup()
{
    CopyToGroup(m_Lpf, SetFreqTo(m_Lpf.nFreq));
}
