#pragma once
// The pointer of everything that can be clicked like a link: the stock hand cursor. A
// control whose cursor cannot be made keeps the arrow. User-interface thread only.

#include <wx/window.h>

void UseHandCursor(wxWindow& window);
