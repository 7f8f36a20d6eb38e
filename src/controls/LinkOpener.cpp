/*
 * Checks an address first and then hands it to the installed opener, or to the default browser
 * when none is set.
 */
#include "controls/LinkOpener.h"

#include <wx/utils.h>

#include "controls/logic/LinkAddress.h"

namespace {

LinkOpener& Opener()
{
    static LinkOpener opener;
    return opener;
}

}  // namespace

void SetLinkOpener(LinkOpener opener)
{
    Opener() = std::move(opener);
}

bool OpenLink(const wxString& address)
{
    // A replacement opener therefore does not see a refused address either.
    if (!IsOpenableLink(address.utf8_string()))
        return false;
    if (Opener())
        return Opener()(address);
    return wxLaunchDefaultBrowser(address);
}
