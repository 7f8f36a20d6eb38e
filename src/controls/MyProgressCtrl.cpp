/*
 * Render builds the bar from the bottom up: the parent's picture, the track, then a left strip of
 * the fill picture whose width BitmapBarWidth works out from Shown().
 */
#include "controls/MyProgressCtrl.h"

#include <wx/dcmemory.h>

#include "controls/logic/ProgressLook.h"
#include "res/Art.h"

CMyProgressCtrl::CMyProgressCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : CProgressBarBase(parent, id, pos, size, 0)
{
}

void CMyProgressCtrl::SetBackBitmap(int id)
{
    m_back = ArtBitmap(id);
    Redraw();
}

void CMyProgressCtrl::SetFillBitmap(int id)
{
    m_fill = ArtBitmap(id);
    Redraw();
}

bool CMyProgressCtrl::ResetPos()
{
    Store().SetPos(0);
    return true;
}

void CMyProgressCtrl::Render(wxDC& dc)
{
    PaintParentUnder(dc);
    if (m_back.IsOk())
        dc.DrawBitmap(m_back, 0, 0, true);
    if (!m_fill.IsOk())
        return;
    const int columns = BitmapBarWidth(Shown(), m_fill.GetWidth());
    if (columns <= 0)
        return;
    // The strip is copied unscaled and without the mask option, so a mask in the fill picture has
    // no effect.
    wxMemoryDC source(m_fill);
    dc.Blit(0, 0, columns, m_fill.GetHeight(), &source, 0, 0);
}
