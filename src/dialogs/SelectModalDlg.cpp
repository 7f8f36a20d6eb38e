/*
 * Offers two layouts as two picture buttons whose check marks tell which one is in force. Each
 * opening loads the pictures and sets the checks from the view; a click reaches OnButton through
 * the ground panel, the buttons' parent, and ends in ChooseLayout, which updates the view and the
 * global model value before it ends the modal loop. SetView has to come before DoModal for the
 * checks to follow the view; with no view the centre layout counts as in force.
 */
#include "dialogs/SelectModalDlg.h"

#include "controls/BitButton.h"
#include "controls/SkinPanel.h"
#include "editing/ViewHost.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/SelectModalDlgMap.h"

namespace {

constexpr int ONE_CHANNEL = 0, TWO_CHANNELS = 1;
constexpr std::uint16_t ONE_CHANNEL_MODEL = 255;  // g_wModelSelect of the centre layout
constexpr std::uint16_t TWO_CHANNEL_MODEL = 0;

CBitButton* MakeButton(wxWindow* parent, int id, const int (&pictures)[3])
{
    const DialogUnitRect& place = SelectModalDlgControlOf(id).rect;
    auto* button =
        new CBitButton(parent, id, wxEmptyString, wxPoint(SelectModeButtonX(place.x), SelectModeButtonY(place.y)),
                       wxSize(SELECT_MODE_PICTURE_WIDTH, SELECT_MODE_PICTURE_HEIGHT));
    // The layout in force shows its pressed picture in every state.
    button->SetBitmaps(pictures[0], pictures[1], pictures[2], pictures[2], pictures[2], pictures[2]);
    return button;
}

}  // namespace

CSelectModalDlg::CSelectModalDlg(wxWindow* parent)
    : wxDialog(parent, IDD_SELECT_MODAL_DLG, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetClientSize(wxSize(SELECT_MODAL_BACK_WIDTH, SELECT_MODAL_BACK_HEIGHT));
    // The panel copies the client size, so SetClientSize has to run first.
    m_pGround = new CSkinPanel(this, wxID_ANY, wxPoint(0, 0), GetClientSize());
    m_btnCentreMode = MakeButton(m_pGround, IDC_CENTRE_MODE, IDB_CENTRE_MODE);
    m_btnSubMode = MakeButton(m_pGround, IDC_SUB_MODE, IDB_SUB_MODE);
    m_pGround->Bind(wxEVT_BUTTON, &CSelectModalDlg::OnButton, this);
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
}

CBitButton& CSelectModalDlg::Button(int id) const
{
    // An id other than IDC_SUB_MODE yields the centre button; an unknown id is not reported.
    return id == IDC_SUB_MODE ? *m_btnSubMode : *m_btnCentreMode;
}

void CSelectModalDlg::OnInitDialog()
{
    m_bmBackCn = ArtBitmap(IDB_SELECT_MODAL_BACK_CN);
    m_bmBackEn = ArtBitmap(IDB_SELECT_MODAL_BACK_EN);
    m_pGround->SetPicture(g_bChinese ? m_bmBackCn : m_bmBackEn);
    SetTitle(wxString::FromUTF8(LangText("机型选择", "Select Modal")));
    const bool two = m_pView && m_pView->GetCh56Two();
    m_btnSubMode->SetCheck(two ? 1 : 0);
    m_btnCentreMode->SetCheck(two ? 0 : 1);
}

int CSelectModalDlg::DoModal()
{
    AssertNoCommLockHeld();
    CentreOnParent();
    return ShowModal();
}

void CSelectModalDlg::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == IDC_CENTRE_MODE)
        ChooseLayout(ONE_CHANNEL);
    else if (event.GetId() == IDC_SUB_MODE)
        ChooseLayout(TWO_CHANNELS);
}

void CSelectModalDlg::ChooseLayout(int bTwo)
{
    CBitButton& chosen = bTwo ? *m_btnSubMode : *m_btnCentreMode;
    // The checks still show the old layout here, so a click on the layout in force ends before
    // anything is written and the dialog stays open.
    if (chosen.GetCheck())
        return;
    if (m_pView) {
        m_pView->SetCh56Two(bTwo);
        m_pView->SetCh56Mode(bTwo);
    }
    // Set with or without a view: bTwo 1 gives 0, bTwo 0 gives 255.
    g_wModelSelect = bTwo ? TWO_CHANNEL_MODEL : ONE_CHANNEL_MODEL;
    chosen.SetCheck(1);
    EndModal(bTwo ? wxID_CANCEL : wxID_OK);
}
