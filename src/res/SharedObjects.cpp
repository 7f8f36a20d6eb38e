#include "res/SharedObjects.h"

#include "res/Art.h"

wxFont g_fontArial14;
wxFont g_fontArial16;
wxBrush g_brDialogBack;

wxFont FontOfHeight(int pixels)
{
    return wxFont(wxFontInfo(wxSize(0, pixels)).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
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
    ReleaseArt();
}
