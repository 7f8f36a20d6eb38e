/*
 * Shows one picture as a whole dialog with three text lines over it. The constructor creates the
 * lines empty and binds the events; the init event then loads the picture and fills the lines, so
 * the device text must be stored before the dialog is shown. The same picture and brush serve the
 * dialog's own painting and the background beneath its children.
 */
#include "app/AboutSoftDlg.h"

#include <wx/dcbuffer.h>

#include "controls/FontStatic.h"
#include "model/SharedDefine.h"
#include "res/AboutDlgMap.h"
#include "res/Art.h"
#include "res/SharedObjects.h"

namespace {

constexpr int LINE_FONT_HEIGHT = 16;
const wxColour LINE_COLOUR(255, 255, 255);

CFontStatic* MakeLine(wxWindow* parent, int id, int line)
{
    const wxRect rect = AboutLineRect(line);
    // The parent window owns the label and destroys it with itself.
    auto* label = new CFontStatic(parent, id, wxEmptyString, rect.GetTopLeft(), rect.GetSize());
    label->SetAlignLeft(true);
    return label;
}

}  // namespace

CAboutSoftDlg::CAboutSoftDlg(wxWindow* parent)
    : wxDialog(parent, IDD_ABOUT_DLG, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    // The picture is the whole dialog: the template's size would cut it.
    SetClientSize(ABOUT_PICTURE_WIDTH, ABOUT_PICTURE_HEIGHT);
    // The last argument, not the order of creation, picks each line's rectangle.
    m_stVersion = MakeLine(this, IDC_ABOUT_VERSION, 1);
    m_stNotice = MakeLine(this, IDC_ABOUT_NOTICE, 2);
    m_stDevice = MakeLine(this, IDC_ABOUT_DEVICE, 0);
    CentreOnParent();

    Bind(wxEVT_INIT_DIALOG, &CAboutSoftDlg::OnInitDialog, this);
    Bind(wxEVT_CHAR_HOOK, &CAboutSoftDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CAboutSoftDlg::OnClose, this);
    Bind(wxEVT_PAINT, &CAboutSoftDlg::OnPaint, this);
}

// Runs when the dialog is shown, after the opener has set the device text.
void CAboutSoftDlg::OnInitDialog(wxInitDialogEvent& event)
{
    event.Skip();
    m_bmBack = ArtBitmap(IDB_ABOUT_BACK);
    SetTitle(wxString::FromUTF8(LangText("关于", "About")));
    for (CFontStatic* line : {m_stDevice, m_stVersion, m_stNotice}) {
        line->SetTextColor(LINE_COLOUR);
        line->SetFontHeight(LINE_FONT_HEIGHT);
    }
    m_stDevice->SetText(m_strDeviceText);
    m_stVersion->SetText(wxString::FromUTF8(VERSION_TEXT));
    m_stNotice->SetText(wxString::FromUTF8(NOTICE_TEXT));
}

// With no buttons to carry it, Escape ends the dialog here as a cancel would.
void CAboutSoftDlg::OnCharHook(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE) {
        End();
        return;
    }
    // Without this, the hook would swallow all other keys.
    event.Skip();
}

void CAboutSoftDlg::OnClose(wxCloseEvent&)
{
    End();
}

void CAboutSoftDlg::End()
{
    // EndModal is valid only while a modal loop runs; otherwise the dialog is hidden, not
    // destroyed.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

void CAboutSoftDlg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The brush fills the window even when no picture is loaded.
    dc.SetBackground(g_brDialogBack);
    dc.Clear();
    if (m_bmBack.IsOk())
        dc.DrawBitmap(m_bmBack, 0, 0);
}

void CAboutSoftDlg::PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent)
{
    PaintPictureUnder(dc, rectInParent, m_bmBack, g_brDialogBack);
}
