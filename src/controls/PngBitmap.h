#pragma once
// One decoded PNG picture with its alpha; empty until something is loaded into it.
// User-interface thread only.

#include <wx/image.h>

class CPngBitmap {
public:
    virtual ~CPngBitmap() = default;

    bool IsEmpty() const { return !m_image.IsOk(); }
    const wxImage& GetImage() const { return m_image; }
    void Empty() { m_image = wxNullImage; }

protected:
    wxImage m_image;
};
