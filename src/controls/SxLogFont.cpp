/*
 * Turns a size in tenths of a point, a weight, a slant and a face name into a wxFont of fixed
 * pixel height.
 */
#include "controls/SxLogFont.h"

#include <cassert>

#include "res/SharedObjects.h"

namespace {

constexpr std::size_t MAX_FACE = 31;
constexpr int SCREEN_DPI = 96;

}  // namespace

CSxLogFont::CSxLogFont(int tenthsOfPoint, int weight, bool italic, const std::string& face)
    : m_nHeight(tenthsOfPoint),
      m_nWeight(weight),
      m_bItalic(italic),
      m_face(face)
{
    assert(face.size() <= MAX_FACE);  // a longer face is the caller's error
    m_face.resize(std::min(m_face.size(), MAX_FACE));
}

wxFont CSxLogFont::MakeFont() const
{
    // There are 720 tenths of a point to the inch, and adding 360 rounds to the nearest pixel: 80
    // gives 11, 100 gives 13.
    const int pixels = (m_nHeight * SCREEN_DPI + 360) / 720;
    wxFont font = FontOfHeight(pixels);
    if (m_face != "Arial")
        font.SetFaceName(wxString::FromUTF8(m_face));
    font.SetNumericWeight(m_nWeight);
    font.SetStyle(m_bItalic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    return font;
}
