#pragma once
// The speaker-role buttons of the form (3400 + output, hidden) and the role menu they
// open under themselves, the role commands (32793 + role) the menu delivers to the form,
// and the clear-roles button 3417 (hidden) with its question. A choice or a clear shows
// the whole form again, which ends every link. User-interface thread only.

#include <cstdint>
#include <vector>

#include "controls/PopupMenu.h"
#include "editing/SpeakerRoleEdits.h"

class CFormControls;
class CKTV_Data;
class IViewHost;
class wxWindow;

class CSpeakerRoleButtons {
public:
    // curChannel is the view's channel shown as current; it lives as long as this.
    CSpeakerRoleButtons(const CFormControls& controls, CKTV_Data& data, IViewHost& host, const int& curChannel);

    void Bind(wxWindow& form);

    // Makes ch current and opens the role menu under its role button.
    void ShowChannelTypeMenu(int ch);
    // The menu's items for output ch: roles in use grayed and checked, clashing ones grayed.
    static std::vector<PopupMenuItem> PrepareChannelTypeMenu(int ch);
    // A role command: the current output takes the role and its defaults.
    void OnChannelTypeCommand(int id);
    void OnClearChannelTypes();

    CSpeakerRoleEdits& Edits() { return m_Edits; }

private:
    const CFormControls& m_Controls;
    IViewHost& m_Host;
    const int& m_nCurChannel;
    wxWindow* m_pForm = nullptr;
    CSpeakerRoleEdits m_Edits;
};
