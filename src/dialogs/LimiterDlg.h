#pragma once
// The mixer panel: a floating window without caption in which the installer sets how much
// of each high-level input goes into each output, a slider and an edit per cell. It sends
// nothing for its grid: each change goes into the output's record through the record's
// mix setter, which marks the mix for the link's background sender, and the view's
// routing buttons follow. It is dragged by its top strip; no key closes it, and Enter in
// a cell's edit walks to the next cell. Its close button (and the window manager's close)
// posts EVT_MIXER_CLOSED to the view, which destroys it. Its hidden system controls write
// the first bytes of the auxiliary system block. User-interface thread only.

#include <array>
#include <memory>

#include <wx/bitmap.h>
#include <wx/frame.h>

#include "editing/MixerEdits.h"

class CBitButton;
class CBitmapSlider;
class CComBoxBtn;
class CControlEvent;
class CFocusSink;
class CKTV_Data;
class CNumEdit;
class CNumSpin;
class CSkinPanel;
class IViewHost;
class wxKeyEvent;

// The panel was closed (WM_USER + 303); queued to the view, which destroys the panel.
inline constexpr unsigned WM_MIXER_CLOSED = 0x400 + 303;
wxDECLARE_EVENT(EVT_MIXER_CLOSED, wxCommandEvent);

class CLimiterDlg : public wxFrame {
public:
    // The window, hidden, and its backgrounds; its controls are made by Create.
    explicit CLimiterDlg(wxWindow* parent);
    ~CLimiterDlg() override;

    // Set before Create.
    void SetView(IViewHost* view) { m_pView = view; }
    void SetCurChannel(int channel) { m_nCurChannel = channel; }
    CKTV_Data* m_pKtvData = nullptr;

    // The controls set up and loaded, once the view, channel and model are set; parent is
    // the constructor's (the view). False for another parent.
    bool Create(wxWindow* parent);
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // Every loaded cell from the records; changes no record and sends nothing.
    void UpdateMixerControls();

    // The handlers, callable by tests as the controls call them.
    void OnCloseButton();
    void OnLevelChanged(int sliderId);
    void OnEditSpinChanged(int id);
    void OnSysAuxChanged(int pair);
    void OnDropDownSelChange(int notifyId);
    // The Enter key with the focus on window: true when it was taken (always on the panel).
    bool OnEnterKey(wxWindow* focus);

    CBitmapSlider& Slider(int cell) { return *m_sliders[std::size_t(cell)]; }
    CNumEdit& Edit(int cell) { return *m_edits[std::size_t(cell)]; }
    CNumSpin& Spin(int cell) { return *m_spins[std::size_t(cell)]; }
    CBitButton& CloseButton() { return *m_pClose; }
    // The ground under the controls: the background picture, the drag strip.
    CSkinPanel& Ground() { return *m_pGround; }
    bool IsDragging() const { return m_bDragging != 0; }
    int GetCurChannel() const { return m_nCurChannel; }

private:
    void CreateControls();
    void OnInitDialog();
    void SetUpSysAuxControls();
    void SetUpCells();
    const wxBitmap& Background() const;
    void OnGroundPaint(wxPaintEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnLButtonDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLButtonUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnClose(wxCloseEvent& event);

    IViewHost* m_pView = nullptr;
    CSkinPanel* m_pGround = nullptr;
    CFocusSink* m_pFocusSink = nullptr;  // a child of the ground: the panel's own focus
    int m_bGroundChinese = -1;           // the language of the ground's picture
    int m_nCurChannel = 0;
    std::unique_ptr<CMixerEdits> m_pEdits;
    std::array<CBitmapSlider*, 144> m_sliders{};
    std::array<CNumEdit*, 144> m_edits{};
    std::array<CNumSpin*, 144> m_spins{};
    CBitButton* m_pClose = nullptr;
    std::array<CNumEdit*, 3> m_auxEdits{};
    std::array<CNumSpin*, 3> m_auxSpins{};
    CComBoxBtn* m_pAuxList = nullptr;
    wxBitmap m_bmpBackCn;
    wxBitmap m_bmpBackEn;
    int m_nWidth = 0;
    int m_nHeight = 0;
    wxRect m_rcDrag;
    int m_bDragging = 0;
    wxPoint m_ptDragStart;
    bool m_bClosePosted = false;
};
