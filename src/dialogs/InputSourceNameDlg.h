#pragma once
// The preset name entry: the small modal dialog in which the user types the name under
// which a preset slot is stored. The caller hands it a text with the starting name and
// the capacity of its name, terminating zero included; on OK the text holds what was
// typed, cut to capacity - 1 bytes on a character boundary, so a cut never ends inside
// a character. The entry checks nothing else: the callers refuse blank names.
// User-interface thread only.

#include <string>

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

class CInputSourceNameDlg : public wxDialog {
public:
    explicit CInputSourceNameDlg(wxWindow* parent = nullptr);

    // The text must outlive the dialog's run; capacity counts the terminating zero.
    void SetNameBuffer(std::string* name, int capacity);
    // wxID_OK (the text then holds the entered name) or wxID_CANCEL (unchanged).
    int DoModal();

    wxTextCtrl& NameEdit() { return *m_pEdit; }
    wxStaticText& Label() { return *m_pLabel; }
    wxButton& OkButton() { return *m_pOk; }
    wxButton& CancelButton() { return *m_pCancel; }

    // The open entry while it runs, else null (tests type into it).
    static CInputSourceNameDlg* Open() { return s_pOpen; }

    void OnOK();
    void OnCancel();

private:
    void OnInitDialog();

    wxButton* m_pOk = nullptr;
    wxButton* m_pCancel = nullptr;
    wxStaticText* m_pLabel = nullptr;
    wxTextCtrl* m_pEdit = nullptr;
    std::string* m_pName = nullptr;
    int m_nCapacity = 0;
    static CInputSourceNameDlg* s_pOpen;
};
