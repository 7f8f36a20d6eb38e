#pragma once
// The question before every output's speaker role is cleared: OK clears, Cancel (the
// default), the close box and Escape keep the roles. Its texts are Chinese in both display
// languages. User-interface thread only.

#include <wx/dialog.h>

class CSPEKDlg : public wxDialog {
public:
    explicit CSPEKDlg(wxWindow* parent = nullptr);

    // wxID_OK or wxID_CANCEL.
    int DoModal();
};
