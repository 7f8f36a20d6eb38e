#pragma once
// The preset palette: a small floating window with four style buttons for the processor's
// stored presets 1..4; a click on one opens a menu to recall that preset, store the live
// settings into it under its number, or delete its name. It is dragged by its top strip,
// closes by its close button (the view destroys it) and closes itself, freeing itself,
// when another window becomes active while none of its commands runs. Escape does not
// close it. User-interface thread only.

#include <array>
#include <functional>

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include "controls/SkinParent.h"

class CBitButton;
class IViewHost;
class wxActivateEvent;
class wxMouseEvent;

class CSourceChangeDlg : public wxDialog, public ISkinParent {
public:
    static constexpr int PRESETS = 4;

    explicit CSourceChangeDlg(wxWindow* parent);
    ~CSourceChangeDlg() override;

    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    void PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent) override;

    void OnStyleButton(int preset);
    void OnStyleLoad(int preset);
    void OnStyleSave(int preset);
    void OnStyleDelete(int preset);
    void OnCloseButton();
    // Another window became active: the palette forgets itself in the view and goes,
    // unless one of its commands runs.
    void OnDeactivated();

    CBitButton& StyleButton(int preset) { return *m_styles[std::size_t(preset - 1)]; }
    CBitButton& CloseButton() { return *m_pClose; }

    IViewHost* m_pView = nullptr;
    // The view's pointer to the palette, cleared when the palette closes itself.
    CSourceChangeDlg** m_ppViewPointer = nullptr;
    // Asks the view to destroy the palette; it runs once the close button's click has
    // returned.
    std::function<void()> m_onClosed;
    int m_bBusy = 0;
    int m_bDragging = 0;

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnActivate(wxActivateEvent& event);

    std::array<CBitButton*, PRESETS> m_styles{};
    CBitButton* m_pClose = nullptr;
    wxBitmap m_bmBack;
    int m_nWidth = 0;
    int m_nHeight = 0;
    wxRect m_rcDrag;
    wxPoint m_ptDragStart;
    bool m_bWasActive = false;
};
