/*
 * Fills a table of PNG slots, blends them over the parent's pixels and draws the one that fits the
 * button's state. The loaders and SetRotateFlip only drop the kept background; the next Render
 * finds it missing or changed and composes every slot again before it draws. Check and hover
 * changes therefore cost no blending, since they only make CurrentPicture choose another slot.
 */
#include "controls/BtnPng.h"

#include <cstring>

#include <wx/dcmemory.h>

#include "controls/ButtonEvents.h"
#include "controls/SkinParent.h"
#include "model/SharedDefine.h"

wxImage BlendOver(const wxImage& top, const wxImage& bottom)
{
    // A deep copy, because plain wxImage copies share their pixels and the loop below writes into
    // them. On a size mismatch the caller gets the bottom picture alone.
    wxImage out = bottom.Copy();
    if (!top.IsOk() || top.GetSize() != bottom.GetSize())
        return out;
    const int count = top.GetWidth() * top.GetHeight();
    const unsigned char* source = top.GetData();
    const unsigned char* alpha = top.HasAlpha() ? top.GetAlpha() : nullptr;
    unsigned char* target = out.GetData();
    for (int i = 0; i < count; ++i) {
        const int a = alpha ? alpha[i] : 255;
        for (int c = 0; c < 3; ++c) {
            unsigned char& t = target[i * 3 + c];
            // Adding 127 before the division rounds to the nearest value: 200 over 100 at alpha
            // 128 gives (25600 + 12700 + 127) / 255 = 150.
            t = static_cast<unsigned char>((source[i * 3 + c] * a + t * (255 - a) + 127) / 255);
        }
    }
    return out;
}

CBtnPng::CBtnPng(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : CPictureButton(parent, id, pos, size, style)
{
    Bind(wxEVT_MOTION, &CBtnPng::OnMouseMove, this);
}

void CBtnPng::LoadImages(int normal, int hot, int pressed)
{
    LoadInto(PNG_NORMAL, {normal, hot, pressed});
    TakeSizeOf(PNG_NORMAL);
}

void CBtnPng::LoadCheckedImages(int normal, int hot, int pressed)
{
    LoadInto(PNG_ON_NORMAL, {normal, hot, pressed});
}

void CBtnPng::LoadDisabledImages(int off, int on)
{
    LoadInto(PNG_DISABLED_OFF, {off, on});
    TakeSizeOf(PNG_DISABLED_OFF);
}

void CBtnPng::LoadChineseImages(int normal, int hot, int pressed, int onNormal, int onHot, int onPressed)
{
    LoadInto(PNG_CN_NORMAL, {normal, hot, pressed, onNormal, onHot, onPressed});
    m_bChineseLoaded = true;
}

void CBtnPng::SetCheck(bool check)
{
    if (check == m_bCheck)
        return;
    m_bCheck = check;
    // While the button is checked, OnHoverChanged passes nothing on, so a hover shared before the
    // check was set is withdrawn from the linked buttons here.
    if (!check)
        ShareHoverWithLinked(false);
    Redraw();
}

// Asks for no repaint, so the new turn shows when the button next paints.
void CBtnPng::SetRotateFlip(int rotateFlip)
{
    m_nRotateFlip = rotateFlip;
    m_background = wxNullImage;  // compose again with the new turn
}

PngPicture CBtnPng::CurrentPicture() const
{
    return PictureOfPngButton(States(m_bCheck), m_bChineseLoaded, g_bChinese != 0);
}

void CBtnPng::Render(wxDC& dc)
{
    const wxImage background = Background();
    // The sizes are compared first so that memcmp stays inside both buffers, at three bytes a
    // pixel.
    const bool same = m_background.IsOk() && m_background.GetSize() == background.GetSize() &&
                      std::memcmp(m_background.GetData(), background.GetData(),
                                  std::size_t(background.GetWidth() * background.GetHeight() * 3)) == 0;
    if (!same)
        Compose(background);
    dc.DrawBitmap(m_pictures[CurrentPicture()], 0, 0);
}

void CBtnPng::LoadInto(int first, std::initializer_list<int> ids)
{
    int picture = first;
    // The ids go into consecutive slots from first, so each loader's list must follow the order of
    // the PNG_ constants.
    for (int id : ids)
        m_images[std::size_t(picture++)].Load(id);
    m_background = wxNullImage;  // new pictures are composed at the next paint
    Redraw();
}

// A picture that failed to load leaves the size as it was.
void CBtnPng::TakeSizeOf(int picture)
{
    const CPngResource& image = m_images[std::size_t(picture)];
    if (image.IsEmpty())
        return;
    FitToSize(image.GetImage().GetSize());
    Raise();
}

wxImage CBtnPng::Background() const
{
    const wxSize size = GetClientSize();
    wxBitmap under(std::max(size.x, 1), std::max(size.y, 1), 24);
    {
        // The block ends the memory DC, which frees the bitmap before it is read back as an image.
        wxMemoryDC dc(under);
        PaintParentBackground(*this, dc);
    }
    return under.ConvertToImage();
}

void CBtnPng::Compose(const wxImage& background)
{
    std::array<bool, PNG_PICTURE_COUNT> has{};
    for (int i = 0; i < PNG_PICTURE_COUNT; ++i)
        has[std::size_t(i)] = !m_images[std::size_t(i)].IsEmpty();
    const auto sources = PngPictureSources(has);
    std::array<wxImage, PNG_PICTURE_COUNT> blended;
    // Slots are filled in rising order because a slot without a picture copies blended[source],
    // which must already be composed.
    for (int i = 0; i < PNG_PICTURE_COUNT; ++i) {
        const int source = sources[std::size_t(i)];
        if (source == PNG_BACKGROUND_ONLY)
            blended[std::size_t(i)] = background;
        else if (source != i)
            blended[std::size_t(i)] = blended[std::size_t(source)];
        else
            blended[std::size_t(i)] = BlendOver(Prepared(m_images[std::size_t(i)].GetImage()), background);
        m_pictures[std::size_t(i)] = wxBitmap(blended[std::size_t(i)]);
    }
    m_background = background;
    ++m_nCompositions;
}

// The image turned and mirrored as asked, at the button's size.
wxImage CBtnPng::Prepared(const wxImage& image) const
{
    wxImage prepared = image.Copy();
    // A value of 6 makes 6 % 4 = 2 quarter turns, then the mirror. Scaling comes last because a
    // quarter turn swaps width and height: 40 by 20 becomes 20 by 40.
    for (int turn = 0; turn < m_nRotateFlip % 4; ++turn)
        prepared = prepared.Rotate90(true);
    if (m_nRotateFlip >= 4)
        prepared = prepared.Mirror(true);
    const wxSize size = GetClientSize();
    if (prepared.GetSize() != size)
        prepared.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH);
    return prepared;
}

void CBtnPng::OnHoverChanged()
{
    if (!m_bCheck)
        ShareHoverWithLinked(IsHover());
}

void CBtnPng::OnMouseMove(wxMouseEvent& event)
{
    // Motion events can repeat at an unchanged point; those are not reported to the parent.
    if (m_bNotifyMouseMove && event.GetPosition() != m_lastMouse) {
        m_lastMouse = event.GetPosition();
        long keys = 0;
        if (event.LeftIsDown())
            keys |= 0x0001;  // the mouse-key flags of the message
        if (event.RightIsDown())
            keys |= 0x0002;
        if (event.ShiftDown())
            keys |= 0x0004;
        if (event.ControlDown())
            keys |= 0x0008;
        if (event.MiddleIsDown())
            keys |= 0x0010;
        SendToParent(*this, EVT_BTNPNG_MOUSEMOVE, keys, GetId());
    }
    event.Skip();
}
