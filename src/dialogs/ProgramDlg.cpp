/*
 * Runs the window for the six stored presets: a list of names, a name edit, and buttons that act
 * on the device or on files. The constructor builds the controls and binds their events; DoModal
 * then fills them before showing, since names need rows and the selection needs names. m_nSel is
 * the shared state: list clicks and arrow keys set it, ShowSelection displays it and the device
 * handlers act on it. Transfers and files go through m_pView, and without a view those steps are
 * skipped.
 */
#include "dialogs/ProgramDlg.h"

#include <array>
#include <cstdint>

#include <wx/button.h>
#include <wx/listctrl.h>

#include "controls/ButtonRadio.h"
#include "controls/ChEnEdit.h"
#include "controls/FontStatic.h"
#include "controls/Messages.h"
#include "controls/SxGroupBox.h"
#include "dialogs/DialogKeys.h"
#include "dialogs/DisplayDlg.h"
#include "editing/PresetSlots.h"
#include "editing/ViewHost.h"
#include "link/LinkBatches.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/ProgramDlgMap.h"
#include "res/SharedObjects.h"

CProgramDlg* CProgramDlg::s_pOpen = nullptr;

namespace {

// Names count as the same when their first 13 bytes agree, as many as the edit takes.
constexpr int DUPLICATE_NAME_BYTES = 13;
// The name label must fit its 21 units before the edit.
constexpr int LABEL_FONT_HEIGHT = 12;
const wxColour LIST_BACK(247, 247, 255);
const wxColour LIST_TEXT(0, 0, 255);

wxRect RectOf(int id)
{
    return DialogRectOf(PROGRAM_DLG_CONTROLS, id);
}

// Places a control from its table row. The control's constructor must take its own arguments
// between the id and the position. A hidden row still gets its control, so the member pointers
// stay valid for InitControls and the handlers.
template <class Control, class... Args>
Control* Make(wxWindow* parent, int id, Args&&... args)
{
    const wxRect rect = RectOf(id);
    auto* control = new Control(parent, id, std::forward<Args>(args)..., rect.GetPosition(), rect.GetSize());
    control->Show(DialogRowOf(PROGRAM_DLG_CONTROLS, id).visible);
    return control;
}

}  // namespace

CProgramDlg::CProgramDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Program", wxDefaultPosition, wxSize(PROGRAM_DLG_WIDTH, PROGRAM_DLG_HEIGHT),
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetBackgroundColour(g_brDialogBack.GetColour());
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    m_pPcGroup = Make<CSxGroupBox>(this, IDC_PROG_PC_GROUP, wxString("PC Program"));
    m_pIdLabel = Make<CFontStatic>(this, IDC_PROG_ID_LABEL, wxString("ID:"));
    m_pNumber = Make<CFontStatic>(this, IDC_PROG_NUMBER, wxString("1"));
    m_pNameLabel = Make<CFontStatic>(this, IDC_PROG_NAME_LABEL, wxString("Name:"));
    m_pName = Make<CChEnEdit>(this, IDC_PROG_NAME_EDIT, wxString());
    {
        // Built without Make because the style flags follow the size; the radios below have their
        // own helper for the same reason.
        const wxRect rect = RectOf(IDC_PROG_LIST);
        m_pList = new wxListCtrl(this, IDC_PROG_LIST, rect.GetPosition(), rect.GetSize(),
                                 wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    }
    m_pStore = Make<wxButton>(this, IDC_PROG_STORE, wxString("Store"));
    m_pRecall = Make<wxButton>(this, IDC_PROG_RECALL, wxString("Recall"));
    m_pDelete = Make<wxButton>(this, IDC_PROG_DELETE, wxString("Delete"));
    // Each group of radios begins with its all-presets radio.
    const auto radio = [this](int id, const char* text, long style) {
        const wxRect rect = RectOf(id);
        auto* control = new CButtonRadio(this, id, text, rect.GetPosition(), rect.GetSize(), style);
        control->Show(DialogRowOf(PROGRAM_DLG_CONTROLS, id).visible);
        return control;
    };
    // wxRB_GROUP opens a group and the radios created next without it join, so the creation order
    // decides which radios exclude each other.
    m_pPcRecallAll = radio(IDC_PROG_PC_RECALL_ALL, "Recall all data from PC", wxRB_GROUP);
    m_pPcRecallOne = radio(IDC_PROG_PC_RECALL_ONE, "Recall data from PC", 0);
    m_pPcStoreAll = radio(IDC_PROG_PC_STORE_ALL, "Store all data to PC", wxRB_GROUP);
    m_pPcStoreOne = radio(IDC_PROG_PC_STORE_ONE, "Store data to PC", 0);
    m_pDeviceRecallMode = radio(IDC_PROG_DEVICE_RECALL_MODE, "Recall data from device", wxRB_GROUP);
    m_pDeviceStoreMode = radio(IDC_PROG_DEVICE_STORE_MODE, "Store data to device", 0);
    m_pPcRecall = Make<wxButton>(this, IDC_PROG_PC_RECALL, wxString("Recall"));
    m_pPcStore = Make<wxButton>(this, IDC_PROG_PC_STORE, wxString("Store"));

    const auto click = [](wxButton* button, auto handler) {
        button->Bind(wxEVT_BUTTON, [handler](wxCommandEvent&) { handler(); });
    };
    click(m_pStore, [this] { OnDeviceStore(); });
    click(m_pRecall, [this] { OnDeviceRecall(); });
    click(m_pDelete, [this] { OnDeviceDelete(); });
    click(m_pPcRecall, [this] { OnPcRecall(); });
    click(m_pPcStore, [this] { OnPcStore(); });
    m_pList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) { OnListClick(int(event.GetIndex())); });
    m_pList->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& event) {
        if (!OnListKeyDown(event.GetKeyCode()))
            event.Skip();
    });
    SetEscapeId(wxID_NONE);
    SetAffirmativeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { KeepDialogKeysAway(*this, event); });
    // Takes the place of wxDialog's own close handling. EndModal is valid only during a modal run,
    // hence the test. The window is not destroyed here.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (IsModal())
            EndModal(wxID_CANCEL);
    });
    CentreOnParent();
}

int CProgramDlg::DoModal()
{
    // ShowModal runs a nested event loop until the dialog closes, so a lock held here would stay
    // held all that time.
    AssertNoCommLockHeld();
    // The radios show the mode members: both groups on their all-presets radio.
    m_pPcRecallAll->SetValue(m_nPcRecallMode == 0);
    m_pPcRecallOne->SetValue(m_nPcRecallMode == 1);
    m_pPcStoreAll->SetValue(m_nPcStoreMode == 0);
    m_pPcStoreOne->SetValue(m_nPcStoreMode == 1);
    // Set before ShowNames, which ends by reading the row of m_nSel. InitControls must also run
    // first, because it creates the rows that receive the names.
    m_nSel = 1;
    InitControls();
    ShowNames();
    SetTitle(wxString::FromUTF8(LangText("存储", "Store")));
    g_pProgramDlg = this;
    SetSize(PROGRAM_DLG_WIDTH, PROGRAM_DLG_HEIGHT);
    // Open() returns the dialog only while ShowModal runs.
    s_pOpen = this;
    const int result = ShowModal();
    s_pOpen = nullptr;
    return result;
}

void CProgramDlg::InitControls()
{
    m_pList->SetBackgroundColour(LIST_BACK);
    m_pList->SetTextColour(LIST_TEXT);
    // ClearAll removes the columns as well as the rows, so both are inserted again and a further
    // run does not add to the old ones.
    m_pList->ClearAll();
    m_pList->InsertColumn(0, "ID", wxLIST_FORMAT_CENTRE, 30);
    m_pList->InsertColumn(1, wxString::FromUTF8(LangText("组名", "Name")), wxLIST_FORMAT_CENTRE, 176);
    for (int row = 0; row < SLOT_COUNT; ++row)
        m_pList->InsertItem(row, wxString::Format("%d", row + 1));
    m_pName->SetMaxLength(PROGRAM_NAME_CHARS);
    m_pName->EnableDoubleByte(false);
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pStore, m_pRecall, m_pDelete, m_pPcRecall, m_pPcStore})
        control->SetFont(g_fontArial16);
    // The radios' texts fill the group's width only in the dialogs' own smaller type.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pPcRecallAll, m_pPcRecallOne, m_pPcStoreAll,
                                                              m_pPcStoreOne, m_pDeviceRecallMode, m_pDeviceStoreMode})
        control->SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    for (CFontStatic* label : {m_pIdLabel, m_pNameLabel})
        label->SetFontHeight(LABEL_FONT_HEIGHT);
    if (g_bChinese) {
        m_pPcGroup->SetText(wxString::FromUTF8("电脑程序"));
        m_pPcRecallOne->SetLabel(wxString::FromUTF8("从电脑调用单组数据"));
        m_pPcStoreOne->SetLabel(wxString::FromUTF8("存储单组数据到电脑"));
        m_pPcRecallAll->SetLabel(wxString::FromUTF8("从电脑调用所有组数据"));
        m_pPcStoreAll->SetLabel(wxString::FromUTF8("存储所有组数据到电脑"));
        m_pDeviceRecallMode->SetLabel(wxString::FromUTF8("从设备调用单组组数据"));
        m_pDeviceStoreMode->SetLabel(wxString::FromUTF8("存储单组数据到设备"));
        m_pIdLabel->SetText(wxString::FromUTF8("组号："));
        m_pNameLabel->SetText(wxString::FromUTF8("组名："));
        m_pStore->SetLabel(wxString::FromUTF8("存储"));
        m_pRecall->SetLabel(wxString::FromUTF8("调用"));
        m_pPcRecall->SetLabel(wxString::FromUTF8("调用"));
        m_pPcStore->SetLabel(wxString::FromUTF8("存储"));
        m_pDelete->SetLabel(wxString::FromUTF8("删除"));
    }
    // Decided once: a link that comes up while the dialog is open enables nothing.
    const bool online = g_bOnline == 1;
    // The two computer buttons are left out and stay enabled offline.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_pRecall, m_pDelete, m_pStore, m_pName})
        control->Enable(online);
}

// Copies the six stored names into the list, then reloads the edit from the selected row, so text
// typed but not yet stored is lost.
void CProgramDlg::ShowNames()
{
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        SetRowName(slot, StoredPresetName(slot));
    ShowSelection();
    Refresh();
}

// Slot n is row n - 1: slot 6 goes to row 5. Only the list changes; storing the name is up to the
// caller.
void CProgramDlg::SetRowName(int slot, const std::string& name)
{
    m_pList->SetItem(slot - 1, 1, wxString::FromUTF8(name));
}

// Takes the name from the list, not from the stored presets, so the row must be up to date first.
// ChangeValue sets the edit without raising a text event.
void CProgramDlg::ShowSelection()
{
    m_pName->ChangeValue(m_pList->GetItemText(m_nSel - 1, 1));
    m_pNumber->SetText(wxString::Format("%d", m_nSel));
}

// Invalidates the dialog's own area under the number; GetRect is already in the dialog's client
// coordinates, as RefreshRect expects.
void CProgramDlg::RepaintIdLabel()
{
    RefreshRect(m_pNumber->GetRect());
}

// Also runs when an arrow key makes the list select another row. An index outside the six rows
// leaves the selection alone.
void CProgramDlg::OnListClick(int row)
{
    if (row < 0 || row >= SLOT_COUNT)
        return;
    m_nSel = row + 1;
    ShowSelection();
    RepaintIdLabel();
}

// Works out the new slot from the row selected before the list moves. Down on row 0 gives slot 2,
// and on row 5 it gives min(7, 6) = 6. Up on row 3 gives slot 3, and on row 0 it stays at slot 1.
// With no row selected, Down picks slot 1 and Up changes nothing.
bool CProgramDlg::OnListKeyDown(int keyCode)
{
    const long selected = m_pList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (keyCode == WXK_DOWN) {
        m_nSel = selected < 0 ? 1 : std::min(int(selected) + 2, SLOT_COUNT);
    } else if (keyCode == WXK_UP) {
        if (selected >= 0)
            m_nSel = std::max(int(selected), 1);
    } else {
        return false;
    }
    ShowSelection();
    RepaintIdLabel();
    return false;  // the list moves its own selection as well
}

// The focus is set last, after the message has been shown, so the user can type a new name at
// once.
void CProgramDlg::RefuseName(const char* message)
{
    TheMessages().Notify(message);
    m_pName->ChangeValue(wxString());
    m_pName->SetFocus();
}

// Checks the name before anything is stored. An empty name only brings a message, while a blank or
// duplicate one also clears the edit. m_strName takes the text even when it is refused. The slot
// is read once, so the name, the list row and the transfer address the same preset.
void CProgramDlg::OnDeviceStore()
{
    const int slot = m_nSel;
    m_strName = m_pName->GetValue().utf8_string();
    if (m_strName.empty()) {
        TheMessages().Notify(EmptyNameMessage());
        return;
    }
    if (IsBlankText(m_strName)) {
        RefuseName(BlankNameMessage());
        return;
    }
    // The comparison works on a fixed-size, zero-initialised field, so the name is converted
    // first.
    std::array<std::uint8_t, NAME_FIELD_SIZE> scratch{};
    CStringToField(scratch.data(), NAME_FIELD_SIZE, m_strName);
    if (IsDuplicatePresetName(slot - 1, scratch.data(), 1, DUPLICATE_NAME_BYTES)) {
        RefuseName(DuplicateNameMessage());
        return;
    }
    StoreSlotName(slot, m_strName);
    SetRowName(slot, m_strName);
    // Without a view the name is still stored and listed; only the display update and the transfer
    // drop out.
    if (m_pView) {
        m_pView->ShowPresetName();
        m_pView->SendPreset(slot, PACK_RECORDS);
    }
}

void CProgramDlg::OnDeviceRecall()
{
    // Tested again because the buttons keep the state they got at the opening, even if the link
    // drops later.
    if (g_bOnline != 1 || !m_pView)
        return;
    CopySlotNameToLive(m_nSel);
    m_pView->ReadChannelBlocks(m_nSel, SKIP_MUTE);
}

void CProgramDlg::OnDeviceDelete()
{
    // The null test must come first, as the edits object is built from the view. When the delete
    // reports false, the list, the edit and m_strName keep the name.
    if (!m_pView || !CPresetSlotEdits(*m_pView).DeleteSlotName(m_nSel))
        return;
    m_strName.clear();
    SetRowName(m_nSel, "");
    m_pName->ChangeValue(wxString());
}

// Reading one radio of each pair is enough, since the other is its opposite. The members outlast
// the run, and the next DoModal sets the radios from them.
void CProgramDlg::ReadModes()
{
    m_nPcRecallMode = m_pPcRecallOne->GetValue() ? 1 : 0;
    m_nPcStoreMode = m_pPcStoreOne->GetValue() ? 1 : 0;
}

void CProgramDlg::OnPcRecall()
{
    // Done before the view test, so the members follow the radios even without a view.
    ReadModes();
    if (!m_pView)
        return;
    if (m_nPcRecallMode == 0) {
        // Loading all presets can change the names, so the list is filled again, but only when the
        // load reports success.
        if (m_pView->LoadAllPresetsFile())
            ShowNames();
    } else {
        m_pView->LoadPresetFile();
    }
}

// Hands the work to the view and uses no result; the list is not refreshed from here.
void CProgramDlg::OnPcStore()
{
    ReadModes();
    if (!m_pView)
        return;
    if (m_nPcStoreMode == 0)
        m_pView->ReadDevicePresets();
    else
        m_pView->SavePresetFile();
}
