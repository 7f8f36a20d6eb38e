#pragma once
// The about dialog: the connected processor's identification text, the program's version
// and a notice line in white over the about picture, which fills the dialog. It changes
// nothing; the opener sets the device text, runs it modal and ignores the result. It has
// no buttons: Escape and the close box end it. User-interface thread only.

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/string.h>

#include "controls/SkinParent.h"

class CFontStatic;
class wxInitDialogEvent;
class wxKeyEvent;

class CAboutSoftDlg : public wxDialog, public ISkinParent {
public:
    static constexpr const char* VERSION_TEXT = "Software KRM910 V1.0";
    static constexpr const char* NOTICE_TEXT = "\u00A9 2026 All rights reserved.";

    explicit CAboutSoftDlg(wxWindow* parent);

    // Runs the dialog modal; its result means nothing to the opener.
    int DoModal() { return ShowModal(); }

    void PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent) override;

    CFontStatic& DeviceLine() { return *m_stDevice; }
    CFontStatic& VersionLine() { return *m_stVersion; }
    CFontStatic& NoticeLine() { return *m_stNotice; }

    // The processor's identification text, or empty while none has identified itself.
    wxString m_strDeviceText;

private:
    void OnInitDialog(wxInitDialogEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void End();

    wxBitmap m_bmBack;
    CFontStatic* m_stVersion = nullptr;
    CFontStatic* m_stNotice = nullptr;
    CFontStatic* m_stDevice = nullptr;
};
