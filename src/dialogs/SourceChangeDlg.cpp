/*
 * Shows a borderless window painted from one background picture and turns clicks on its style
 * buttons into popup menus whose items load, save or delete a preset. The three menu commands
 * raise m_bBusy while they run, and OnDeactivated reads it, so a box opened by a command can take
 * the activation without ending the palette. The creator fills in m_pView, m_ppViewPointer and
 * m_onClosed after construction; while one is null, the actions that depend on it do nothing.
 */
#include "dialogs/SourceChangeDlg.h"

#include <wx/dcbuffer.h>

#include "controls/BitButton.h"
#include "controls/PopupMenu.h"
#include "dialogs/DialogKeys.h"
#include "editing/PresetSlots.h"
#include "editing/ViewHost.h"
#include "editing/ViewMenus.h"
#include "link/LinkBatches.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/SharedObjects.h"
#include "res/SourceChangeDlgMap.h"

namespace {

// Raised for the length of a command that may show a box or the progress popup; the flag
// is put back as it was.
class CBusy {
public:
    // Guards may nest: an inner one saves 1 and puts back 1, and only the outermost brings the
    // flag back to 0.
    explicit CBusy(int& flag) : m_flag(flag), m_nBefore(flag) { m_flag = 1; }
    ~CBusy() { m_flag = m_nBefore; }
    CBusy(const CBusy&) = delete;
    CBusy& operator=(const CBusy&) = delete;

private:
    // A reference to the dialog's own flag, so the dialog has to outlive the guard.
    int& m_flag;
    int m_nBefore;
};

}  // namespace

CSourceChangeDlg::CSourceChangeDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)
{
    // wxAutoBufferedPaintDC in OnPaint needs this style, which also keeps the system from erasing
    // the window before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_bmBack = ArtBitmap(IDB_PALETTE_BACK);
    m_nWidth = m_bmBack.GetWidth();
    m_nHeight = m_bmBack.GetHeight();
    SetClientSize(m_nWidth, m_nHeight);

    static const char* const ENGLISH[PRESETS] = {"Pop", "Jazz", "Rock", "Dance"};
    static const char* const CHINESE[PRESETS] = {"流行", "爵士", "摇滚", "舞曲"};
    for (int preset = 1; preset <= PRESETS; ++preset) {
        // Presets count from 1, ids and array places from 0: preset 4 gets the first id plus 3 and
        // place 3.
        const int id = IDC_PALETTE_STYLE_FIRST + preset - 1;
        auto* button =
            new CBitButton(this, id, wxEmptyString, DialogRectOf(SOURCE_CHANGE_DLG_CONTROLS, id).GetPosition());
        button->SetBitmaps(IDB_PALETTE_STYLE, IDB_PALETTE_STYLE_HOVER, IDB_PALETTE_STYLE_HOVER);
        button->SetFonts(&g_fontArial16, &g_fontArial16, &g_fontArial16);
        button->SetTextColors(*wxWHITE, *wxWHITE, *wxWHITE, *wxWHITE, *wxWHITE, *wxWHITE);
        button->SetTextOffset(true, 0);
        button->SetLabel(wxString::FromUTF8(LangText(CHINESE[preset - 1], ENGLISH[preset - 1])));
        Bind(
            wxEVT_BUTTON, [this, preset](wxCommandEvent&) { OnStyleButton(preset); }, id);
        m_styles[std::size_t(preset - 1)] = button;
    }
    m_pClose = new CBitButton(this, IDC_PALETTE_CLOSE, wxEmptyString,
                              DialogRectOf(SOURCE_CHANGE_DLG_CONTROLS, IDC_PALETTE_CLOSE).GetPosition());
    m_pClose->SetBitmaps(IDB_PALETTE_CLOSE, IDB_PALETTE_CLOSE_HOVER, IDB_PALETTE_CLOSE_HOVER);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCloseButton(); }, m_pClose->GetId());

    m_rcDrag = wxRect(0, 0, m_nWidth, PALETTE_DRAG_HEIGHT);
    Bind(wxEVT_PAINT, &CSourceChangeDlg::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CSourceChangeDlg::OnLeftDown, this);
    Bind(wxEVT_MOTION, &CSourceChangeDlg::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &CSourceChangeDlg::OnLeftUp, this);
    // The system can take the capture away with no button-up to follow; without this the window
    // would go on following the mouse.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_bDragging = 0; });
    Bind(wxEVT_ACTIVATE, &CSourceChangeDlg::OnActivate, this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { KeepDialogKeysAway(*this, event); });
    for (int preset = 1; preset <= PRESETS; ++preset) {
        // Three consecutive menu ids belong to each preset. Preset 2 starts at the first id plus
        // 3, so its load, save and delete are plus 3, plus 4 and plus 5.
        const int first = ID_PALETTE_MENU_FIRST + 3 * (preset - 1);
        Bind(
            wxEVT_MENU, [this, preset](wxCommandEvent&) { OnStyleLoad(preset); }, first);
        Bind(
            wxEVT_MENU, [this, preset](wxCommandEvent&) { OnStyleSave(preset); }, first + 1);
        Bind(
            wxEVT_MENU, [this, preset](wxCommandEvent&) { OnStyleDelete(preset); }, first + 2);
    }
}

CSourceChangeDlg::~CSourceChangeDlg()
{
    // Cleared only while it still names this palette, so a pointer that has since been set to
    // another palette is left alone.
    if (m_ppViewPointer && *m_ppViewPointer == this)
        *m_ppViewPointer = nullptr;
}

void CSourceChangeDlg::PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent)
{
    PaintPictureUnder(dc, rectInParent, m_bmBack, g_brDialogBack);
}

void CSourceChangeDlg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintBackgroundUnder(dc, wxRect(GetClientSize()));
}

void CSourceChangeDlg::OnLeftDown(wxMouseEvent& event)
{
    if (!m_rcDrag.Contains(event.GetPosition()))
        return;
    // The capture keeps motion events coming when a fast drag leaves the window.
    if (!HasCapture())
        CaptureMouse();
    m_ptDragStart = event.GetPosition();
    m_bDragging = 1;
}

void CSourceChangeDlg::OnMotion(wxMouseEvent& event)
{
    // Keeps the grabbed point under the mouse. Grabbed at (30, 5) with the mouse now at screen
    // (530, 305), the client area belongs at (500, 300); taking off the client area's origin gives
    // the window's corner.
    if (m_bDragging)
        Move(ClientToScreen(event.GetPosition()) - m_ptDragStart - (GetClientAreaOrigin()));
}

void CSourceChangeDlg::OnLeftUp(wxMouseEvent&)
{
    m_bDragging = 0;
    // A button-up can also arrive without a drag, and ReleaseMouse may be called only by the
    // window that holds the capture.
    if (HasCapture())
        ReleaseMouse();
}

void CSourceChangeDlg::OnActivate(wxActivateEvent& event)
{
    // Lets wxDialog do its own activation work as well.
    event.Skip();
    // Only a palette that has been active can lose that to another window; a palette that
    // shows while the form keeps the activation stays.
    if (event.GetActive())
        m_bWasActive = true;
    else if (m_bWasActive)
        OnDeactivated();
}

void CSourceChangeDlg::OnDeactivated()
{
    // A cleared view pointer means the palette is already going, so a second deactivation cannot
    // call Destroy again.
    if (!m_ppViewPointer || !*m_ppViewPointer || m_bBusy)
        return;
    *m_ppViewPointer = nullptr;
    // Destroying frees the palette once pending events are done, as the view's own
    // destruction of it does.
    Destroy();
}

void CSourceChangeDlg::OnCloseButton()
{
    if (m_onClosed)
        m_onClosed();
}

void CSourceChangeDlg::OnStyleButton(int preset)
{
    TrackPopupMenu(*this, PaletteMenuItems(preset), wxGetMousePosition());
}

void CSourceChangeDlg::OnStyleLoad(int preset)
{
    // Loading needs the online state to be exactly 1, while saving and deleting ask only for a
    // view.
    if (g_bOnline != 1 || !m_pView)
        return;
    CopySlotNameToLive(preset);
    CBusy busy(m_bBusy);
    m_pView->ReadChannelBlocks(preset, SKIP_MUTE);
}

void CSourceChangeDlg::OnStyleSave(int preset)
{
    if (!m_pView)
        return;
    // No name is asked for: the preset is named by its number.
    StoreSlotName(preset, std::to_string(preset));
    CBusy busy(m_bBusy);
    m_pView->SendPreset(preset, PACK_RECORDS);
}

void CSourceChangeDlg::OnStyleDelete(int preset)
{
    if (!m_pView)
        return;
    CBusy busy(m_bBusy);
    CPresetSlotEdits(*m_pView).DeleteSlotName(preset);
}
