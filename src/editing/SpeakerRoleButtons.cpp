/*
 * Connects the role buttons, the role menu and the clear button to CSpeakerRoleEdits, which
 * changes the records and queues the sends. A button click makes its output current and opens the
 * menu; the menu's choice comes back to the form as a separate command that holds only the role.
 * After a choice or a confirmed clear, the form and the mixer panel are loaded again from the
 * changed records. Bind has to run before the menu can open.
 */
#include "editing/SpeakerRoleButtons.h"

#include <wx/window.h>

#include "editing/ChannelTypeRules.h"
#include "editing/FormControls.h"
#include "editing/ViewHost.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"

namespace {

// The role buttons of the outputs; those of strips 8..11 belong to no output.
constexpr int ROLE_BUTTONS = OUTPUT_COUNT;

}  // namespace

// The current channel is kept as a reference, so each click compares with the view's present value
// and not with the one at construction.
CSpeakerRoleButtons::CSpeakerRoleButtons(const CFormControls& controls, CKTV_Data& data, IViewHost& host,
                                         const int& curChannel)
    : m_Controls(controls),
      m_Host(host),
      m_nCurChannel(curChannel),
      m_Edits(data, host)
{
}

void CSpeakerRoleButtons::Bind(wxWindow& form)
{
    m_pForm = &form;
    // One handler serves the whole run of button ids, and the distance from the first id is the
    // output: button 3402 opens the menu for output 2.
    form.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& e) { ShowChannelTypeMenu(e.GetId() - ID_TYPE_FIRST); }, ID_TYPE_FIRST,
        ID_TYPE_FIRST + ROLE_BUTTONS - 1);
    form.Bind(
        wxEVT_MENU, [this](wxCommandEvent& e) { OnChannelTypeCommand(e.GetId()); }, ID_CHANNEL_TYPE_COMMAND,
        ID_CHANNEL_TYPE_COMMAND + CHANNEL_TYPE_ROLES - 1);
    form.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnClearChannelTypes(); }, ID_TYPE_RESET);
}

std::vector<PopupMenuItem> CSpeakerRoleButtons::PrepareChannelTypeMenu(int ch)
{
    ChannelTypeMarks marks;
    {
        // The lock covers only the reading of the roles; the menu items are built from the marks
        // after it is released.
        CommLock lock(g_csComm);
        marks = PrepareChannelTypeMarks(std::span<const std::uint8_t>(g_ChannelType.data(), OUTPUT_COUNT), ch);
    }
    std::vector<PopupMenuItem> items;
    for (const int role : ChannelTypeMenuRows()) {
        // A negative row stands for no role and becomes an empty item; it must be caught here,
        // before role is used as an index into the marks.
        if (role < 0) {
            items.push_back({});
            continue;
        }
        const ChannelTypeMark& mark = marks[std::size_t(role)];
        items.push_back({ID_CHANNEL_TYPE_COMMAND + role, ChannelTypeMenuText(role), mark.grayed, mark.checked});
    }
    return items;
}

void CSpeakerRoleButtons::ShowChannelTypeMenu(int ch)
{
    if (ch < 0 || ch >= ROLE_BUTTONS || !m_pForm)
        return;
    // Selected before the menu opens, because the command that follows names a role but no output
    // and is applied to the current one.
    if (ch != m_nCurChannel)
        m_Host.SelectChannel(ch);
    // The menu hangs from the button's bottom-left corner.
    const wxWindow& button = *m_Controls.Find(ID_TYPE_FIRST + ch);
    const wxPoint corner = button.ClientToScreen(wxPoint(0, button.GetSize().GetHeight()));
    TrackPopupMenu(*m_pForm, PrepareChannelTypeMenu(ch), corner);
}

void CSpeakerRoleButtons::OnChannelTypeCommand(int id)
{
    // The reverse of the id given in PrepareChannelTypeMenu: 32793 + 5 comes back as role 5.
    const int role = id - ID_CHANNEL_TYPE_COMMAND;
    if (role < 0 || role >= CHANNEL_TYPE_ROLES)
        return;
    // The edit comes before both refreshes, which would otherwise show the old role and mix.
    m_Edits.ChooseChannelType(std::uint8_t(role), g_nCurChannel);
    // The car picture shows the new role, and every link ends with the refresh.
    m_Host.RefreshAllControls();
    m_Host.ReloadMixerPanel();
}

void CSpeakerRoleButtons::OnClearChannelTypes()
{
    // A declined question leaves the roles, the mixes and the form untouched.
    if (!m_Host.RunChannelTypeResetDialog())
        return;
    m_Edits.ClearChannelTypes();
    m_Host.ReloadMixerPanel();
    m_Host.RefreshAllControls();
}
