/*
 * Turns an art id into a decoded image, left empty on failure.
 */
#include "controls/PngResource.h"

#include <wx/log.h>
#include <wx/mstream.h>

#include "res/Art.h"

bool CPngResource::Load(int id)
{
    Empty();
    const std::vector<unsigned char>& bytes = ArtPngBytes(id);
    if (bytes.empty())
        return false;
    // Registered once, at the first load that needs it; wxImage owns the handler from then on.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxLogNull quiet;  // a picture that does not decode counts as absent, unreported
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk())
        return false;
    m_image = image;
    return true;
}
