#pragma once
// The fonts and the dialog background brush that every screen shares. Start-up makes them
// and exit releases them, on the user-interface thread.

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/font.h>

// Arial (its metric twin where Arial is missing) by pixel height, as on a 96-dpi screen,
// whatever the display says.
wxFont FontOfHeight(int pixels);

// Made by CreateSharedObjects, released by ReleaseSharedObjects.
extern wxFont g_fontArial14;
extern wxFont g_fontArial16;
extern wxBrush g_brDialogBack;

inline const wxColour DIALOG_BACK_COLOUR(227, 228, 238);

void CreateSharedObjects();
// Toolkit objects must not outlive the toolkit, so exit releases them before it goes.
void ReleaseSharedObjects();
