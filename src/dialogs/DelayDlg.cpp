/*
 * Puts a skin of picture buttons, number edits and spins over the stored delays of the current
 * listening position and turns each user action into a call on m_pView. SetUpDialog builds
 * everything once, and DoModal runs it before the modal loop. Button clicks meet in OnButton,
 * delay changes in OnDelayChanged. After a change of position or a loaded mode file, ShowSeat
 * reads the globals again and refills the spins, so the view must have acted before it runs.
 * Without a view the handlers change nothing.
 */
#include "dialogs/DelayDlg.h"

#include <wx/dcbuffer.h>

#include "controls/ControlEvents.h"
#include "controls/FocusSink.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/XPButton.h"
#include "editing/SeatDelays.h"
#include "editing/ViewHost.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/DelayDlgMap.h"
#include "res/SharedObjects.h"

namespace {

// Where the dialog opens on the screen.
const wxPoint DIALOG_PLACE(10, 30);

CXPButton* MakeButton(wxWindow* parent, int id, const DialogUnitRect& place)
{
    const wxRect rect = DelayDlgRect(place);
    return new CXPButton(parent, id, rect.GetTopLeft(), rect.GetSize());
}

}  // namespace

CDelayDlg::CDelayDlg(wxWindow* parent)
    : wxDialog(parent, IDD_DELAY_DLG, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
}

void CDelayDlg::SetUpDialog()
{
    // A second pass would make a second set of controls and bind every handler twice, so a delay
    // change would reach the view twice.
    if (m_bSetUp)
        return;
    m_bSetUp = true;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(SizeOf(DELAY_DLG_SIZE));
    m_bmpBackEn = ArtBitmap(IDB_DELAY_BACK_EN);
    m_bmpBackCn = ArtBitmap(IDB_DELAY_BACK_CN);
    CreateControls();
    // Made after the controls: when the dialog shows, and at Enter and Esc, the focus rests
    // with the dialog itself, not with the first edit that the toolkit would hand it to.
    m_pFocusSink = new CFocusSink(*this);
    SetUpControls();
    Move(DIALOG_PLACE);
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        // Put off until the pending show handling is over, so that the toolkit's own choice of
        // focus does not come after this one.
        if (event.IsShown())
            CallAfter([this] { m_pFocusSink->TakeFocus(); });
    });

    Bind(wxEVT_PAINT, &CDelayDlg::OnPaint, this);
    Bind(wxEVT_CHAR_HOOK, &CDelayDlg::OnCharHook, this);
    Bind(wxEVT_BUTTON, &CDelayDlg::OnButton, this);
    const auto onDelay = [this](CControlEvent& e) {
        const int id = e.GetId();
        // Turns a control id back into its channel: IDC_DELAY_EDIT + 3 and IDC_DELAY_SPIN + 3 both
        // give 3. This works only while the spin ids lie above all the edit ids.
        OnDelayChanged(id >= IDC_DELAY_SPIN ? id - IDC_DELAY_SPIN : id - IDC_DELAY_EDIT);
    };
    Bind(EVT_NEN_CHANGED, onDelay, IDC_DELAY_EDIT, IDC_DELAY_EDIT + DELAY_DLG_CHANNELS - 1);
    Bind(EVT_NEN_CHANGED, onDelay, IDC_DELAY_SPIN, IDC_DELAY_SPIN + DELAY_DLG_CHANNELS - 1);
}

int CDelayDlg::DoModal()
{
    SetUpDialog();
    return ShowModal();
}

void CDelayDlg::CreateControls()
{
    // Ids are a base plus the index, and OnButton and the delay handler subtract the base again,
    // so the ids of a group must stay consecutive. The dialog, as parent, deletes the controls.
    for (int n = 0; n < DELAY_DLG_SEATS; ++n)
        m_seats[std::size_t(n)] = MakeButton(this, IDC_DELAY_SEAT + n, DELAY_SEAT_RECTS[std::size_t(n)]);
    m_pLoad = MakeButton(this, IDC_DELAY_LOAD, DELAY_LOAD_RECT);
    m_pSave = MakeButton(this, IDC_DELAY_SAVE, DELAY_SAVE_RECT);
    m_pOk = MakeButton(this, IDC_DELAY_OK, DELAY_OK_RECT);
    m_pCancel = MakeButton(this, IDC_DELAY_CANCEL, DELAY_CANCEL_RECT);
    m_pUnit = MakeButton(this, IDC_DELAY_UNIT, DELAY_UNIT_RECT);
    for (int ch = 0; ch < DELAY_DLG_CHANNELS; ++ch) {
        const wxRect edit = DelayDlgRect(DELAY_EDIT_RECTS[std::size_t(ch)]);
        m_edits[std::size_t(ch)] = new CNumEdit(this, IDC_DELAY_EDIT + ch, edit.GetTopLeft(), edit.GetSize());
        const wxRect spin = DelaySpinRect(ch);
        m_spins[std::size_t(ch)] = new CNumSpin(this, IDC_DELAY_SPIN + ch, spin.GetTopLeft(), spin.GetSize());
    }
    // Channel 5's delay is typed only.
    m_spins[DELAY_HIDDEN_SPIN_CHANNEL]->Hide();
}

void CDelayDlg::SetUpControls()
{
    const bool chinese = g_bChinese != 0;
    for (const DelayButtonArt& art : DELAY_BUTTON_ART) {
        const std::array<int, 3>& ids = chinese ? art.chinese : art.english;
        // The three pictures are given twice, so these buttons look the same in both states,
        // unlike the seats. A table entry without a button is passed over.
        if (auto* button = dynamic_cast<CXPButton*>(FindWindow(art.id)))
            button->SetBitmaps(ids[0], ids[1], ids[2], ids[0], ids[1], ids[2]);
    }
    ShowUnitButton();
    for (CXPButton* seat : m_seats)
        seat->SetBitmaps(IDB_DELAY_SEAT_ON, IDB_DELAY_SEAT_ON, IDB_DELAY_SEAT_ON, IDB_DELAY_SEAT_OFF,
                         IDB_DELAY_SEAT_OFF_HOVER, IDB_DELAY_SEAT_OFF_HOVER);
    for (int ch = 0; ch < DELAY_DLG_CHANNELS; ++ch) {
        Edit(ch).SetFont(g_fontArial14);
        Spin(ch).SetBuddy(&Edit(ch));
        Spin(ch).SetRange(0, SEAT_MAX_DELAY);
        Edit(ch).SetKind(g_nDelayUnit, wxString());
        Edit(ch).SetValue(0);
    }
    for (CXPButton* seat : m_seats)
        seat->SetState(0);
    SetTitle(wxString::FromUTF8(LangText("延时管理", "Delay Manager")));
    // Comes last, since the zeros and cleared seat states set above would wipe out what it shows.
    ShowSeat();
}

void CDelayDlg::ShowUnitButton()
{
    // The unit button names the current unit in both languages; the Chinese set-up's
    // pictures name no picture, so the Chinese unit pictures stand in for them.
    const int u = g_nDelayUnit;
    const bool chinese = g_bChinese != 0;
    // Each base id is followed by the pictures of the other units in unit order, so unit 2 takes
    // the base plus 2.
    const int normal = (chinese ? IDB_DELAY_UNIT_CN : IDB_DELAY_UNIT_EN) + u;
    const int hover = (chinese ? IDB_DELAY_UNIT_CN_HOVER : IDB_DELAY_UNIT_EN_HOVER) + u;
    m_pUnit->SetBitmaps(normal, hover, hover, normal, hover, hover);
}

void CDelayDlg::ShowSeat()
{
    // The position is an index from 0 to 3 and is used unchecked. Only the new button is lit here;
    // a caller that changes the position first clears the old one through m_pShownSeat, or two
    // would stay lit.
    m_nSeat = CurrentListeningPosition();
    m_pShownSeat = m_seats[std::size_t(m_nSeat)];
    m_pShownSeat->SetState(1);
    for (int ch = 0; ch < DELAY_DLG_CHANNELS; ++ch)
        Spin(ch).SetPos(SeatDelay(m_nSeat, ch));
}

void CDelayDlg::OnDelayChanged(int ch)
{
    if (ch < 0 || ch >= DELAY_DLG_CHANNELS || !m_pView)
        return;
    // The value comes from the spin even when the edit sent the event, so this relies on the two
    // being buddies.
    m_pView->SetChannelDelay(Spin(ch).GetPos(), ch);
}

void CDelayDlg::OnSeatButton(int n)
{
    if (n < 0 || n >= DELAY_DLG_SEATS || n == CurrentListeningPosition() || !m_pView)
        return;
    if (m_pShownSeat)
        m_pShownSeat->SetState(0);
    // Must precede ShowSeat, which takes no position but asks for the current one.
    m_pView->SelectListeningPosition(n);
    ShowSeat();
}

void CDelayDlg::OnUnitButton()
{
    if (!m_pView)
        return;
    // Through the view's one setter, so the form's unit marks and delay edits follow.
    m_pView->SetDelayUnit((g_nDelayUnit + 1) % 3);
    ShowUnitButton();
    for (CNumEdit* edit : m_edits)
        edit->SetKind(g_nDelayUnit, wxString());
    m_pView->UpdateSeatDelayLabels();
}

void CDelayDlg::OnLoadModeButton()
{
    if (!m_pView)
        return;
    m_pView->LoadModeFile();
    // The file may bring another current position, so the old button is cleared before ShowSeat
    // replaces m_pShownSeat.
    if (m_pShownSeat)
        m_pShownSeat->SetState(0);
    ShowSeat();
}

void CDelayDlg::OnSaveModeButton()
{
    if (m_pView)
        m_pView->SaveModeFile();
}

void CDelayDlg::OnButton(wxCommandEvent& event)
{
    // Button events climb from child to parent, so one handler on the dialog serves them all.
    const int id = event.GetId();
    if (id >= IDC_DELAY_SEAT && id < IDC_DELAY_SEAT + DELAY_DLG_SEATS)
        OnSeatButton(id - IDC_DELAY_SEAT);
    else if (id == IDC_DELAY_UNIT)
        OnUnitButton();
    else if (id == IDC_DELAY_LOAD)
        OnLoadModeButton();
    else if (id == IDC_DELAY_SAVE)
        OnSaveModeButton();
    else if (id == IDC_DELAY_OK)
        EndWith(wxID_OK);
    else if (id == IDC_DELAY_CANCEL)
        EndWith(wxID_CANCEL);
}

void CDelayDlg::EndWith(int code)
{
    // EndModal is valid only inside ShowModal; a dialog shown after SetUpDialog alone is just
    // hidden. Both codes leave the delays as they are: edits have already gone to the view, so
    // Cancel takes none back.
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

void CDelayDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // No key reaches the dialog's own handling: Tab moves nothing, Enter and Esc end
    // nothing; these two take the focus to the dialog, which keeps it.
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_ESCAPE) {
        m_pFocusSink->TakeFocus();
        return;
    }
    if (key == WXK_TAB)
        return;
    // A key that is not skipped stops here; skipping lets digits and the rest reach the focused
    // control.
    event.Skip();
}

const wxBitmap& CDelayDlg::Background() const
{
    return g_bChinese ? m_bmpBackCn : m_bmpBackEn;
}

void CDelayDlg::PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent)
{
    // Uses the same picture and brush as OnPaint, so a control's ground matches the dialog around
    // it.
    PaintPictureUnder(dc, rectInParent, Background(), g_brDialogBack);
}

void CDelayDlg::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    // Cleared first, so the area is filled even where the picture is missing or does not reach.
    dc.SetBackground(g_brDialogBack);
    dc.Clear();
    if (Background().IsOk())
        dc.DrawBitmap(Background(), 0, 0);
}
