#include "controls/TextCache.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include "controls/ScreenTextOptions.h"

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
        m_bDrawn = false;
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
    if (colour != m_colour) {
        m_colour = colour;
        m_bDrawn = false;
        m_picture = wxBitmap();
    }
    if (!m_bDrawn) {
        m_bDrawn = true;
        DrawStraight(dc, text, x, y);
        return;
    }
    // A glyph's ink may reach past the text's measured box (the end of a slash, an italic):
    // the picture has room around it.
    const int pad = std::max(2, extent.y / 4);
    if (!m_picture.IsOk() && !MakePicture(dc, text, colour, pad)) {
        DrawStraight(dc, text, x, y);
        return;
    }
    dc.DrawBitmap(m_picture, x - pad, y - pad, true);
}

// Through the device context's own graphics context where it has one: the context draws
// what dc.DrawText would, and the device context would measure the text once more only
// to note the box it covered.
void CTextCache::DrawStraight(wxDC& dc, const wxString& text, int x, int y) const
{
    wxGraphicsContext* context = dc.GetGraphicsContext();
    if (context && dc.GetBackgroundMode() == wxBRUSHSTYLE_TRANSPARENT && text.find('\n') == wxString::npos)
        context->DrawText(text, x, y);
    else
        dc.DrawText(text, x, y);
}

bool CTextCache::MakePicture(wxDC& target, const wxString& text, const wxColour& colour, int pad)
{
    // Set as the target sets text, or not at all.
    CScreenTextOptions options;
    wxGraphicsContext* targetContext = target.GetGraphicsContext();
    if (!targetContext || !options.ReadFrom(*targetContext))
        return false;
    const wxSize size(m_extent.x + 2 * pad, m_extent.y + 2 * pad);
    wxImage clear(size);
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), std::size_t(size.x) * std::size_t(size.y), 0);
    m_picture = wxBitmap(clear, 32);
    wxMemoryDC picture(m_picture);
    picture.SetFont(m_font);
    picture.SetTextForeground(colour);
    picture.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (wxGraphicsContext* context = picture.GetGraphicsContext())
        options.ApplyTo(*context);
    DrawStraight(picture, text, pad, pad);
    return true;
}

void CTextCache::DrawLabel(wxDC& dc, const wxString& text, const wxRect& rect, int alignment)
{
    if (text.find_first_of("\n&") != wxString::npos) {
        dc.DrawLabel(text, rect, alignment);
        return;
    }
    const wxSize extent = Extent(dc, text);
    // The toolkit's own placement, to the pixel.
    int x = rect.GetLeft(), y = rect.GetTop();
    if (alignment & wxALIGN_RIGHT)
        x = rect.GetRight() + 1 - extent.x;
    else if (alignment & wxALIGN_CENTRE_HORIZONTAL)
        x = (rect.GetLeft() + rect.GetRight() + 1 - extent.x) / 2;
    if (alignment & wxALIGN_BOTTOM)
        y = rect.GetBottom() + 1 - extent.y;
    else if (alignment & wxALIGN_CENTRE_VERTICAL)
        y = (rect.GetTop() + rect.GetBottom() + 1 - extent.y) / 2;
    Draw(dc, text, x, y);
}
