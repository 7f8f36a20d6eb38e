/*
 * Takes a preset or listening-position file from the user's choice to the processor and the form.
 * The methods that open a dialog get a path from Choose, where an empty path means cancelled, and
 * pass it to a file routine directly or through LoadPreset, LoadAllPresets or SavePreset. What
 * follows in the view runs only once that routine reports success. Saving all presets takes two
 * calls: DoChooseAllPresetsFile settles the file first, and SaveAllPresetsFile writes it later.
 */
#include "editing/PresetFileCommands.h"

#include "controls/FileDialogST.h"
#include "editing/ViewHost.h"
#include "link/LinkBatches.h"
#include "model/DataDefine.h"
#include "model/PresetFiles.h"
#include "model/SharedDefine.h"

namespace {

// Path and file must exist (the overwrite question is the save dialog's).
constexpr unsigned SAVE_FLAGS = 0x1802;
// The same with read-only files hidden, for opening.
constexpr unsigned OPEN_FLAGS = 0x1806;

struct Chosen {
    std::string path;
    std::string title;
};

// The path and title the user chose, or an empty path when cancelled. A save names the
// extension that the file routines add, so that the overwrite question names the file
// that will be written.
Chosen Choose(wxWindow* owner, bool open, const std::string& start, const char* filter, const char* saveExtension)
{
    // The start path goes in as UTF-8 and the chosen path comes back as UTF-8, so names outside
    // ASCII survive the round trip through the dialog.
    CFileDialogST dialog(open, wxEmptyString, wxString::FromUTF8(start), open ? OPEN_FLAGS : SAVE_FLAGS, filter, owner);
    if (saveExtension)
        dialog.SetRequiredExtension(saveExtension);
    // Anything but OK gives two empty strings; the callers test the path alone.
    if (dialog.DoModal() != wxID_OK)
        return {};
    return {dialog.GetPathName().utf8_string(), dialog.GetFileTitle().utf8_string()};
}

}  // namespace

void CPresetFileCommands::SetStartPaths(const std::string& presetSave, const std::string& presetOpen,
                                        const std::string& bankSave, const std::string& bankOpen,
                                        const std::string& modeSave, const std::string& modeOpen)
{
    m_szDspsSavePath = presetSave;
    m_szDspsOpenPath = presetOpen;
    m_szBankSavePath = bankSave;
    m_szBankOpenPath = bankOpen;
    m_szModeSavePath = modeSave;
    m_szModeOpenPath = modeOpen;
}

int CPresetFileCommands::DoSavePresetFile(wxWindow* owner)
{
    const Chosen chosen = Choose(owner, false, m_szDspsSavePath, "*.dsps||", EXT_PRESET);
    // The test for an empty path comes first, so a cancelled dialog gives 0 without calling
    // SavePreset; otherwise its 1 or 0 is passed on.
    return !chosen.path.empty() && SavePreset(chosen.path);
}

int CPresetFileCommands::DoLoadPresetFile(wxWindow* owner)
{
    const Chosen chosen = Choose(owner, true, m_szDspsOpenPath, "*.dsps||", nullptr);
    return !chosen.path.empty() && LoadPreset(chosen.path);
}

int CPresetFileCommands::DoChooseAllPresetsFile(wxWindow* owner)
{
    const Chosen chosen = Choose(owner, false, m_szBankSavePath, "*.sxba||", EXT_PRESET_BANK);
    if (chosen.path.empty())
        return 0;
    // The 1 returned after this says that a file was chosen, not that anything has been saved.
    ChooseAllPresetsFile(chosen.path, EXT_PRESET_BANK);
    return 1;
}

int CPresetFileCommands::DoLoadAllPresetsFile(wxWindow* owner)
{
    const Chosen chosen = Choose(owner, true, m_szBankOpenPath, "*.sxba||", nullptr);
    return !chosen.path.empty() && LoadAllPresets(chosen.path);
}

void CPresetFileCommands::OnLoadModeFile(wxWindow* owner)
{
    const Chosen chosen = Choose(owner, true, m_szModeOpenPath, "*.klac||", nullptr);
    // The positions are sent only after the file has loaded, so a cancelled or failed load queues
    // no command.
    if (!chosen.path.empty() && LoadModeFromFile(m_document, chosen.path))
        m_view.SendCommand(SYS_AUX, 0);
}

void CPresetFileCommands::OnSaveModeFile(wxWindow* owner)
{
    const Chosen chosen = Choose(owner, false, m_szModeSavePath, "*.klac||", EXT_MODE);
    if (!chosen.path.empty())
        SaveModeToFile(m_document, chosen.path);
}

int CPresetFileCommands::LoadPreset(const std::string& path)
{
    // A failed load ends here, before anything is sent and with the shown title left as it was.
    if (!LoadPresetFromFile(m_document, path))
        return 0;
    // Slot 0 stands for the live settings, and IMAGE_AS_IS sends the image the file has just
    // filled instead of packing it from the records again.
    m_view.SendPreset(0, IMAGE_AS_IS);
    m_view.ShowPresetFileName(FileTitleOf(path));
    m_view.RefreshAllControls();
    return 1;
}

int CPresetFileCommands::LoadAllPresets(const std::string& path)
{
    if (!LoadAllPresetsFromFile(m_document, path))
        return 0;
    // The bank's send queues nothing while the link is closed; say so, as a single
    // preset's send does.
    if (m_view.IsDeviceOpen())
        m_view.SendAllPresets();
    else
        m_view.ShowConnectFailure();
    m_view.RefreshAllControls();
    m_view.ShowPresetFileName(FileTitleOf(path));
    return 1;
}

int CPresetFileCommands::SavePreset(const std::string& chosenPath)
{
    if (!SavePresetToFile(m_document, chosenPath))
        return 0;
    // The title comes from the path with the extension added, the name the file is written under:
    // a chosen "club" is treated as "club.dsps".
    m_view.ShowPresetFileName(FileTitleOf(WithFileExtension(chosenPath, EXT_PRESET)));
    return 1;
}

int CPresetFileCommands::SaveAllPresetsFile()
{
    if (!SaveAllPresetsToFile(m_document))
        return 0;
    // There is no path argument here: the title is the shared one kept for the save-all, since the
    // dialog was closed before the read-back.
    m_view.ShowPresetFileName(g_strSaveAllTitle);
    return 1;
}
