#pragma once
// The preset save dialog: a click on a slot asks for a name and stores the live settings
// into that stored preset; the slot menu recalls, stores or deletes a name as in the load
// dialog; Save writes a single-preset file (".dsps") at once, or an all-presets file
// (".dspa") once stored presets 1..6 have been read back from the processor, which the
// view writes when the last answer arrives. Every opening starts on the single file.
// g_pSourceSaveDlg names it while it exists. User-interface thread only.

#include "dialogs/PresetSlotDlg.h"

class CSourceSaveDlg : public CPresetSlotDlg {
public:
    explicit CSourceSaveDlg(wxWindow* parent);
    ~CSourceSaveDlg() override;

    void OnSlotButton(int slot) override;
    void OnMenuSave() override;
    void OnSaveFile();
    void OnMultipleFiles();
    void OnSingleFile();

    CBitButton& SaveButton() { return *m_pSave; }
    CBitButton& MultipleButton() { return *m_pMultiple; }
    CBitButton& SingleButton() { return *m_pSingle; }

private:
    void Start() override;
    void SaveSingleFile();
    void SaveAllPresets();

    CBitButton* m_pSave = nullptr;
    CBitButton* m_pMultiple = nullptr;
    CBitButton* m_pSingle = nullptr;
};
