/*
 * Extends the shared slot dialog with an import button and turns slot clicks, the menu's save and
 * a chosen file into calls on Edits() and on the view. The constructor creates the import button
 * without pictures; Start gives it those of the display language, together with the title.
 * Construction publishes the dialog in a global pointer and destruction withdraws it.
 */
#include "dialogs/SourceLoadDlg.h"

#include "controls/BitButton.h"
#include "controls/ButtonEvents.h"
#include "controls/FileDialogST.h"
#include "editing/PresetFileCommands.h"
#include "editing/ViewHost.h"
#include "link/LinkBatches.h"
#include "model/DataDefine.h"
#include "model/PresetFiles.h"
#include "model/SharedDefine.h"
#include "res/SourceLoadDlgMap.h"

namespace {

// The menu's Save names the slot with at most 19 bytes.
constexpr int MENU_NAME_CAPACITY = 20;
// Read-only hidden, overwrite question, path and file must exist.
constexpr unsigned IMPORT_FLAGS = 0x1806;

}  // namespace

CSourceLoadDlg::CSourceLoadDlg(wxWindow* parent)
    : CPresetSlotDlg(parent, {SOURCE_LOAD_DLG_CONTROLS, SOURCE_LOAD_DLG_SIZE, IDC_LOAD_SLOT_FIRST, IDB_LOAD_BACK_CN,
                              IDB_LOAD_BACK_EN})
{
    m_pImport = MakeButton(IDC_LOAD_IMPORT);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnImportFile(); }, m_pImport->GetId());
    g_pSourceLoadDlg = this;
}

CSourceLoadDlg::~CSourceLoadDlg()
{
    // Withdrawn only while it still names this dialog, so a dialog constructed later keeps its
    // entry.
    if (g_pSourceLoadDlg == this)
        g_pSourceLoadDlg = nullptr;
}

void CSourceLoadDlg::Start()
{
    SetTitle(wxString::FromUTF8(LangText("音效调用", "Source Load")));
    const auto& pictures = g_bChinese ? IDB_LOAD_IMPORT_CN : IDB_LOAD_IMPORT_EN;
    m_pImport->SetBitmaps(pictures[0], pictures[1], pictures[2]);
}

void CSourceLoadDlg::OnSlotButton(int slot)
{
    // Any read-back under way, this recall's own included, keeps the program offline
    // until it ends: a second click meanwhile is ignored.
    if (g_bOnline == 1)
        Edits().RecallSlot(slot, MUTE_WHILE_READING);
}

void CSourceLoadDlg::OnMenuSave()
{
    const int slot = m_nMenuSlot;
    // Slot 0 stands for no slot, so no name is asked for.
    if (slot == 0)
        return;
    const std::optional<std::string> name = AskSlotName(slot, MENU_NAME_CAPACITY);
    // A cancelled name box or a failed store leaves the button's caption as it was.
    if (!name || !Edits().StoreSlot(slot, *name, PACK_RECORDS))
        return;
    SlotButton(slot).SetLabel(wxString::FromUTF8(*name));
}

void CSourceLoadDlg::OnImportFile()
{
    CFileDialogST dialog(true, wxEmptyString, wxEmptyString, IMPORT_FLAGS, "*.dsps;*.dspa|*.dsps;*.dspa||", this);
    if (dialog.DoModal() != wxID_OK)
        return;
    ImportFile(dialog.GetPathName().utf8_string());
}

void CSourceLoadDlg::ImportFile(const std::string& path)
{
    // Callable without the file dialog, so it checks the view itself.
    if (!m_pView)
        return;
    switch (PresetFileKindOf(path)) {
    case PresetFileKind::preset: m_pView->PresetFiles().LoadPreset(path); break;
    case PresetFileKind::allPresets: m_pView->PresetFiles().LoadAllPresets(path); break;
    // A path of neither kind is passed over without a message.
    case PresetFileKind::none: break;
    }
}
