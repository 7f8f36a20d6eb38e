/*
 * Builds the floating mixer panel and keeps each cell's slider, edit and spin at one level. Create
 * makes the controls on the ground, sets up their ranges, loads the levels and only then binds the
 * handlers. A moved slider goes to OnLevelChanged, which stores the level and passes it to the
 * spin; a changed edit or spin goes through OnEditSpinChanged, which moves the slider and then
 * takes the same path. m_pEdits does the storing and exists only if model and view were set before
 * Create; without it the storing handlers return at once. Mouse handlers on the ground move the
 * window, and closing is left to the parent through a queued event.
 */
#include "dialogs/LimiterDlg.h"

#include <wx/dcbuffer.h>

#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/ComBoxBtn.h"
#include "controls/ControlEvents.h"
#include "controls/FocusSink.h"
#include "controls/NumEdit.h"
#include "controls/NumSpin.h"
#include "controls/SkinPanel.h"
#include "editing/ViewHost.h"
#include "model/KTV_Data.h"
#include "res/Art.h"
#include "res/MixerDlgMap.h"
#include "res/SharedObjects.h"

wxDEFINE_EVENT(EVT_MIXER_CLOSED, wxCommandEvent);

namespace {

constexpr int CELL_KIND = 13;  // a plain integer
constexpr unsigned long CELL_TEXT_LIMIT = 6;
constexpr unsigned long AUX_TEXT_LIMIT = 7;
constexpr int CELL_FONT_HEIGHT = 11;
constexpr int AUX_LIST_FACE = 240;
constexpr int AUX_LIST_FACE_HOVER = 241;
constexpr int AUX_LIST_DROP_HEIGHT = 1;
// The order matters: OnDropDownSelChange stores the position of the chosen entry, not its text, so
// moving an entry changes what is written.
const char* const AUX_LIST_ITEMS[] = {"ATK*2", "ATK*6", "ATK*8", "ATK*16", "ATK*32"};

// The id must already be known to lie in the block that starts at first; the difference is used as
// a cell index unchecked.
MixerCell CellOfId(int id, int first)
{
    return CMixerEdits::CellOf(id - first);
}

// The end is exclusive: with first 100 and count 3, ids 100 to 102 pass and 103 does not.
bool InRange(int id, int first, int count)
{
    return id >= first && id < first + count;
}

}  // namespace

CLimiterDlg::CLimiterDlg(wxWindow* parent)
    // A floating window over the view: no caption, no border, no task-bar entry, and no
    // focus handed to a control when it opens or is activated.
    : wxFrame(parent, IDD_MIXER_DLG, wxEmptyString, wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT),
      m_bmpBackCn(ArtBitmap(IDB_MIXER_BACK_CN)),
      m_bmpBackEn(ArtBitmap(IDB_MIXER_BACK_EN))
{
    // The Chinese picture sets the size for both languages; the constants stand in if it could not
    // be loaded.
    m_nWidth = m_bmpBackCn.IsOk() ? m_bmpBackCn.GetWidth() : MIXER_BACK_WIDTH;
    m_nHeight = m_bmpBackCn.IsOk() ? m_bmpBackCn.GetHeight() : MIXER_BACK_HEIGHT;
}

CLimiterDlg::~CLimiterDlg()
{
    // The ground is still alive here, since child windows go in the base destructor; a window must
    // not be destroyed while it holds the mouse capture. The pointer is null if Create never got
    // past its parent check.
    if (m_pGround && m_pGround->HasCapture())
        m_pGround->ReleaseMouse();
}

bool CLimiterDlg::Create(wxWindow* parent)
{
    // Checked before anything is made, so a refused call leaves the panel without controls.
    if (parent != GetParent())
        return false;
    SetClientSize(m_nWidth, m_nHeight);
    // The controls stand on a ground of their own, which paints the picture under them
    // and can hold the focus itself.
    m_pGround = new CSkinPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(m_nWidth, m_nHeight));
    CreateControls();
    // Made after the controls: when the panel shows, the focus rests with the panel itself,
    // not with the first edit that the toolkit would hand it to.
    m_pFocusSink = new CFocusSink(*m_pGround);
    // Runs before the Bind calls below, so a notification that a control sends at once while it is
    // being loaded does not reach the storing handlers.
    OnInitDialog();
    Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            CallAfter([this] { m_pFocusSink->TakeFocus(); });
    });

    wxWindow& ground = *m_pGround;
    ground.Bind(wxEVT_PAINT, &CLimiterDlg::OnGroundPaint, this);
    // Activation restores no focused control.
    Bind(wxEVT_ACTIVATE, [](wxActivateEvent&) {});
    Bind(wxEVT_CHAR_HOOK, &CLimiterDlg::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &CLimiterDlg::OnClose, this);
    // The mouse is followed on the ground, which covers the frame's client area from (0, 0), so
    // its positions compare directly with m_rcDrag.
    ground.Bind(wxEVT_LEFT_DOWN, &CLimiterDlg::OnLButtonDown, this);
    ground.Bind(wxEVT_MOTION, &CLimiterDlg::OnMouseMove, this);
    ground.Bind(wxEVT_LEFT_UP, &CLimiterDlg::OnLButtonUp, this);
    ground.Bind(wxEVT_MOUSE_CAPTURE_LOST, &CLimiterDlg::OnCaptureLost, this);
    ground.Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCloseButton(); }, IDC_MIXER_CLOSE);
    // The slider's id is taken from the event's WParam; OnLevelChanged checks its range.
    const auto onSlider = [this](CControlEvent& e) { OnLevelChanged(int(e.GetWParam())); };
    // Bind takes the last id as included, hence the - 1. Both the moving and the moved event
    // store, so the record follows the thumb during a drag.
    ground.Bind(EVT_SLIDER_MOVING, onSlider, IDC_MIXER_SLIDER, IDC_MIXER_SLIDER + MIXER_CELLS - 1);
    ground.Bind(EVT_SLIDER_MOVED, onSlider, IDC_MIXER_SLIDER, IDC_MIXER_SLIDER + MIXER_CELLS - 1);
    const auto onCell = [this](CControlEvent& e) { OnEditSpinChanged(e.GetId()); };
    ground.Bind(EVT_NEN_CHANGED, onCell, IDC_MIXER_EDIT, IDC_MIXER_EDIT + MIXER_CELLS - 1);
    ground.Bind(EVT_NEN_CHANGED, onCell, IDC_MIXER_SPIN, IDC_MIXER_SPIN + MIXER_CELLS - 1);
    // One range covers the edits and the spins, and the remainder gives the pair: offsets 1 and 4
    // both mean pair 1. This holds only while the spin ids start a multiple of three after the
    // edit ids.
    ground.Bind(
        EVT_NEN_CHANGED, [this](CControlEvent& e) { OnSysAuxChanged((e.GetId() - IDC_MIXER_AUX_EDIT) % 3); },
        IDC_MIXER_AUX_EDIT, IDC_MIXER_AUX_SPIN + 2);
    // Bound without an id, so OnDropDownSelChange picks out its own list by the notify id.
    ground.Bind(EVT_COMBOBTN_SELCHANGE, [this](CControlEvent& e) { OnDropDownSelChange(int(e.GetWParam())); });
    return true;
}

// The ground must exist, as it is the parent of each control made here. Index k is the same cell
// in all three arrays and in the three id blocks, which lets the handlers go from one to another
// by offset.
void CLimiterDlg::CreateControls()
{
    // Cells in id order: sliders, edits, spins, as the template has them.
    for (int k = 0; k < MIXER_CELLS; ++k) {
        const MixerCell cell = CMixerEdits::CellOf(k);
        const wxRect rect = MixerSliderRect(cell.output, cell.input);
        m_sliders[std::size_t(k)] =
            new CBitmapSlider(m_pGround, IDC_MIXER_SLIDER + k, rect.GetTopLeft(), rect.GetSize());
    }
    for (int k = 0; k < MIXER_CELLS; ++k) {
        const MixerCell cell = CMixerEdits::CellOf(k);
        const wxRect rect = MixerEditRect(cell.output, cell.input);
        m_edits[std::size_t(k)] = new CNumEdit(m_pGround, IDC_MIXER_EDIT + k, rect.GetTopLeft(), rect.GetSize());
    }
    for (int k = 0; k < MIXER_CELLS; ++k)
        m_spins[std::size_t(k)] =
            new CNumSpin(m_pGround, IDC_MIXER_SPIN + k, PanelPixelRectOf(MIXER_HIDDEN_RECT).GetTopLeft());
    for (int k = 0; k < MIXER_CELLS; ++k) {
        // Cells that are not shown still get their controls, hidden and disabled, so the loops
        // over all cells need no null checks.
        const bool shown = CMixerEdits::IsShown(CMixerEdits::CellOf(k));
        if (!shown) {
            m_sliders[std::size_t(k)]->Hide();
            m_sliders[std::size_t(k)]->Disable();
            m_edits[std::size_t(k)]->Hide();
            m_edits[std::size_t(k)]->Disable();
        }
        // Every spin stays hidden, also for a shown cell: it serves as the number behind the edit.
        m_spins[std::size_t(k)]->Hide();
    }
    const wxRect close = PanelPixelRectOf(MIXER_CLOSE_RECT);
    m_pClose = new CBitButton(m_pGround, IDC_MIXER_CLOSE, wxEmptyString, close.GetTopLeft(), close.GetSize());

    const wxPoint corner = PanelPixelRectOf(MIXER_HIDDEN_RECT).GetTopLeft();
    for (std::size_t j = 0; j < m_auxEdits.size(); ++j) {
        m_auxEdits[j] = new CNumEdit(m_pGround, IDC_MIXER_AUX_EDIT + int(j), corner);
        m_auxSpins[j] = new CNumSpin(m_pGround, IDC_MIXER_AUX_SPIN + int(j), corner);
        m_auxEdits[j]->Hide();
        m_auxEdits[j]->Disable();
        m_auxSpins[j]->Hide();
    }
    m_pAuxList = new CComBoxBtn(m_pGround, IDC_MIXER_AUX_LIST, corner);
    m_pAuxList->Hide();
    m_pAuxList->Disable();
}

// The order counts: the ranges are set before UpdateMixerControls sets positions, and m_pEdits
// must exist by then or nothing is loaded.
void CLimiterDlg::OnInitDialog()
{
    m_pClose->SetBitmaps(IDB_MIXER_CLOSE, IDB_MIXER_CLOSE_HOVER, IDB_MIXER_CLOSE_HOVER);
    SetUpSysAuxControls();
    SetUpCells();
    if (m_pKtvData && m_pView)
        m_pEdits = std::make_unique<CMixerEdits>(*m_pKtvData, *m_pView);
    UpdateMixerControls();
    // The drag strip spans the whole client width, so the client size must be set before this.
    m_rcDrag = wxRect(0, 0, GetClientSize().x, MIXER_DRAG_HEIGHT);
    m_bDragging = 0;
}

void CLimiterDlg::SetUpSysAuxControls()
{
    for (std::size_t j = 0; j < m_auxEdits.size(); ++j) {
        const MixerAuxControl& look = MIXER_AUX_CONTROLS[j];
        m_auxSpins[j]->SetBuddy(m_auxEdits[j]);
        m_auxEdits[j]->SetFont(g_fontArial14);
        m_auxEdits[j]->SetMaxLength(AUX_TEXT_LIMIT);
        m_auxEdits[j]->SetKind(look.kind);
        m_auxEdits[j]->SetScale(1.0);
        m_auxEdits[j]->SetOffset(look.offset);
        m_auxSpins[j]->SetRange(0, look.max);
    }
    m_pAuxList->SetBitmaps(AUX_LIST_FACE, AUX_LIST_FACE_HOVER);
    // The notify id given here is the one OnDropDownSelChange compares with.
    m_pAuxList->CreateDropList(m_pGround, MIXER_AUX_LIST_NOTIFY);
    for (const char* item : AUX_LIST_ITEMS)
        m_pAuxList->AddString(item);
    m_pAuxList->SetDropHeight(AUX_LIST_DROP_HEIGHT);
}

void CLimiterDlg::SetUpCells()
{
    const wxFont cellFont = FontOfHeight(CELL_FONT_HEIGHT);
    for (int k = 0; k < MIXER_CELLS; ++k) {
        CNumEdit& edit = Edit(k);
        edit.SetFont(cellFont);
        edit.SetKind(CELL_KIND, wxString());
        edit.SetScale(1.0);
        edit.SetMaxLength(CELL_TEXT_LIMIT);
        Spin(k).SetBuddy(&edit);
        // Spin and slider share the range 0 to MAX_LEVEL, so a position passes between them
        // without scaling.
        Spin(k).SetRange(0, CMixerEdits::MAX_LEVEL);
    }
    for (int k = 0; k < MIXER_CELLS; ++k) {
        CBitmapSlider& slider = Slider(k);
        slider.SetNoInvert(true);
        slider.SetVertical(false);
        slider.SetChannelBitmaps(IDB_MIXER_CHANNEL, IDB_MIXER_CHANNEL_ACTIVE, false);
        slider.SetThumbBitmaps(IDB_MIXER_THUMB, IDB_MIXER_THUMB_ACTIVE, true, CBitmapSlider::KEY_FROM_PIXEL, 0, 0);
        slider.SetRange(0, CMixerEdits::MAX_LEVEL, false);
        slider.SetMargins(0, 1, 2, 0);
        slider.SetReverseKeys(true);
    }
}

// Goes over the loaded outputs and inputs only; controls of other cells keep their positions.
// Without m_pEdits nothing changes.
void CLimiterDlg::UpdateMixerControls()
{
    if (!m_pEdits)
        return;
    for (int o = 0; o < CMixerEdits::LOADED_OUTPUTS; ++o)
        for (int i = 0; i < CMixerEdits::LOADED_INPUTS; ++i) {
            const MixerCell cell{o, i};
            const int k = CMixerEdits::CellIndex(cell);
            const int level = m_pEdits->LevelOf(cell);
            Slider(k).SetPos(level);
            // The spin needs the level as well as the slider, because OnEditSpinChanged reads the
            // spin.
            Spin(k).SetPos(level);
        }
}

// ---- storing ----------------------------------------------------------------------------------

void CLimiterDlg::OnLevelChanged(int sliderId)
{
    if (!InRange(sliderId, IDC_MIXER_SLIDER, MIXER_CELLS) || !m_pEdits)
        return;
    const int k = sliderId - IDC_MIXER_SLIDER;
    // The level is read from the slider itself, so a caller has to position the slider first, as
    // OnEditSpinChanged does.
    const int level = Slider(k).GetPos();
    m_pEdits->StoreLevel(CellOfId(sliderId, IDC_MIXER_SLIDER), level);
    Spin(k).SetPos(level);
    // m_pEdits is made only when a view is set, so the check at the top covers m_pView too,
    // provided the view is not taken away after Create. The refresh follows the store so that it
    // can show the new level.
    m_pView->RefreshRoutingMatrix();
}

void CLimiterDlg::OnEditSpinChanged(int id)
{
    // An edit's id and a spin's id lead to the same cell: IDC_MIXER_EDIT + 5 and IDC_MIXER_SPIN +
    // 5 both give k = 5. Any other id leaves -1 and is ignored.
    int k = -1;
    if (InRange(id, IDC_MIXER_SPIN, MIXER_CELLS))
        k = id - IDC_MIXER_SPIN;
    else if (InRange(id, IDC_MIXER_EDIT, MIXER_CELLS))
        k = id - IDC_MIXER_EDIT;
    if (k < 0)
        return;
    // The value comes from the spin even when the edit reported the change. The thumb must move
    // first, since OnLevelChanged reads the level back from the slider.
    Slider(k).SetThumbPos(Spin(k).GetPos());
    OnLevelChanged(IDC_MIXER_SLIDER + k);
}

void CLimiterDlg::OnSysAuxChanged(int pair)
{
    // The pair is used both as the array index and as the number of the byte to store.
    if (pair < 0 || pair >= int(m_auxSpins.size()) || !m_pEdits)
        return;
    const std::size_t j = std::size_t(pair);
    const int v = m_auxSpins[j]->GetPos();
    // When the store reports false, edit and spin are left as they are.
    if (!m_pEdits->StoreSysAuxByte(pair, v))
        return;
    m_auxEdits[j]->SetValue(v);
    m_auxSpins[j]->SetPos(v);
}

void CLimiterDlg::OnDropDownSelChange(int notifyId)
{
    // The same byte that pair 2 of the hidden edits writes through OnSysAuxChanged.
    constexpr int RELEASE_BYTE = 2;
    if (notifyId != MIXER_AUX_LIST_NOTIFY || !m_pEdits)
        return;
    // With "ATK*8", the third entry, selected at position 2, the value stored is 2.
    m_pEdits->StoreSysAuxByte(RELEASE_BYTE, m_pAuxList->GetCurSel());
}

// ---- keys ---------------------------------------------------------------------------------------

void CLimiterDlg::OnCharHook(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER) {
        // Returning without Skip consumes the key, whatever had the focus.
        OnEnterKey(FindFocus());
        return;
    }
    // Tab moves the focus nowhere.
    if (key == WXK_TAB)
        return;
    // Every other key goes to the focused control: Esc closes nothing.
    event.Skip();
}

// Climbs from the focused window towards the ground until it meets a cell's edit. If the focus is
// on a native entry inside edit 4, the first step finds no match, the second finds the edit, and
// the focus goes to the next shown cell after cell 4. A null focus, or one outside the edits,
// changes nothing.
bool CLimiterDlg::OnEnterKey(wxWindow* focus)
{
    // The focus may be on an edit's native entry, a child of the edit.
    for (wxWindow* w = focus; w && w != m_pGround; w = w->GetParent()) {
        const int id = w->GetId();
        // Both the id and the type must fit before the id is turned into a cell.
        if (!InRange(id, IDC_MIXER_EDIT, MIXER_CELLS) || !dynamic_cast<CNumEdit*>(w))
            continue;
        const MixerCell cell = CellOfId(id, IDC_MIXER_EDIT);
        if (!CMixerEdits::IsShown(cell))
            break;
        // Leaving the edit makes it take its typed text, which stores the cell.
        Edit(CMixerEdits::CellIndex(CMixerEdits::NextShownCell(cell))).SetFocus();
        break;
    }
    return true;
}

// ---- painting and dragging -------------------------------------------------------------------------

const wxBitmap& CLimiterDlg::Background() const
{
    // Looked up at each call, because the language may change while the panel is open.
    return g_bChinese ? m_bmpBackCn : m_bmpBackEn;
}

void CLimiterDlg::OnGroundPaint(wxPaintEvent& event)
{
    // The picture of the language shown now; the ground paints it.
    const int chinese = g_bChinese ? 1 : 0;
    // m_bGroundChinese starts at -1, which equals neither 0 nor 1, so the first paint sets a
    // picture; later paints do so only after a language change.
    if (chinese != m_bGroundChinese) {
        m_bGroundChinese = chinese;
        m_pGround->SetPicture(Background());
    }
    event.Skip();
}

void CLimiterDlg::OnLButtonDown(wxMouseEvent& event)
{
    if (m_rcDrag.Contains(event.GetPosition())) {
        // The capture keeps the motion events coming when the pointer leaves the window. The check
        // avoids capturing twice, which the toolkit would stack.
        if (!m_pGround->HasCapture())
            m_pGround->CaptureMouse();
        // Kept relative to the ground, so it is the distance from the window's corner to the
        // pointer.
        m_ptDragStart = event.GetPosition();
        m_bDragging = 1;
    }
    event.Skip();
}

void CLimiterDlg::OnMouseMove(wxMouseEvent& event)
{
    // The corner goes to the pointer's screen position less the grip distance: pressed at (30, 10)
    // with the pointer now at (530, 210), the window moves to (500, 200). The conversion uses the
    // ground's current place, so earlier moves do not add up.
    if (m_bDragging)
        Move(m_pGround->ClientToScreen(event.GetPosition()) - m_ptDragStart);
    event.Skip();
}

void CLimiterDlg::OnLButtonUp(wxMouseEvent& event)
{
    m_bDragging = 0;
    // A release may follow a press outside the strip, when there is no capture to give back.
    if (m_pGround->HasCapture())
        m_pGround->ReleaseMouse();
    event.Skip();
}

void CLimiterDlg::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so only the flag is cleared. The toolkit expects this event to
    // be handled by a window that captures the mouse.
    m_bDragging = 0;
}

// ---- closing ------------------------------------------------------------------------------------------

void CLimiterDlg::OnCloseButton()
{
    // The flag is never cleared again, so the close button and a window manager's close together
    // queue a single event.
    if (m_bClosePosted || !GetParent())
        return;
    // Posted, as the view destroys the panel: the button's click must return first.
    m_bClosePosted = true;
    // The queue takes ownership of the event.
    wxQueueEvent(GetParent(), new wxCommandEvent(EVT_MIXER_CLOSED, GetId()));
}

void CLimiterDlg::OnClose(wxCloseEvent& event)
{
    // Closed by the window manager: the view destroys the panel as after its close
    // button; a close that cannot wait frees the panel now (the view's pointer is weak).
    if (event.CanVeto() && GetParent()) {
        // The veto tells the sender that the window still exists; it goes when the parent handles
        // the event.
        event.Veto();
        OnCloseButton();
        return;
    }
    Destroy();
}
