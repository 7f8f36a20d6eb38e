/*
 * Asks one fixed-size question whose geometry and wording come from a control table, looked up by
 * control id. The constructor builds every control, so DoModal has only to centre the finished
 * dialog, run it and hand back its result.
 */
#include "dialogs/SPEKDlg.h"

#include <wx/button.h>
#include <wx/stattext.h>

#include "model/SharedDefine.h"
#include "res/SPEKDlgMap.h"
#include "res/SharedObjects.h"

namespace {

wxRect RectOf(int id)
{
    return PixelRectOf(SPEKDlgControlOf(id).rect);
}

wxString TextOf(int id)
{
    return wxString::FromUTF8(SPEKDlgControlOf(id).textCn);
}

}  // namespace

CSPEKDlg::CSPEKDlg(wxWindow* parent)
    : wxDialog(parent, IDD_SPEK_DLG, wxString::FromUTF8(SPEK_DLG_TITLE), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(SizeOf(SPEK_DLG_SIZE));
    const wxRect text = RectOf(IDC_SPEK_TEXT);
    new wxStaticText(this, wxID_STATIC, TextOf(IDC_SPEK_TEXT), text.GetTopLeft(), text.GetSize());
    const wxRect ok = RectOf(IDC_SPEK_OK);
    const wxRect cancel = RectOf(IDC_SPEK_CANCEL);
    // The table ids serve only for the lookup: the buttons themselves carry wxID_OK and
    // wxID_CANCEL, which wxDialog turns into the modal result.
    new wxButton(this, wxID_OK, TextOf(IDC_SPEK_OK), ok.GetTopLeft(), ok.GetSize());
    auto* cancelButton =
        new wxButton(this, wxID_CANCEL, TextOf(IDC_SPEK_CANCEL), cancel.GetTopLeft(), cancel.GetSize());
    cancelButton->SetDefault();
    cancelButton->SetFocus();
}

int CSPEKDlg::DoModal()
{
    // ShowModal runs its own event loop, so a lock held here would stay held until the user
    // answers.
    AssertNoCommLockHeld();
    CentreOnParent();
    return ShowModal();
}
