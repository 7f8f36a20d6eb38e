#pragma once
// What the preset load and save dialogs share: six slot buttons for the processor's stored
// presets 1..6 with captions from their names, the background of the display language, the
// right-click slot menu with its recall and delete, and the name entry for a slot. Every
// opening starts afresh: the dialog is made for one run. The view is reached as IViewHost.
// User-interface thread only.

#include <array>
#include <optional>
#include <span>
#include <string>

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "controls/SkinParent.h"
#include "editing/PresetSlots.h"
#include "res/DialogControlRow.h"

class CBitButton;
class CControlEvent;
class IViewHost;

class CPresetSlotDlg : public wxDialog, public ISkinParent {
public:
    static constexpr int SLOT_COUNT = 6;

    void SetView(IViewHost* view);
    // Runs the dialog modal: IDCANCEL from the close box or Escape.
    int DoModal();
    // The six captions again from the names in memory.
    void UpdateSourceNames() { ShowSlotNames(); }

    void PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent) override;

    // The handlers, callable by tests as the controls call them.
    virtual void OnSlotButton(int slot) = 0;
    void OnSlotMenu(int slot);
    void OnMenuLoad();
    virtual void OnMenuSave() = 0;
    void OnMenuDelete();

    CBitButton& SlotButton(int slot) { return *m_slots[std::size_t(slot - 1)]; }
    int m_nMenuSlot = 0;  // the slot whose menu opened last, 0 none
    IViewHost* m_pView = nullptr;

protected:
    struct Layout {
        std::span<const DialogControlRow> controls;
        DialogUnitRect size;
        int firstSlotId;
        int backgroundCn, backgroundEn;
    };
    CPresetSlotDlg(wxWindow* parent, const Layout& layout);

    // Each opening: title, skins, captions.
    virtual void Start() = 0;
    void ShowSlotNames();
    // The name for slot, asked with the slot's caption (cut to capacity - 1 bytes) as the
    // starting text; none when the user cancelled.
    std::optional<std::string> AskSlotName(int slot, int capacity);
    CBitButton* MakeButton(int id);
    wxRect RectOf(int id) const { return DialogRectOf(m_layout.controls, id); }
    CPresetSlotEdits& Edits() { return *m_pEdits; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnSlotMenuEvent(CControlEvent& event);
    const wxBitmap& Background();

    Layout m_layout;
    std::array<CBitButton*, SLOT_COUNT> m_slots{};
    std::array<wxBitmap, 2> m_backgrounds;  // English, Chinese
    std::optional<CPresetSlotEdits> m_pEdits;
};
