/*
 * Runs a modal choice between two picture buttons laid on a background panel. CreateControls makes
 * the panel first and puts the controls on it, so button events are handled there by OnButton,
 * which either passes a side to ChooseSide or ends the dialog. OnInitDialog loads the pictures and
 * picks the title when the dialog is shown, so m_nPairKind and the language must be set by then.
 * The side leaves through m_nBaseSide, which ChooseSide writes before OK is pressed.
 */
#include "dialogs/CH_Link_Dlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "controls/BitButton.h"
#include "controls/ButtonRadio.h"
#include "controls/SkinPanel.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/CHLinkDlgMap.h"
#include "res/SharedObjects.h"

namespace {

// These values leave the dialog in m_nBaseSide, so a change to them reaches the caller.
constexpr int LEFT_ONTO_RIGHT = 0, RIGHT_ONTO_LEFT = 1;

const char* const ENGLISH_TITLES[] = {"Grouping of Front channel", "Grouping of Rear channel",
                                      "Grouping of Sub channel"};
constexpr const char* CHINESE_TITLE = "声场联调";
constexpr const char* TEMPLATE_TITLE = "Link";

wxRect RectOf(int id)
{
    return PixelRectOf(CHLinkDlgControlOf(id).rect);
}

// Hides a control that the layout table marks as not visible and hands it back with its own type,
// so a creation can be wrapped in place. The control must have its final id already, since the
// table is searched by it.
template <typename Control>
Control* Placed(Control* control)
{
    if (!CHLinkDlgControlOf(control->GetId()).visible)
        control->Hide();
    return control;
}

// The reference to an array of three lets the compiler refuse a picture set of another length.
void SetPictures(CBitButton& button, const int (&pictures)[3])
{
    button.SetBitmaps(pictures[0], pictures[1], pictures[2]);
}

}  // namespace

CCH_Link_Dlg::CCH_Link_Dlg(wxWindow* parent)
    : wxDialog(parent, IDD_CH_LINK_DLG, TEMPLATE_TITLE, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(SizeOf(CH_LINK_DLG_SIZE));
    CreateControls();
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) { OnInitDialog(); });
    Bind(wxEVT_CLOSE_WINDOW, &CCH_Link_Dlg::OnClose, this);
}

void CCH_Link_Dlg::CreateControls()
{
    m_pGround = new CSkinPanel(this, wxID_ANY, wxPoint(0, 0), GetClientSize());
    for (int id : {IDC_LINK_LEFT_TO_RIGHT, IDC_LINK_RIGHT_TO_LEFT, IDC_LINK_OK, IDC_LINK_CANCEL}) {
        const wxRect rect = RectOf(id);
        Placed(new CBitButton(m_pGround, id, wxEmptyString, rect.GetTopLeft(), rect.GetSize()));
    }
    const auto place = [](int id) { return RectOf(id); };
    Placed(new wxButton(m_pGround, IDC_LINK_TEMPLATE_OK, "OK", place(IDC_LINK_TEMPLATE_OK).GetTopLeft(),
                        place(IDC_LINK_TEMPLATE_OK).GetSize()));
    Placed(new wxButton(m_pGround, IDC_LINK_TEMPLATE_CANCEL, "Cancel", place(IDC_LINK_TEMPLATE_CANCEL).GetTopLeft(),
                        place(IDC_LINK_TEMPLATE_CANCEL).GetSize()));
    GiveRadioItsHeight(*Placed(new wxRadioButton(m_pGround, IDC_LINK_RADIO_LEFT, wxEmptyString,
                                                 place(IDC_LINK_RADIO_LEFT).GetTopLeft(),
                                                 place(IDC_LINK_RADIO_LEFT).GetSize(), wxRB_GROUP)));
    GiveRadioItsHeight(
        *Placed(new wxRadioButton(m_pGround, IDC_LINK_RADIO_RIGHT, wxEmptyString,
                                  place(IDC_LINK_RADIO_RIGHT).GetTopLeft(), place(IDC_LINK_RADIO_RIGHT).GetSize())));
    Placed(new wxStaticText(m_pGround, IDC_LINK_QUESTION, CHLinkDlgControlOf(IDC_LINK_QUESTION).textEn,
                            place(IDC_LINK_QUESTION).GetTopLeft(), place(IDC_LINK_QUESTION).GetSize()));
    m_pGround->Bind(wxEVT_BUTTON, &CCH_Link_Dlg::OnButton, this);
    m_pGround->Bind(wxEVT_RADIOBUTTON,
                    [this](wxCommandEvent& e) { m_nRadio = e.GetId() == IDC_LINK_RADIO_LEFT ? 0 : 1; });
}

// The cast is unchecked: id must belong to one of the four CBitButton children, not to a radio or
// a plain button.
CBitButton& CCH_Link_Dlg::Button(int id) const
{
    return *static_cast<CBitButton*>(m_pGround->FindWindow(id));
}

void CCH_Link_Dlg::OnInitDialog()
{
    m_bmBackCn = ArtBitmap(IDB_CH_LINK_BACK_CN);
    m_bmBackEn = ArtBitmap(IDB_CH_LINK_BACK_EN);
    m_pGround->SetPicture(g_bChinese ? m_bmBackCn : m_bmBackEn);
    for (int id : {IDC_LINK_LEFT_TO_RIGHT, IDC_LINK_RIGHT_TO_LEFT}) {
        const int* p = IDB_LINK_CHOICE;
        Button(id).SetBitmaps(p[0], p[1], p[2], p[2], p[2], p[2]);
    }
    Button(IDC_LINK_LEFT_TO_RIGHT).SetCheck(1);
    Button(IDC_LINK_RIGHT_TO_LEFT).SetCheck(0);
    SetPictures(Button(IDC_LINK_OK), g_bChinese ? IDB_LINK_OK_CN : IDB_LINK_OK_EN);
    SetPictures(Button(IDC_LINK_CANCEL), g_bChinese ? IDB_LINK_CANCEL_CN : IDB_LINK_CANCEL_EN);
    // With kind 1 the title is "Grouping of Rear channel" in English and the one shared title in
    // Chinese; a kind outside 0 .. 2 would run past the array, so it leaves the title as it
    // stands.
    if (g_bChinese && m_nPairKind >= 0 && m_nPairKind <= 2)
        SetTitle(wxString::FromUTF8(CHINESE_TITLE));
    else if (m_nPairKind >= 0 && m_nPairKind <= 2)
        SetTitle(ENGLISH_TITLES[m_nPairKind]);
}

int CCH_Link_Dlg::DoModal()
{
    AssertNoCommLockHeld();
    CentreOnParent();
    return ShowModal();
}

void CCH_Link_Dlg::ChooseSide(int side)
{
    const int chosenId = side == LEFT_ONTO_RIGHT ? IDC_LINK_LEFT_TO_RIGHT : IDC_LINK_RIGHT_TO_LEFT;
    // A click on the card already chosen changes nothing; otherwise both checks are set together,
    // so one card is on and the other off.
    if (Button(chosenId).GetCheck())
        return;
    m_nBaseSide = side;
    Button(IDC_LINK_LEFT_TO_RIGHT).SetCheck(side == LEFT_ONTO_RIGHT ? 1 : 0);
    Button(IDC_LINK_RIGHT_TO_LEFT).SetCheck(side == RIGHT_ONTO_LEFT ? 1 : 0);
}

void CCH_Link_Dlg::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case IDC_LINK_LEFT_TO_RIGHT: ChooseSide(LEFT_ONTO_RIGHT); break;
    case IDC_LINK_RIGHT_TO_LEFT: ChooseSide(RIGHT_ONTO_LEFT); break;
    case IDC_LINK_OK: EndModal(wxID_OK); break;
    case IDC_LINK_CANCEL: EndModal(wxID_CANCEL); break;
    default: break;
    }
}

void CCH_Link_Dlg::OnClose(wxCloseEvent&)
{
    // EndModal is valid only while a modal loop runs, so a dialog shown without one is merely
    // hidden.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}
