#include "controls/TextCache.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

wxSize CTextCache::Extent(wxDC& dc, const wxString& text)
{
    const wxFont& font = dc.GetFont();
    // The program's fonts are shared objects, so the same font is the same data; another
    // font object that happens to describe the same face is simply measured again.
    if (!m_bMeasured || text != m_text || font.GetRefData() != m_font.GetRefData()) {
        m_extent = dc.GetTextExtent(text);
        m_text = text;
        m_font = font;
        m_bMeasured = true;
        m_picture = wxBitmap();
    }
    return m_extent;
}

void CTextCache::Draw(wxDC& dc, const wxString& text, int x, int y)
{
    const wxSize extent = Extent(dc, text);
    if (extent.x <= 0 || extent.y <= 0)
        return;
    const wxColour colour = dc.GetTextForeground();
    if (!m_picture.IsOk() || colour != m_colour) {
        wxImage clear(extent);
        clear.InitAlpha();
        std::fill_n(clear.GetAlpha(), std::size_t(extent.x) * std::size_t(extent.y), 0);
        m_picture = wxBitmap(clear, 32);
        wxMemoryDC picture(m_picture);
        picture.SetFont(m_font);
        picture.SetTextForeground(colour);
        picture.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        picture.DrawText(text, 0, 0);
        m_colour = colour;
    }
    dc.DrawBitmap(m_picture, x, y, true);
}
