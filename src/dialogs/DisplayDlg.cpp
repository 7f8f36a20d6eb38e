#include "dialogs/DisplayDlg.h"

#include <algorithm>

#include <wx/frame.h>
#include <wx/toplevel.h>

#include "controls/MyProgressCtrl.h"
#include "controls/SkinPanel.h"
#include "link/LinkGlobals.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/DisplayDlgMap.h"
#include "res/SharedObjects.h"

CDisplayDlg* g_pDisplayDlg = nullptr;
wxWindow* g_pProgramDlg = nullptr;

namespace {

const wxColour BACK_COLOUR(229, 229, 229);

}  // namespace

// No caption, no system menu, no frame of the toolkit's: the ground picture draws the edge.
CDisplayDlg::CDisplayDlg(wxWindow* parent)
    : wxDialog(parent, IDD_DISPLAY_DLG, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxBORDER_NONE | wxFRAME_NO_TASKBAR),
      m_pParent(parent),
      m_bmBack(ArtBitmap(IDB_DISPLAY_BACK))
{
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(DisplayDlgClientSize());
    OnInitDialog();
    Bind(wxEVT_CLOSE_WINDOW, &CDisplayDlg::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &CDisplayDlg::OnCharHook, this);
}

CDisplayDlg::~CDisplayDlg()
{
    IProgressSink* bar = m_pProgressSink.get();
    g_pDisplayProgress.compare_exchange_strong(bar, nullptr);
    if (g_pDisplayDlg == this)
        g_pDisplayDlg = nullptr;
}

void CDisplayDlg::OnInitDialog()
{
    m_brBack = wxBrush(BACK_COLOUR);
    m_pGround = new CSkinPanel(this, wxID_ANY, wxPoint(0, 0), GetClientSize());
    m_pGround->SetBackgroundColour(m_brBack.GetColour());
    m_pGround->SetPicture(m_bmBack);

    // The bar takes its track picture's size at the template's top-left corner.
    m_pProgress = new CMyProgressCtrl(m_pGround, IDC_DISPLAY_PROGRESS, DisplayBarPosition(),
                                      wxSize(DISPLAY_BAR_WIDTH, DISPLAY_BAR_HEIGHT));
    m_pProgress->SetBackBitmap(IDB_DISPLAY_BAR_BACK);
    m_pProgress->SetFillBitmap(IDB_DISPLAY_BAR_FILL);
    m_pProgress->SetRange(0, 100);
    m_pProgress->SetStep(1);
    m_pProgress->SetPos(0);
    m_pProgressSink = std::make_unique<CProgressSinkAdapter>(m_pProgress->Store());

    SetTitle(wxString::FromUTF8(LangText("数据传输中", "Data transmissionning")));

    // Over the main window as it stands now; the popup stays there when the main window
    // moves later.
    if (wxWindow* mainWindow = wxGetTopLevelParent(m_pParent))
        SetPosition(GetRect().CentreIn(mainWindow->GetRect()).GetTopLeft());
}

void CDisplayDlg::ShowProgress(int bOverProgramDlg)
{
    m_bOverProgramDlg = bOverProgramDlg;
    Lock(bOverProgramDlg ? g_pProgramDlg : m_pParent);
    Show();
    Raise();
}

void CDisplayDlg::Lock(wxWindow* window)
{
    if (!window)
        return;
    window->Disable();
    const bool known = std::any_of(m_locked.begin(), m_locked.end(),
                                   [window](const wxWeakRef<wxWindow>& locked) { return locked.get() == window; });
    if (!known)
        m_locked.emplace_back(window);
}

// A second lock before this one may have named another window than the first: both are
// unlocked, so no batch leaves a window locked behind it.
void CDisplayDlg::HideProgress()
{
    for (const wxWeakRef<wxWindow>& locked : m_locked)
        if (locked)
            locked->Enable();
    m_locked.clear();
    m_bOverProgramDlg = 0;
    Hide();
}

// The popup goes only with its batch: the window manager's close (Alt+F4) and Escape are
// ignored.
void CDisplayDlg::OnClose(wxCloseEvent&) {}

void CDisplayDlg::OnCharHook(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_ESCAPE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: return;
    default: event.Skip(); return;
    }
}
