#pragma once
// How a hyperlink opens its address: in the default browser, for web and mail addresses
// only. Tests put a recorder in place of the browser. User-interface thread only.

#include <functional>

#include <wx/string.h>

using LinkOpener = std::function<bool(const wxString& address)>;

// Puts an opener in place of the default browser; an empty one restores the browser.
void SetLinkOpener(LinkOpener opener);
// Opens an http, https or mailto address; anything else is not opened (false).
bool OpenLink(const wxString& address);
