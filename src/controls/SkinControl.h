#pragma once
// The base of every control we draw ourselves. The whole look comes from one
// Render(wxDC&), which the paint handler calls into a buffer (no flicker, no erase), so a
// test can render the control into a bitmap and check its pixels. A control that looks
// transparent starts its Render with PaintParentUnder(dc). Rules for derived controls:
// change state in setters, then Redraw() (later, at the next paint) or RedrawNow() (the
// screen shows the change when the call returns); never draw outside Render.
// User-interface thread only.

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/dc.h>

class CSkinControl : public wxControl {
public:
    // takesFocus: from the start, so the toolkit's own Tab order counts the control too.
    CSkinControl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, bool takesFocus = false);

    // Draws the whole control into dc, (0, 0) being the control's top-left corner.
    virtual void Render(wxDC& dc) = 0;

    // The control as it looks now, client-sized, over its parent's picture.
    wxBitmap RenderToBitmap();

    // While one lives, RedrawNow() only invalidates: a refresh of a whole form changes
    // many controls, and a paint each would cost far more than one paint of the lot, which
    // the outermost batch asks of its window when it ends.
    class BatchedRedraws {
    public:
        explicit BatchedRedraws(wxWindow& window);
        ~BatchedRedraws();
        BatchedRedraws(const BatchedRedraws&) = delete;
        BatchedRedraws& operator=(const BatchedRedraws&) = delete;

    private:
        wxWindow& m_window;
    };

    // The colours and font the control has by default, as the toolkit reads them from the
    // widget's style. It reads them afresh on every call, and every paint calls it several
    // times (the paint's DC takes them up), which made a paint of the whole form slow:
    // they are read once for the program, at the first control's first use of them.
    wxVisualAttributes GetDefaultAttributes() const override;

    // Skinned controls take the focus only when they say so (default: not).
    bool AcceptsFocus() const override { return m_bTakesFocus && wxControl::AcceptsFocus(); }

protected:
    // Controls that take the focus and have no focus look of their own say so: while they
    // hold the focus a one-pixel accent outline is drawn over their look.
    virtual bool ShowsFocusMark() const { return false; }
    void PaintParentUnder(wxDC& dc) const;
    void Redraw();
    void RedrawNow();
    // After the control is made: it takes the focus when clicked or asked.
    void SetTakesFocus(bool takesFocus);

private:
    void OnPaint(wxPaintEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    void DrawFocusMark(wxDC& dc) const;

    bool m_bTakesFocus = false;
};
