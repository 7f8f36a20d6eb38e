/*
 * Extends the shared slot dialog with file saving. Two choice buttons work as a radio pair, and
 * Save reads the check of the multiple button to pick its route. The single route writes through
 * the view at once, while the other only records the chosen file and starts reading presets into
 * it. A slot click and the menu's save share OnSlotButton.
 */
#include "dialogs/SourceSaveDlg.h"

#include "controls/BitButton.h"
#include "controls/ButtonEvents.h"
#include "controls/FileDialogST.h"
#include "editing/PresetFileCommands.h"
#include "editing/ViewHost.h"
#include "link/LinkBatches.h"
#include "model/PresetFiles.h"
#include "model/SharedDefine.h"
#include "res/SourceSaveDlgMap.h"

namespace {

constexpr int SLOT_NAME_CAPACITY = 100;
// The button shows a long name as its first 16 bytes; the processor keeps 15.
constexpr std::size_t SLOT_CAPTION_BYTES = 16;
// Overwrite question, path and file must exist.
constexpr unsigned SAVE_FLAGS = 0x1802;

}  // namespace

CSourceSaveDlg::CSourceSaveDlg(wxWindow* parent)
    : CPresetSlotDlg(parent, {SOURCE_SAVE_DLG_CONTROLS, SOURCE_SAVE_DLG_SIZE, IDC_SAVE_SLOT_FIRST, IDB_SAVE_BACK_CN,
                              IDB_SAVE_BACK_EN})
{
    m_pSave = MakeButton(IDC_SAVE_FILE);
    m_pMultiple = MakeButton(IDC_SAVE_MULTIPLE);
    m_pSingle = MakeButton(IDC_SAVE_SINGLE);
    // Both choices use the same pictures, so only their checks tell them apart; the third picture
    // fills the last four of the six states.
    for (CBitButton* choice : {m_pMultiple, m_pSingle})
        choice->SetBitmaps(IDB_SAVE_CHOICE[0], IDB_SAVE_CHOICE[1], IDB_SAVE_CHOICE[2], IDB_SAVE_CHOICE[2],
                           IDB_SAVE_CHOICE[2], IDB_SAVE_CHOICE[2]);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSaveFile(); }, m_pSave->GetId());
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnMultipleFiles(); }, m_pMultiple->GetId());
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnSingleFile(); }, m_pSingle->GetId());
    g_pSourceSaveDlg = this;
}

CSourceSaveDlg::~CSourceSaveDlg()
{
    if (g_pSourceSaveDlg == this)
        g_pSourceSaveDlg = nullptr;
}

void CSourceSaveDlg::Start()
{
    SetTitle(wxString::FromUTF8(LangText("音效保存", "Source Save")));
    const auto& pictures = g_bChinese ? IDB_SAVE_FILE_CN : IDB_SAVE_FILE_EN;
    m_pSave->SetBitmaps(pictures[0], pictures[1], pictures[2]);
    m_pMultiple->SetCheck(0);
    m_pSingle->SetCheck(1);
}

void CSourceSaveDlg::OnSlotButton(int slot)
{
    const std::optional<std::string> name = AskSlotName(slot, SLOT_NAME_CAPACITY);
    // StoreSlot receives the whole name; only the caption below is cut, a 20-letter ASCII name to
    // its first 16 letters.
    if (!name || !Edits().StoreSlot(slot, *name, IMAGE_AS_IS))
        return;
    SlotButton(slot).SetLabel(wxString::FromUTF8(CutToBytes(*name, SLOT_CAPTION_BYTES)));
}

void CSourceSaveDlg::OnMenuSave()
{
    // A menu slot outside 1 to SLOT_COUNT is ignored.
    if (m_nMenuSlot >= 1 && m_nMenuSlot <= SLOT_COUNT)
        OnSlotButton(m_nMenuSlot);
}

void CSourceSaveDlg::OnMultipleFiles()
{
    // Neither button clears the other by itself, so both checks are set together here and in
    // OnSingleFile.
    m_pMultiple->SetCheck(1);
    m_pSingle->SetCheck(0);
}

void CSourceSaveDlg::OnSingleFile()
{
    m_pSingle->SetCheck(1);
    m_pMultiple->SetCheck(0);
}

void CSourceSaveDlg::OnSaveFile()
{
    // Covers both save routines, which use m_pView without a check of their own.
    if (!m_pView)
        return;
    if (m_pMultiple->GetCheck())
        SaveAllPresets();
    else
        SaveSingleFile();
}

void CSourceSaveDlg::SaveSingleFile()
{
    CFileDialogST dialog(false, wxEmptyString, wxEmptyString, SAVE_FLAGS, "*.dsps|*.dsps||", this);
    dialog.SetRequiredExtension(EXT_PRESET);
    if (dialog.DoModal() == wxID_OK)
        m_pView->PresetFiles().SavePreset(dialog.GetPathName().utf8_string());
}

void CSourceSaveDlg::SaveAllPresets()
{
    // The presets are read from the device, so a closed one is reported before the user is asked
    // for a file.
    if (!m_pView->IsDeviceOpen()) {
        m_pView->ShowConnectFailure();
        return;
    }
    // Asked before the file dialog, so a refusal leaves the file chosen earlier untouched.
    if (m_pView->RefuseSecondSaveAll())
        return;
    CFileDialogST dialog(false, wxEmptyString, wxEmptyString, SAVE_FLAGS, "*.dspa|*.dspa||", this);
    dialog.SetRequiredExtension(EXT_ALL_PRESETS);
    if (dialog.DoModal() != wxID_OK)
        return;
    // The file has to be set before the reading starts, because the view writes to it when the
    // last answer arrives.
    ChooseAllPresetsFile(dialog.GetPathName().utf8_string(), EXT_ALL_PRESETS);
    m_pView->ReadPresetsIntoChosenFile();
}
