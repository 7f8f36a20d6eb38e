#pragma once
// The slider of every skinned screen, vertical or horizontal, drawn from a channel picture
// and a thumb picture, each with an optional active picture and an optional key colour
// that makes it transparent. It moves by drag, click, keys and wheel and posts
// EVT_SLIDER_MOVING (while dragged, at most every 50 ms of the control clock, and when it
// takes the focus) and EVT_SLIDER_MOVED (release, keys, wheel) to its parent, both with the
// raw position. The value callers see is mirrored unless SetNoInvert is given, so the top of
// a vertical slider is its maximum. An equaliser node drives it as its linked slider, and
// a buddy edit shows the focus look with it. User-interface thread only.

#include <cstdint>
#include <memory>

#include <wx/bitmap.h>

#include "controls/ControlClock.h"
#include "controls/ControlEvents.h"
#include "controls/FocusLook.h"
#include "controls/SkinControl.h"
#include "controls/logic/SliderModel.h"
#include "model/LinkedSlider.h"

class CBitmapSlider : public CSkinControl, public ILinkedSlider, public IFocusLook {
public:
    // The key colour is a COLORREF (red in the low byte); a top byte of 0xFF takes the key
    // from the picture's pixel at (keyX, keyY).
    static constexpr std::uint32_t KEY_FROM_PIXEL = 0xFF000000;

    CBitmapSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize);
    ~CBitmapSlider() override;

    // An id of 0 clears the part; false when a picture is missing (the part is then cleared).
    // The slider takes the channel's size.
    bool SetChannelBitmaps(int channel, int active, bool transparent, std::uint32_t key = KEY_FROM_PIXEL, int keyX = 0,
                           int keyY = 0);
    bool SetThumbBitmaps(int thumb, int active, bool transparent, std::uint32_t key = KEY_FROM_PIXEL, int keyX = 0,
                         int keyY = 0);
    void SetMargins(int left, int top, int right, int bottom);
    void SetRange(int minimum, int maximum, bool redraw = false);
    void SetRangeMin(int minimum, bool redraw = false);
    void SetRangeMax(int maximum, bool redraw = false);
    int GetRangeMin() const { return m_model.GetRangeMin(); }
    int GetRangeMax() const { return m_model.GetRangeMax(); }
    // The value, clamped to the range; shown at once.
    void SetPos(int value) override;
    int GetPos() const { return m_model.GetPos(); }
    void SetThumbPos(int position);
    int GetThumbPos() const { return m_model.GetThumbPos(); }
    void SetNoInvert(bool noInvert) { m_model.SetNoInvert(noInvert); }
    void SetReverseKeys(bool reverse) { m_model.SetReverseKeys(reverse); }
    void SetVertical(bool vertical) { m_model.SetVertical(vertical); }
    void SetBuddyEdit(IFocusLook* buddy) { m_pBuddy = buddy; }
    void SetFocusLook(bool on) override;
    bool HasFocusLook() const { return m_bFocusLook; }
    // Places the frequency's table point in the frequency mode, then clamps; repaints.
    void SetFrequency(int hz) override;
    int SetPageSize(int page) { return m_model.SetPageSize(page); }
    // Disabling during a drag ends the drag and lets the mouse go.
    bool Enable(bool enable = true) override;
    void SetDrawFocusRect(bool draw, bool redraw = false);
    void SetFrequencyMode(int mode) { m_model.SetFrequencyMode(mode); }
    int GetFrequency() const { return m_model.GetFrequency(); }
    int GetMirroredPos() const { return m_model.GetMirroredPos(); }
    void SetMirroredPos(int value);

    bool IsDragging() const { return m_model.IsDragging(); }
    // A press or a focus request gives a slider the focus; Tab passes it by.
    bool AcceptsFocusFromKeyboard() const override { return false; }
    const SliderModel& Model() const { return m_model; }

    void Render(wxDC& dc) override;

protected:
    // Not every slider has an active thumb that would show the focus.
    bool ShowsFocusMark() const override { return true; }

private:
    // A picture and its active twin, with the key colour masked out when transparent.
    struct Part {
        wxBitmap picture;
        wxBitmap active;
        bool transparent = false;
        bool loaded = false;
    };
    bool SetPart(Part& part, int id, int activeId, bool transparent, std::uint32_t key, int keyX, int keyY);
    void DrawChannel(wxDC& dc);
    void DrawThumb(wxDC& dc);
    void EndDrag();

    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnMovingTick();
    void OnKeyDown(wxKeyEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void TakeFocus();
    void OnKillFocus(wxFocusEvent& event);
    void OnFocusRequest(CControlEvent& event);
    void Post(wxEventType type);

    SliderModel m_model;
    Part m_channel;
    Part m_thumb;
    IFocusLook* m_pBuddy = nullptr;
    bool m_bFocusLook = false;
    bool m_bOwnFocus = false;
    bool m_bDrawFocusRect = true;
    IControlClock& m_clock;  // the one the slider was made with
    std::unique_ptr<IControlTimer> m_pMovingTimer;
};
