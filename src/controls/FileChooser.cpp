/*
 * Holds a replaceable chooser that it does not own, with a toolkit chooser made at the first call
 * as fallback.
 */
#include "controls/FileChooser.h"

#include "controls/WxFileChooser.h"

namespace {

FileChooser* g_pFileChooser = nullptr;

}  // namespace

FileChooser& TheFileChooser()
{
    static WxFileChooser toolkit;
    return g_pFileChooser ? *g_pFileChooser : toolkit;
}

void SetFileChooser(FileChooser* chooser)
{
    g_pFileChooser = chooser;
}
