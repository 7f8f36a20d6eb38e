#include "res/Art.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "model/SharedDefine.h"
#include "res/ArtTable.h"

namespace {

using Key = std::pair<int, bool>;  // id, Chinese

std::map<Key, wxBitmap>& BitmapCache()
{
    static std::map<Key, wxBitmap> cache;
    return cache;
}

std::map<int, std::vector<unsigned char>>& PngCache()
{
    static std::map<int, std::vector<unsigned char>> cache;
    return cache;
}

// Draws an entry into an image with alpha, transparent where the painter leaves it. Bitmaps
// keep that alpha too, so the rounded corners of a face blend with whatever the control
// stands on (a strip panel or the ground) instead of showing black; pictures whose every
// pixel counts (backgrounds, slider parts with their key colour) paint every pixel.
wxImage DrawEntry(const ArtEntry& entry, bool chinese)
{
    wxImage image(entry.width, entry.height);
    image.InitAlpha();
    std::fill_n(image.GetAlpha(), entry.width * entry.height, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        entry.paint(*gc, entry, ArtCaption(entry, chinese));
    }  // the context writes the image back when it goes
    // A picture that covers every pixel (a background) needs no alpha: without it the
    // panel it grounds shows it as it is instead of keeping a second, composed copy.
    const unsigned char* alpha = image.GetAlpha();
    if (std::all_of(alpha, alpha + std::size_t(entry.width) * std::size_t(entry.height),
                    [](unsigned char a) { return a == wxALPHA_OPAQUE; }))
        image.ClearAlpha();
    return image;
}

// A ground is drawn straight into a bitmap without alpha: no image for the context to copy
// in and back out, and none to convert into a bitmap, which for the form's background took
// longer than the drawing itself. Its painter covers every pixel, so the pixels are those
// an image would hold.
wxBitmap DrawGround(const ArtEntry& entry, bool chinese)
{
    wxBitmap bitmap(entry.width, entry.height, 24);
    wxMemoryDC dc(bitmap);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // A context on a DC shifts thin lines by half a pixel; one on an image does not.
        gc->DisableOffset();
        entry.paint(*gc, entry, ArtCaption(entry, chinese));
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

wxBitmap DrawPicture(const ArtEntry& entry, bool chinese)
{
    return entry.kind == ArtKind::Ground ? DrawGround(entry, chinese) : wxBitmap(DrawEntry(entry, chinese));
}

bool Drawable(const ArtEntry* entry)
{
    return entry && entry->kind != ArtKind::Absent && entry->paint && entry->width > 0 && entry->height > 0;
}

}  // namespace

wxBitmap ArtBitmapIn(int id, bool chinese)
{
    const ArtEntry* entry = FindArt(id);
    if (!Drawable(entry))
        return wxNullBitmap;
    auto& cache = BitmapCache();
    const Key key(id, chinese);
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, DrawPicture(*entry, chinese)).first;
    return it->second;
}

wxBitmap ArtBitmap(int id)
{
    return ArtBitmapIn(id, g_bChinese != 0);
}

wxSize ArtSize(int id)
{
    const ArtEntry* entry = FindArt(id);
    return Drawable(entry) ? wxSize(entry->width, entry->height) : wxDefaultSize;
}

const std::vector<unsigned char>& ArtPngBytes(int id)
{
    static const std::vector<unsigned char> none;
    const ArtEntry* entry = FindArt(id);
    if (!Drawable(entry) || entry->kind != ArtKind::Png)
        return none;
    auto& cache = PngCache();
    auto it = cache.find(id);
    if (it == cache.end()) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        wxMemoryOutputStream out;
        std::vector<unsigned char> bytes;
        if (DrawEntry(*entry, g_bChinese != 0).SaveFile(out, wxBITMAP_TYPE_PNG)) {
            bytes.resize(out.GetSize());
            out.CopyTo(bytes.data(), bytes.size());
        }
        it = cache.emplace(id, std::move(bytes)).first;
    }
    return it->second;
}

void ReleaseArt()
{
    BitmapCache().clear();
    PngCache().clear();
}
