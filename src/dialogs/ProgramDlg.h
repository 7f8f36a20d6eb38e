#pragma once
// The program dialog: the processor's stored presets 1..6 in one window. A list of their
// numbers and names, a name edit and three device buttons (store the live settings under a
// name, recall, delete the name), and a group for files on the computer (load or save all
// presets, or the live settings alone). The device buttons and the edit work only when the
// program was online at the opening. While it runs g_pProgramDlg names it, so that the
// progress popup of its transfers locks it. No key works as a dialog key.
// User-interface thread only.

#include <string>

#include <wx/dialog.h>

class CButtonRadio;
class CChEnEdit;
class CFontStatic;
class CSxGroupBox;
class IViewHost;
class wxButton;
class wxListCtrl;
class wxListEvent;

class CProgramDlg : public wxDialog {
public:
    static constexpr int SLOT_COUNT = 6;

    explicit CProgramDlg(wxWindow* parent = nullptr);

    int DoModal();

    void OnListClick(int row);
    // Down and Up before the list moves its own selection; true when handled.
    bool OnListKeyDown(int keyCode);
    void OnDeviceStore();
    void OnDeviceRecall();
    void OnDeviceDelete();
    void OnPcRecall();
    void OnPcStore();
    void ShowNames();

    wxListCtrl& List() { return *m_pList; }
    CChEnEdit& NameEdit() { return *m_pName; }
    CFontStatic& NumberLabel() { return *m_pNumber; }
    wxButton& StoreButton() { return *m_pStore; }
    wxButton& RecallButton() { return *m_pRecall; }
    wxButton& DeleteButton() { return *m_pDelete; }
    wxButton& PcStoreButton() { return *m_pPcStore; }
    wxButton& PcRecallButton() { return *m_pPcRecall; }
    CButtonRadio& PcRecallOneRadio() { return *m_pPcRecallOne; }
    CButtonRadio& PcStoreOneRadio() { return *m_pPcStoreOne; }

    static CProgramDlg* Open() { return s_pOpen; }

    IViewHost* m_pView = nullptr;
    int m_nPcRecallMode = 0;  // 0 all presets, 1 a single preset
    int m_nPcStoreMode = 0;
    int m_nSel = 1;  // the selected stored preset 1..6
    std::string m_strName;

private:
    void InitControls();
    void ShowSelection();
    void RepaintIdLabel();
    void ReadModes();
    // Empties the name edit and gives it the focus after a refused name.
    void RefuseName(const char* message);
    void SetRowName(int slot, const std::string& name);

    CFontStatic* m_pNameLabel = nullptr;
    CFontStatic* m_pIdLabel = nullptr;
    CFontStatic* m_pNumber = nullptr;
    CButtonRadio* m_pPcRecallAll = nullptr;
    CButtonRadio* m_pPcRecallOne = nullptr;
    CButtonRadio* m_pPcStoreAll = nullptr;
    CButtonRadio* m_pPcStoreOne = nullptr;
    CButtonRadio* m_pDeviceRecallMode = nullptr;
    CButtonRadio* m_pDeviceStoreMode = nullptr;
    wxButton* m_pPcStore = nullptr;
    wxButton* m_pPcRecall = nullptr;
    CSxGroupBox* m_pPcGroup = nullptr;
    wxListCtrl* m_pList = nullptr;
    CChEnEdit* m_pName = nullptr;
    wxButton* m_pRecall = nullptr;
    wxButton* m_pDelete = nullptr;
    wxButton* m_pStore = nullptr;
    static CProgramDlg* s_pOpen;
};
