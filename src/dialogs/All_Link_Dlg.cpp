/*
 * Asks for one output out of a row of radios in a modal dialog of fixed size. The constructor
 * makes the controls without texts; OnInitDialog, which the toolkit calls as the dialog is shown,
 * fills in the texts and checks the radio of m_nBaseChannel, so both the language and the start
 * value are taken at that moment. A click on a radio changes m_nBaseChannel at once, whether OK or
 * Cancel follows, so the caller must look at DoModal's result first.
 */
#include "dialogs/All_Link_Dlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "controls/ButtonRadio.h"
#include "model/SharedDefine.h"
#include "res/AllLinkDlgMap.h"
#include "res/SharedObjects.h"

namespace {

wxString TextOf(const DialogControl& control)
{
    return wxString::FromUTF8(g_bChinese ? control.textCn : control.textEn);
}

wxRect RectOf(int id)
{
    return PixelRectOf(AllLinkDlgControlOf(id).rect);
}

}  // namespace

CAll_Link_Dlg::CAll_Link_Dlg(wxWindow* parent)
    : wxDialog(parent, IDD_ALL_LINK_DLG, ALL_LINK_TITLE_EN, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(SizeOf(ALL_LINK_DLG_SIZE));
    const wxRect question = RectOf(IDC_ALL_LINK_QUESTION);
    new wxStaticText(this, IDC_ALL_LINK_QUESTION, wxEmptyString, question.GetTopLeft(), question.GetSize());
    for (int k = 0; k < ALL_LINK_RADIOS; ++k) {
        const int id = IDC_ALL_LINK_FIRST_RADIO + k;
        const wxRect rect = RectOf(id);
        // Only the first radio starts a group; those made after it join, which is what keeps them
        // exclusive.
        m_radios[std::size_t(k)] =
            new wxRadioButton(this, id, wxEmptyString, rect.GetTopLeft(), rect.GetSize(), k == 0 ? wxRB_GROUP : 0);
        GiveRadioItsHeight(*m_radios[std::size_t(k)]);
        m_radios[std::size_t(k)]->Bind(wxEVT_RADIOBUTTON, [this, k](wxCommandEvent&) { m_nBaseChannel = k; });
    }
    const wxRect ok = RectOf(IDC_ALL_LINK_OK);
    const wxRect cancel = RectOf(IDC_ALL_LINK_CANCEL);
    (new wxButton(this, wxID_OK, wxEmptyString, ok.GetTopLeft(), ok.GetSize()))->SetDefault();
    new wxButton(this, wxID_CANCEL, wxEmptyString, cancel.GetTopLeft(), cancel.GetSize());
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
}

void CAll_Link_Dlg::OnInitDialog()
{
    SetTitle(wxString::FromUTF8(g_bChinese ? ALL_LINK_TITLE_CN : ALL_LINK_TITLE_EN));
    FindWindow(IDC_ALL_LINK_QUESTION)->SetLabel(TextOf(AllLinkDlgControlOf(IDC_ALL_LINK_QUESTION)));
    for (int k = 0; k < ALL_LINK_RADIOS; ++k)
        Radio(k).SetLabel(TextOf(AllLinkDlgControlOf(IDC_ALL_LINK_FIRST_RADIO + k)));
    // These two windows carry the toolkit's own ids, whose default handling ends the modal loop,
    // while their texts are filed under the dialog's ids.
    FindWindow(wxID_OK)->SetLabel(TextOf(AllLinkDlgControlOf(IDC_ALL_LINK_OK)));
    FindWindow(wxID_CANCEL)->SetLabel(TextOf(AllLinkDlgControlOf(IDC_ALL_LINK_CANCEL)));
    // An index outside the radios checks none instead of reading past the array.
    if (m_nBaseChannel >= 0 && m_nBaseChannel < ALL_LINK_RADIOS)
        Radio(m_nBaseChannel).SetValue(true);
}

int CAll_Link_Dlg::DoModal()
{
    AssertNoCommLockHeld();
    CentreOnParent();
    return ShowModal();
}
