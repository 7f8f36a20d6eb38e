#pragma once
// The bitmap progress bar of the transfer-progress popup: its track picture at its own
// size, then as many left columns of its fill picture as the position's share of the
// range says. An empty range shows no fill; a picture id that names none leaves that
// picture out. Where the control is larger than its pictures the parent shows through.

#include <wx/bitmap.h>

#include "controls/ProgressBarBase.h"

class CMyProgressCtrl : public CProgressBarBase {
public:
    CMyProgressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);

    void SetBackBitmap(int id);
    void SetFillBitmap(int id);
    // Limited to the range; repaints.
    void SetPos(int position) { StorePos(position); }
    // Back to 0 without repainting now (the bar's next look at its store shows it).
    bool ResetPos();

    void Render(wxDC& dc) override;

private:
    wxBitmap m_back;
    wxBitmap m_fill;
};
