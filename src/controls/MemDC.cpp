/*
 * The constructor settles the area and prepares a bitmap of that size, painters draw into it, and
 * Flush copies it back, at the latest from the destructor.
 */
#include "controls/MemDC.h"

#include <wx/dcprint.h>

namespace {

wxRect AreaOf(wxDC& target, const wxRect* rect)
{
    if (rect)
        return *rect;
    wxRect clip;
    target.GetClippingBox(clip);
    if (!clip.IsEmpty())
        return clip;
    return wxRect(wxPoint(0, 0), target.GetSize());
}

}  // namespace

CMemDC::CMemDC(wxDC& target, const wxRect* rect, bool copyFirst) : m_target(target), m_rect(AreaOf(target, rect))
{
    if (target.IsKindOf(wxCLASSINFO(wxPrinterDC)))
        return;  // printing: everything goes straight to the printer
    // A bitmap needs at least one pixel each way, so an empty area still gets one; the copies keep
    // the real size.
    m_bitmap = wxBitmap(std::max(m_rect.width, 1), std::max(m_rect.height, 1), 24);
    m_pMemory = std::make_unique<wxMemoryDC>(m_bitmap);
    // Drawing uses the target's coordinates.
    m_pMemory->SetDeviceOrigin(-m_rect.x, -m_rect.y);
    if (copyFirst) {
        m_pMemory->Blit(m_rect.x, m_rect.y, m_rect.width, m_rect.height, &target, m_rect.x, m_rect.y);
    } else {
        const wxBrush& back = target.GetBackground();
        m_pMemory->SetPen(*wxTRANSPARENT_PEN);
        m_pMemory->SetBrush(back.IsOk() ? back : *wxWHITE_BRUSH);
        m_pMemory->DrawRectangle(m_rect);
        m_pMemory->SetBrush(*wxWHITE_BRUSH);
    }
    m_pMemory->SetPen(*wxBLACK_PEN);
}

CMemDC::~CMemDC()
{
    Flush();
}

void CMemDC::Flush()
{
    if (!m_pMemory || m_bFlushed)
        return;
    // Both sides use the target's coordinates. With the area at (30, 20) the device origin is
    // (-30, -20), so logical (30, 20) is bitmap pixel (0, 0).
    m_target.Blit(m_rect.x, m_rect.y, m_rect.width, m_rect.height, m_pMemory.get(), m_rect.x, m_rect.y);
    // The memory context has no bitmap from here on, so drawing must be finished before Flush.
    m_pMemory->SelectObject(wxNullBitmap);
    m_bFlushed = true;
}
