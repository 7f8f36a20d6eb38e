#pragma once
// The gradient progress bar: a fill in the start colour from the left (the top for a
// vertical bar) over a white ground, optionally with "Complete" / "已完成" and the
// percentage in the middle (language by g_bChinese at each paint). A position at or
// below the lower bound, above the upper one, or in an empty range shows an empty bar
// without text. The main form's hidden bar and the firmware update dialog's bar.

#include "controls/ProgressBarBase.h"

class CGradientProgressCtrl : public CProgressBarBase {
public:
    // style wxGA_VERTICAL makes a vertical bar.
    CGradientProgressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0);

    // Limited to the range; the position before.
    int SetPos(int position) { return StorePos(position); }
    void ShowPercent(bool show);

    void Render(wxDC& dc) override;

private:
    bool m_bShowPercent = false;
    bool m_bVertical;
};
