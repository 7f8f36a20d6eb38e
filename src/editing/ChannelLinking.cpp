/*
 * Joins outputs into link groups and keeps the form's buttons in step. g_nLinkGroup holds a group
 * number per output: equal numbers mean linked, and unlinking gives an output its own index back.
 * A link sets its button, changes the group, copies the source through the host, then refreshes
 * the strips and the graph and lights the select buttons. Role pairs come from g_LinkPair, fixed
 * pairs from PairButton records, and link-all takes outputs 0 to 5.
 */
#include "editing/ChannelLinking.h"

#include <cstdint>
#include <span>
#include <vector>

#include <wx/window.h>

#include "controls/BitButton.h"
#include "controls/ComboBox.h"
#include "controls/Messages.h"
#include "controls/XPButton.h"
#include "editing/ChannelLinkHost.h"
#include "editing/FormControls.h"
#include "editing/LinkPairs.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

constexpr int FRONT_PAIRS = 0, REAR_PAIR = 1, SUB_PAIR = 2;  // the pair-link dialog's kinds
constexpr int COPY_LEFT_ONTO_RIGHT = 0;
constexpr int NO_DIALOG = -1;
constexpr int GROUP_LISTS = 6;
// Link-all joins the front, rear, centre and sub outputs.
constexpr int LINK_ALL_OUTPUTS = 6;
constexpr int GROUP_UPDATE_BEGIN = 1, GROUP_UPDATE_END = 0;
constexpr int NO_NODE = -1;  // the graph redrawn with no node highlighted

// The pair table's outputs as the roles give them.
int BuildPairsFromRoles()
{
    // The roles are read and g_LinkPair is rewritten in one hold of the lock; a result of 0 means
    // that no pair was found.
    CommLock lock(g_csComm);
    return BuildLinkPairs(std::span<const std::uint8_t>(g_ChannelType.data(), OUTPUT_COUNT), g_LinkPair);
}

}  // namespace

// A hidden pair control of two fixed outputs.
struct CChannelLinking::PairButton {
    int id;
    int a, b;              // base side 0 copies a onto b, base side 1 b onto a
    int pairKind;          // the dialog's kind, NO_DIALOG for the direct pair buttons
    bool lockAndMute;      // the copy runs under g_csComm with its source switched off
    bool yieldsToLinkAll;  // nothing while link-all is on
};

CChannelLinking::CChannelLinking(const CFormControls& controls, IChannelLinkHost& host)
    : m_Controls(controls),
      m_Host(host)
{
}

void CChannelLinking::Bind(wxWindow& form)
{
    // Button events travel up from the control to the form, so one binding per id there is enough.
    // The lambdas keep this pointer, so the object must live as long as the form can deliver
    // events.
    const auto button = [this, &form](int id, void (CChannelLinking::*handler)()) {
        form.Bind(
            wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (this->*handler)(); }, id);
    };
    button(ID_LINK_PAIRS, &CChannelLinking::OnLinkButton);
    button(ID_LINK_34, &CChannelLinking::OnLinkRearButton);
    button(ID_LINK_56, &CChannelLinking::OnLinkSubButton);
    button(ID_LINK_ALL, &CChannelLinking::OnLinkAllButton);
    button(ID_PAIR_12, &CChannelLinking::OnLinkFrontPairButton);
    button(ID_PAIR_34, &CChannelLinking::OnLinkRearPairButton);
    for (int k = 0; k < GROUP_LISTS; ++k) {
        // The lists offer the groups of the outputs they can join.
        if (auto* list = dynamic_cast<CComboBox*>(m_Controls.Find(ID_LINK_GROUP_FIRST + k)); list && !list->GetCount())
            for (int group = 0; group < GROUP_LISTS; ++group)
                list->Append("CH" + std::to_string(group + 1));
        // List k belongs to output k, and its entry index is the group number: "CH1" is group 0.
        form.Bind(
            wxEVT_CHOICE, [this, k](wxCommandEvent&) { OnLinkGroupList(k); }, ID_LINK_GROUP_FIRST + k);
    }
}

// ---- the state of the form's link controls ----------------------------------------------------

bool CChannelLinking::IsOn(int id) const
{
    // The link buttons are of two classes with different state calls; a null control or one of
    // another class counts as off.
    wxWindow* control = m_Controls.Find(id);
    if (auto* xp = dynamic_cast<CXPButton*>(control))
        return xp->GetState() != 0;
    if (auto* bit = dynamic_cast<CBitButton*>(control))
        return bit->GetCheck() != 0;
    return false;
}

void CChannelLinking::SetOn(int id, bool on)
{
    wxWindow* control = m_Controls.Find(id);
    if (auto* xp = dynamic_cast<CXPButton*>(control))
        xp->SetState(on ? 1 : 0);
    else if (auto* bit = dynamic_cast<CBitButton*>(control))
        bit->SetCheck(on ? 1 : 0);
}

void CChannelLinking::SetSelect(int ch, bool on)
{
    // The range check lets callers pass a channel number without testing it first.
    if (ch >= 0 && ch < OUTPUT_COUNT)
        m_Controls.Get<CXPButton>(ID_SELECT_FIRST + ch).SetState(on ? 1 : 0);
}

void CChannelLinking::EnableRoleButtons(bool enable)
{
    for (int ch = 0; ch < OUTPUT_COUNT; ++ch)
        m_Controls.Find(ID_TYPE_FIRST + ch)->Enable(enable);
}

void CChannelLinking::ShowCopy(int ch)
{
    m_Host.RefreshChannelStrip(ch);
    // The EQ panel and the crossover controls show one output at a time, so a copy onto another
    // output changes only its strip.
    if (ch == g_nCurChannel) {
        m_Host.LoadOutputDlg();
        m_Host.UpdateCrossoverControls();
    }
}

// ---- groups -------------------------------------------------------------------------------

void CChannelLinking::SetLinkGroup(int group, int ch)
{
    // An output already in the group returns here, so choosing the same group again copies
    // nothing.
    if (ch < 0 || ch >= OUTPUT_COUNT || g_nLinkGroup[std::size_t(ch)] == group)
        return;
    g_nLinkGroup[std::size_t(ch)] = group;
    // The output takes over the settings of the group it joins. From groups 0,1,2,3,4,5,
    // SetLinkGroup(0, 1) gives 0,0,2,3,4,5 and copies output 0 onto 1. With several members the
    // copies run in index order and the last one stands; an empty group copies nothing.
    for (int i = 0; i < OUTPUT_COUNT; ++i)
        if (i != ch && g_nLinkGroup[std::size_t(i)] == group)
            m_Host.CopyChannel(i, ch);
}

void CChannelLinking::OnLinkGroupList(int k)
{
    auto* list = dynamic_cast<CComboBox*>(m_Controls.Find(ID_LINK_GROUP_FIRST + k));
    if (!list || list->GetSelection() == wxNOT_FOUND)
        return;
    SetLinkGroup(list->GetSelection(), k);
    ShowCopy(k);
    m_Host.RedrawGraph(NO_NODE);
}

// ---- the pair link of the speaker roles --------------------------------------------------------

void CChannelLinking::OnLinkButton()
{
    // LinkAll lights the pair button too, so without this test a press would take the unlink
    // branch and break up the link-all groups.
    if (IsOn(ID_LINK_ALL))
        return;
    if (IsOn(ID_LINK_PAIRS)) {
        UnlinkPairs();
        return;
    }
    // The question comes before the table is built, so cancelling leaves g_LinkPair and the button
    // as they were.
    const std::optional<int> baseSide = m_Host.RunPairLinkDialog(FRONT_PAIRS);
    if (!baseSide)
        return;
    if (BuildPairsFromRoles() == 0) {
        TheMessages().Notify(LangText("无通道可以联调", "No channel pair can be linked"));
        return;
    }
    LinkRolePairs(*baseSide);
}

void CChannelLinking::LinkRolePairs(int baseSide)
{
    SetOn(ID_LINK_PAIRS, true);
    std::vector<int> copied;
    {
        // The whole batch reaches the queue together: master muted, the copied blocks, the
        // master as it was.
        CommLock lock(g_csComm);
        const std::uint8_t savedMute = g_SysBlock[SB_MASTER_MUTE];
        g_SysBlock[SB_MASTER_MUTE] = 0;
        m_Host.SendCommand(SYS_MASTER, 0);
        for (const LinkPair& pair : g_LinkPair) {
            const int left = PairFirst(pair), right = PairSecond(pair);
            // A negative output must be skipped here, since both numbers index g_nLinkGroup below.
            if (!pair.linked || left < 0 || right < 0)
                continue;
            // For the pair 0/1, base side 0 copies 0 onto 1; base side 1 makes 1 the source, and
            // output 0 joins output 1's group.
            const int source = baseSide == COPY_LEFT_ONTO_RIGHT ? left : right;
            const int target = source == left ? right : left;
            SetLinkGroup(g_nLinkGroup[std::size_t(source)], target);
            copied.push_back(target);
        }
        // The saved value goes back, not a fixed "on", so a master that was muted before the link
        // stays muted.
        g_SysBlock[SB_MASTER_MUTE] = savedMute;
        m_Host.SendCommand(SYS_MASTER, 0);
    }
    // Shown once the lock is free: a control that refused a value would open a box.
    for (int ch : copied)
        ShowCopy(ch);
    m_Host.RedrawGraph(NO_NODE);
    // Both select buttons light only when the current output belongs to a pair.
    if (const int partner = PairPartner(g_nCurChannel, g_LinkPair); partner >= 0) {
        SetSelect(g_nCurChannel, true);
        SetSelect(partner, true);
    }
    // The pairs were derived from the roles, so the roles stay locked until UnlinkPairs; a change
    // would leave the table out of step with them.
    EnableRoleButtons(false);
    m_Controls.Find(ID_TYPE_RESET)->Hide();
}

void CChannelLinking::UnlinkPairs()
{
    // This must run before g_LinkPair is cleared, because the table tells which output is the
    // current one's partner. Only the partner's button goes off; the current output keeps its own.
    for (const LinkPair& pair : g_LinkPair) {
        if (!pair.linked)
            continue;
        if (PairFirst(pair) == g_nCurChannel)
            SetSelect(PairSecond(pair), false);
        else if (PairSecond(pair) == g_nCurChannel)
            SetSelect(PairFirst(pair), false);
    }
    // Every output returns to its own group, including those joined by a list or a fixed pair.
    // Nothing is copied back: the settings stay as the link left them.
    for (std::size_t i = 0; i < g_nLinkGroup.size(); ++i)
        g_nLinkGroup[i] = int(i);
    g_LinkPair = {};
    EnableRoleButtons(true);
    SetOn(ID_LINK_PAIRS, false);
}

// ---- the hidden pair controls -------------------------------------------------------------

void CChannelLinking::OnLinkRearButton()
{
    static constexpr PairButton REAR{ID_LINK_34, 2, 3, REAR_PAIR, true, true};
    ToggleFixedPair(REAR);
}

void CChannelLinking::OnLinkSubButton()
{
    static constexpr PairButton SUB{ID_LINK_56, 4, 5, SUB_PAIR, false, true};
    ToggleFixedPair(SUB);
}

void CChannelLinking::OnLinkFrontPairButton()
{
    static constexpr PairButton FRONT{ID_PAIR_12, 0, 1, NO_DIALOG, true, false};
    ToggleFixedPair(FRONT);
}

void CChannelLinking::OnLinkRearPairButton()
{
    static constexpr PairButton REAR{ID_PAIR_34, 2, 3, NO_DIALOG, true, false};
    ToggleFixedPair(REAR);
}

void CChannelLinking::ToggleFixedPair(const PairButton& pair)
{
    // Link-all lights the buttons of these pairs as well, so a press would otherwise unlink two
    // outputs out of the common group.
    if (pair.yieldsToLinkAll && IsOn(ID_LINK_ALL))
        return;
    if (IsOn(pair.id)) {
        UnlinkPair(pair.a, pair.b, pair.id);
        return;
    }
    // The direct pair buttons copy their first output without asking.
    int baseSide = COPY_LEFT_ONTO_RIGHT;
    if (pair.pairKind != NO_DIALOG) {
        const std::optional<int> side = m_Host.RunPairLinkDialog(pair.pairKind);
        if (!side)
            return;
        baseSide = *side;
    }
    // For outputs 2 and 3, base side 0 gives source 2 and target 3, base side 1 the reverse.
    const int source = baseSide == COPY_LEFT_ONTO_RIGHT ? pair.a : pair.b;
    LinkFixedPair(pair, source, source == pair.a ? pair.b : pair.a);
}

void CChannelLinking::LinkFixedPair(const PairButton& pair, int source, int target)
{
    SetOn(pair.id, true);
    if (pair.lockAndMute) {
        CommLock lock(g_csComm);
        m_Host.GroupUpdateHook(GROUP_UPDATE_BEGIN);
        // The source's group is muted before the target joins it. By the closing call the target
        // is a member, so switching the group back on covers the target too.
        m_Host.MuteLinkGroup(source, 1);
        SetLinkGroup(g_nLinkGroup[std::size_t(source)], target);
        m_Host.MuteLinkGroup(source, 0);
        m_Host.GroupUpdateHook(GROUP_UPDATE_END);
    } else {
        SetLinkGroup(g_nLinkGroup[std::size_t(source)], target);
    }
    ShowCopy(target);
    m_Host.RedrawGraph(NO_NODE);
    // Select buttons are lit only when the user is on one of the two outputs; otherwise the link
    // leaves the selection alone.
    if (g_nCurChannel == pair.a || g_nCurChannel == pair.b) {
        SetSelect(pair.a, true);
        SetSelect(pair.b, true);
    }
}

void CChannelLinking::UnlinkPair(int a, int b, int buttonId)
{
    // Only these two leave; any other output with the same group number keeps it. Settings are not
    // restored.
    g_nLinkGroup[std::size_t(a)] = a;
    g_nLinkGroup[std::size_t(b)] = b;
    SetOn(buttonId, false);
    // The current output keeps its highlight, so only its partner's goes off; when neither is
    // current, both go off.
    if (g_nCurChannel == a)
        SetSelect(b, false);
    else if (g_nCurChannel == b)
        SetSelect(a, false);
    else {
        SetSelect(a, false);
        SetSelect(b, false);
    }
}

// ---- link-all -----------------------------------------------------------------------------

void CChannelLinking::OnLinkAllButton()
{
    if (!IsOn(ID_LINK_ALL)) {
        LinkAll();
        return;
    }
    // The host call resets the groups and link buttons; the loop then clears the highlights
    // LinkAll set, except the current output's.
    m_Host.ResetLinkControls();
    for (int ch = 0; ch < LINK_ALL_OUTPUTS; ++ch)
        if (ch != g_nCurChannel)
            SetSelect(ch, false);
}

void CChannelLinking::LinkAll()
{
    const std::optional<int> base = m_Host.RunLinkAllDialog();
    // A cancelled dialog or a base outside 0 to 5 returns before any button or group has changed.
    if (!base || *base < 0 || *base >= LINK_ALL_OUTPUTS)
        return;
    const int b = *base;
    for (int id : {ID_LINK_ALL, ID_LINK_PAIRS, ID_LINK_34, ID_LINK_56})
        SetOn(id, true);
    {
        CommLock lock(g_csComm);
        m_Host.GroupUpdateHook(GROUP_UPDATE_BEGIN);
        // Groups are written directly, not through SetLinkGroup, which would copy from each member
        // already there; here the base alone is the source. With base 2 all six hold group 2, and
        // since this precedes the mute, MuteLinkGroup reaches all of them.
        for (int ch = 0; ch < LINK_ALL_OUTPUTS; ++ch)
            g_nLinkGroup[std::size_t(ch)] = b;
        m_Host.MuteLinkGroup(b, 1);
        for (int ch = 0; ch < LINK_ALL_OUTPUTS; ++ch)
            m_Host.CopyChannel(b, ch);
        m_Host.MuteLinkGroup(b, 0);
        m_Host.GroupUpdateHook(GROUP_UPDATE_END);
    }
    // Shown once the lock is free: a control that refused a value would open a box.
    for (int ch = 0; ch < LINK_ALL_OUTPUTS; ++ch)
        ShowCopy(ch);
    m_Host.RedrawGraph(NO_NODE);
    // The current output is left out because its button is not this link's to change; the other
    // five light up to show they follow along.
    for (int ch = 0; ch < LINK_ALL_OUTPUTS; ++ch)
        if (ch != g_nCurChannel)
            SetSelect(ch, true);
}
