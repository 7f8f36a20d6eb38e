#include "res/SharedObjects.h"

#include <algorithm>
#include <map>
#include <memory>

#include <wx/dcscreen.h>

#include "res/Art.h"

wxFont g_fontArial14;
wxFont g_fontArial16;
wxBrush g_brDialogBack;

namespace {

// Making a font of a pixel height has the toolkit search the point sizes by measuring
// text, and start-up asks for a few heights hundreds of times: each is made once. Fonts
// share their data, so a caller that changes its copy changes nothing here.
std::map<int, wxFont>& FontsByHeight()
{
    static std::map<int, wxFont> fonts;
    return fonts;
}

wxFont ArialOfPoints(int points)
{
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
}

// The character height of Arial at each point size measured so far, as the screen measures
// it: the measure by which the toolkit picks the point size for a pixel height. Heights
// next to each other share most of their measurements, and each takes a font match.
std::map<int, int>& CharHeights()
{
    static std::map<int, int> heights;
    return heights;
}

// Every size is measured in one screen context, made at the first measurement and kept
// until the shared objects go: making a context takes the toolkit's default look each time.
std::unique_ptr<wxScreenDC>& MeasuringContext()
{
    static std::unique_ptr<wxScreenDC> context;
    return context;
}

int CharHeightOfPoints(int points)
{
    auto [height, added] = CharHeights().try_emplace(points);
    if (added) {
        auto& dc = MeasuringContext();
        if (!dc)
            dc = std::make_unique<wxScreenDC>();
        dc->SetFont(ArialOfPoints(points));
        height->second = dc->GetCharHeight();
    }
    return height->second;
}

// The toolkit's own search for a pixel height halves and doubles the point size from the
// default one and then bisects, making and measuring a font at every step; at start-up
// that search took most of the time spent on fonts. The character height grows in
// proportion to the point size, so a first guess from the proportion lands on the answer
// or next to it, and only its neighbours need measuring. The answer is the same: the
// largest point size whose character height fits in the pixels. The proportion is Arial's
// line of 1.15 em on a screen of 96 dots an inch; on another screen the search only walks
// a few sizes further.
int PointsOfHeight(int pixels)
{
    constexpr double PIXELS_PER_POINT = 1.15 * 96 / 72;
    const auto fits = [pixels](int points) { return CharHeightOfPoints(points) <= pixels; };
    int points = std::max(1, int(pixels / PIXELS_PER_POINT));
    while (points > 1 && !fits(points))
        --points;
    while (fits(points + 1))
        ++points;
    return points;
}

}  // namespace

wxFont FontOfHeight(int pixels)
{
    auto [font, added] = FontsByHeight().try_emplace(pixels);
    if (added)
        font->second = ArialOfPoints(PointsOfHeight(pixels));
    return font->second;
}

void CreateSharedObjects()
{
    g_fontArial14 = FontOfHeight(14);
    g_fontArial16 = FontOfHeight(16);
    g_brDialogBack = wxBrush(DIALOG_BACK_COLOUR, wxBRUSHSTYLE_SOLID);
}

void ReleaseSharedObjects()
{
    g_fontArial14 = wxNullFont;
    g_fontArial16 = wxNullFont;
    g_brDialogBack = wxNullBrush;
    FontsByHeight().clear();
    CharHeights().clear();
    MeasuringContext().reset();
    ReleaseArt();
}
