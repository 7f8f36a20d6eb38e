#pragma once
// The main view's preset and listening-position file operations: each with its file
// dialog (through the file chooser), or from a path that a preset dialog's own file
// dialog gave, and with what follows a load or a save outside the model: sending to the
// processor, refreshing the form and showing the file's title. The file routines show
// their own messages. User-interface thread only; never with g_csComm held.

#include <string>

class CCarvelaDoc;
class IViewHost;
class wxWindow;

class CPresetFileCommands {
public:
    CPresetFileCommands(CCarvelaDoc& document, IViewHost& view) : m_document(document), m_view(view) {}

    // The start paths of the view's own dialogs (the data folder with each kind's pattern).
    void SetStartPaths(const std::string& presetSave, const std::string& presetOpen, const std::string& bankSave,
                       const std::string& bankOpen, const std::string& modeSave, const std::string& modeOpen);

    // ---- with the view's own file dialogs; 1 when done, 0 when cancelled or failed ----
    int DoSavePresetFile(wxWindow* owner);
    int DoLoadPresetFile(wxWindow* owner);
    // Chooses the ".sxba" file a read-back of presets 1..6 is written to; writes nothing.
    int DoChooseAllPresetsFile(wxWindow* owner);
    int DoLoadAllPresetsFile(wxWindow* owner);
    void OnLoadModeFile(wxWindow* owner);
    void OnSaveModeFile(wxWindow* owner);

    // ---- from a chosen path ----
    // A single preset: the live set loaded, sent to the processor's live settings as it
    // is, its title shown and the form refreshed.
    int LoadPreset(const std::string& path);
    // All presets: loaded, the live set and presets 1..6 sent (with the link closed, the
    // connect-failure notice), the form refreshed and the title shown.
    int LoadAllPresets(const std::string& path);
    // The live settings written as a single preset (".dsps" added unless present).
    int SavePreset(const std::string& chosenPath);
    // The all-presets file the last save-all chose, written once its read-back is done.
    int SaveAllPresetsFile();

private:
    CCarvelaDoc& m_document;
    IViewHost& m_view;
    std::string m_szDspsSavePath, m_szDspsOpenPath, m_szBankSavePath, m_szBankOpenPath;
    std::string m_szModeSavePath, m_szModeOpenPath;
};
