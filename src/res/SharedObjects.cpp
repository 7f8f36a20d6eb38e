#include "res/SharedObjects.h"

#include <map>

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

}  // namespace

wxFont FontOfHeight(int pixels)
{
    auto [font, added] = FontsByHeight().try_emplace(pixels);
    if (added)
        font->second = wxFont(wxFontInfo(wxSize(0, pixels)).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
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
    ReleaseArt();
}
