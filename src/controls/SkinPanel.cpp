#include "controls/SkinPanel.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

CSkinPanel::CSkinPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxPanel(parent, id, pos, size, wxTAB_TRAVERSAL | wxBORDER_NONE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CSkinPanel::OnPaint, this);
    Bind(wxEVT_SIZE, &CSkinPanel::OnSize, this);
}

void CSkinPanel::SetPicture(const wxBitmap& picture)
{
    m_given = picture;
    m_painter = nullptr;
    InvalidatePicture();
}

void CSkinPanel::SetPainter(std::function<void(wxDC&, const wxSize&)> painter)
{
    m_painter = std::move(painter);
    m_given = wxNullBitmap;
    InvalidatePicture();
}

void CSkinPanel::InvalidatePicture()
{
    m_picture = wxNullBitmap;
    Refresh();
}

const wxBitmap& CSkinPanel::Picture()
{
    const wxSize size = GetClientSize();
    if (m_picture.IsOk() && m_picture.GetSize() == size)
        return m_picture;
    // An opaque picture of the panel's size is the picture itself: no composed copy.
    if (!m_painter && m_given.IsOk() && m_given.GetSize() == size && !m_given.HasAlpha()) {
        m_picture = m_given;
        return m_picture;
    }
    m_picture = wxBitmap(std::max(size.x, 1), std::max(size.y, 1), 24);
    wxMemoryDC dc(m_picture);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (m_painter)
        m_painter(dc, size);
    else if (m_given.IsOk())
        dc.DrawBitmap(m_given, 0, 0, true);
    dc.SelectObject(wxNullBitmap);
    return m_picture;
}

void CSkinPanel::PaintBackgroundUnder(wxDC& dc, const wxRect& rectInParent)
{
    const wxBitmap& picture = Picture();
    wxMemoryDC source;
    source.SelectObjectAsSource(picture);
    dc.Blit(0, 0, rectInParent.width, rectInParent.height, &source, rectInParent.x, rectInParent.y);
}

void CSkinPanel::OnPaint(wxPaintEvent&)
{
    // Only what needs painting: a control's repaint asks for the little area under it,
    // and copying the whole picture for each would make a full refresh of a form slow.
    wxAutoBufferedPaintDC dc(this);
    const wxRect area = GetUpdateRegion().GetBox();
    wxMemoryDC source;
    source.SelectObjectAsSource(Picture());
    dc.Blit(area.x, area.y, area.width, area.height, &source, area.x, area.y);
}

void CSkinPanel::OnSize(wxSizeEvent& event)
{
    Refresh();
    event.Skip();
}
