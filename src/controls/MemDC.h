#pragma once
// An off-screen drawing context for one paint: a painter draws into it in the target's
// own coordinates, and the picture reaches the target in one copy when the object is
// flushed or goes. With copyFirst it starts from what the target holds inside the
// rectangle (the target must be readable: a memory or buffered context), otherwise
// from the target's background colour. A printer context is drawn on directly.
// User-interface thread only.

#include <memory>

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>

class CMemDC {
public:
    // rect: the area, in the target's logical coordinates; null takes the target's
    // clipping box, or the whole target when it has none.
    CMemDC(wxDC& target, const wxRect* rect = nullptr, bool copyFirst = false);
    ~CMemDC();
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    // Copies the picture to the target now; the destruction then copies nothing.
    void Flush();

    wxDC& Dc() { return m_pMemory ? static_cast<wxDC&>(*m_pMemory) : m_target; }
    wxDC* operator->() { return &Dc(); }
    operator wxDC&() { return Dc(); }

    bool IsOffScreen() const { return m_pMemory != nullptr; }
    const wxRect& Rect() const { return m_rect; }

private:
    wxDC& m_target;
    wxRect m_rect;
    wxBitmap m_bitmap;
    std::unique_ptr<wxMemoryDC> m_pMemory;  // null while drawing straight to a printer
    bool m_bFlushed = false;
};
