/*
 * Runs a dialog of preset slot buttons whose places, ids and pictures come from a layout table. A
 * slot's menu event carries the slot number, which is kept in m_nMenuSlot until a menu command
 * acts on it through m_pEdits. m_pEdits exists only while a view is set, so SetView comes before
 * any command that is to have an effect. DoModal resets the state of the last run and writes the
 * captions before it shows the window.
 */
#include "dialogs/PresetSlotDlg.h"

#include <wx/dcbuffer.h>

#include "controls/BitButton.h"
#include "controls/ControlEvents.h"
#include "controls/PopupMenu.h"
#include "dialogs/InputSourceNameDlg.h"
#include "editing/ViewHost.h"
#include "editing/ViewMenus.h"
#include "link/LinkBatches.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/SharedObjects.h"
#include "res/SourceLoadDlgMap.h"

CPresetSlotDlg::CPresetSlotDlg(wxWindow* parent, const Layout& layout)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      m_layout(layout)
{
    // The buffered context in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(FontOfHeight(DIALOG_FONT_HEIGHT));
    SetClientSize(SizeOf(layout.size));
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        // Slots count from 1 and their ids are consecutive: slot 1 has firstSlotId, slot 3 has
        // firstSlotId + 2. The array counts from 0.
        CBitButton* button = MakeButton(layout.firstSlotId + slot - 1);
        button->SetFonts(&g_fontArial16, &g_fontArial16, &g_fontArial16);
        button->SetTextColors(*wxWHITE, *wxWHITE, *wxWHITE, *wxWHITE, *wxWHITE, *wxWHITE);
        button->SetBitmaps(IDB_PRESET_SLOT[0], IDB_PRESET_SLOT[1], IDB_PRESET_SLOT[2]);
        // Centred: a name needs the whole face.
        button->SetTextOffset(true, 0);
        m_slots[std::size_t(slot - 1)] = button;
        Bind(
            wxEVT_BUTTON, [this, slot](wxCommandEvent&) { OnSlotButton(slot); }, button->GetId());
    }
    SetEscapeId(wxID_CANCEL);
    Bind(wxEVT_PAINT, &CPresetSlotDlg::OnPaint, this);
    Bind(EVT_SOURCE_SLOT_MENU, &CPresetSlotDlg::OnSlotMenuEvent, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnMenuLoad(); }, ID_SLOT_MENU_LOAD);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnMenuSave(); }, ID_SLOT_MENU_SAVE);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnMenuDelete(); }, ID_SLOT_MENU_DELETE);
    CentreOnParent();
}

CBitButton* CPresetSlotDlg::MakeButton(int id)
{
    const DialogControlRow& row = DialogRowOf(m_layout.controls, id);
    auto* button = new CBitButton(this, id, wxEmptyString, PositionOf(row.rect), SizeOf(row.rect));
    // A control that the layout marks as not visible is still made, so its pointer stays usable.
    button->Show(row.visible);
    return button;
}

void CPresetSlotDlg::SetView(IViewHost* view)
{
    m_pView = view;
    // The old edits go first, so none stay bound to an earlier view; a null view leaves none.
    m_pEdits.reset();
    if (view)
        m_pEdits.emplace(*view);
}

int CPresetSlotDlg::DoModal()
{
    // ShowModal returns only when the dialog ends, so a lock held here would stay held all that
    // time.
    AssertNoCommLockHeld();
    m_nMenuSlot = 0;
    // Drops the cached pictures; Background loads them again when they are next needed.
    m_backgrounds = {};
    Start();
    ShowSlotNames();
    return ShowModal();
}

void CPresetSlotDlg::ShowSlotNames()
{
    // Without a view the device counts as not open.
    const bool open = m_pView && m_pView->IsDeviceOpen();
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        SlotButton(slot).SetLabel(wxString::FromUTF8(SlotCaption(slot, open, g_bChinese != 0)));
    for (CBitButton* button : m_slots)
        button->Refresh();
}

const wxBitmap& CPresetSlotDlg::Background()
{
    // Entry 1 is Chinese, entry 0 English; each is loaded at first use. The returned reference
    // points into this cache.
    wxBitmap& picture = m_backgrounds[g_bChinese ? 1 : 0];
    if (!picture.IsOk())
        picture = ArtBitmap(g_bChinese ? m_layout.backgroundCn : m_layout.backgroundEn);
    return picture;
}

void CPresetSlotDlg::PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent)
{
    PaintPictureUnder(dc, rectInParent, Background(), g_brDialogBack);
}

void CPresetSlotDlg::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PaintBackgroundUnder(dc, wxRect(GetClientSize()));
}

void CPresetSlotDlg::OnSlotMenuEvent(CControlEvent& event)
{
    OnSlotMenu(int(event.GetWParam()));
}

void CPresetSlotDlg::OnSlotMenu(int slot)
{
    // Stored before the menu opens, because a menu command brings only its own id and not the
    // slot.
    m_nMenuSlot = slot;
    TrackPopupMenu(*this, SlotMenuItems(g_bChinese != 0), wxGetMousePosition());
}

void CPresetSlotDlg::OnMenuLoad()
{
    // 0 means that no slot's menu has been opened in this run.
    if (m_nMenuSlot != 0 && m_pEdits)
        m_pEdits->RecallSlot(m_nMenuSlot, SKIP_MUTE);
}

void CPresetSlotDlg::OnMenuDelete()
{
    if (m_nMenuSlot == 0 || !m_pEdits)
        return;
    // The default caption returns only if the deletion reports success; otherwise the button keeps
    // its name.
    if (m_pEdits->DeleteSlotName(m_nMenuSlot))
        SlotButton(m_nMenuSlot).SetLabel(wxString::FromUTF8(DefaultSlotCaption(m_nMenuSlot, g_bChinese != 0)));
}

// Gives the entered name, or no value on cancel, which differs from an empty name confirmed with
// OK. The capacity must be at least 1.
std::optional<std::string> CPresetSlotDlg::AskSlotName(int slot, int capacity)
{
    // Starts from the button's caption, leaving one byte for the terminating zero: capacity 16
    // allows 15 bytes of UTF-8, not 15 characters. Declared before the entry, so it outlives the
    // dialog that writes to it.
    std::string name = CutToBytes(SlotButton(slot).GetLabel().utf8_string(), std::size_t(capacity - 1));
    CInputSourceNameDlg entry(this);
    entry.SetNameBuffer(&name, capacity);
    if (entry.DoModal() != wxID_OK)
        return std::nullopt;
    return name;
}
