#pragma once
// The preset load dialog: a click on a slot recalls that stored preset into the live
// settings (only while online); the slot menu recalls, renames and stores, or deletes a
// name; Import loads a single-preset (".dsps") or all-presets (".dspa") file and sends it
// to the processor. Everything reaches the processor through the view's queueing
// operations. g_pSourceLoadDlg names it while it exists. User-interface thread only.

#include "dialogs/PresetSlotDlg.h"

class CSourceLoadDlg : public CPresetSlotDlg {
public:
    explicit CSourceLoadDlg(wxWindow* parent);
    ~CSourceLoadDlg() override;

    void OnSlotButton(int slot) override;
    void OnMenuSave() override;
    void OnImportFile();
    // The path's routine by its extension, and what follows; the file dialog's part of
    // OnImportFile.
    void ImportFile(const std::string& path);

    CBitButton& ImportButton() { return *m_pImport; }

private:
    void Start() override;

    CBitButton* m_pImport = nullptr;
};
