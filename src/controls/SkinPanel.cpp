#include "controls/SkinPanel.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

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
    DrawPictureArea(dc, rectInParent, wxPoint(0, 0));
}

void CSkinPanel::DrawPictureArea(wxDC& dc, const wxRect& area, const wxPoint& to)
{
    const wxBitmap& picture = Picture();
    // Through the graphics context the picture is copied from a surface made once, only
    // where the clip lets it; a blit would first copy the area into a bitmap of its own
    // and make a surface of that, for every control on every paint.
    if (wxGraphicsContext* context = dc.GetGraphicsContext()) {
        if (!m_contextPictureOf.IsSameAs(picture)) {
            m_contextPicture = context->GetRenderer()->CreateBitmap(picture);
            m_contextPictureOf = picture;
        }
        context->PushState();
        context->Clip(to.x, to.y, area.width, area.height);
        context->DrawBitmap(m_contextPicture, to.x - area.x, to.y - area.y, picture.GetWidth(), picture.GetHeight());
        context->PopState();
        return;
    }
    wxMemoryDC source;
    source.SelectObjectAsSource(picture);
    dc.Blit(to.x, to.y, area.width, area.height, &source, area.x, area.y);
}

void CSkinPanel::OnPaint(wxPaintEvent&)
{
    // Only what needs painting: a control's repaint asks for the little area under it,
    // and copying the whole picture for each would make a full refresh of a form slow.
    wxAutoBufferedPaintDC dc(this);
    const wxRect area = GetUpdateRegion().GetBox();
    DrawPictureArea(dc, area, area.GetPosition());
}

void CSkinPanel::OnSize(wxSizeEvent& event)
{
    Refresh();
    event.Skip();
}
