/*
 * Turns the stored settings into a FileRequest, runs it through the current chooser and keeps the
 * answer as UTF-8 for the getters to take apart. m_file works both ways: before DoModal it holds
 * the offered path, afterwards the choice, so a single chosen file becomes the next run's offer.
 */
#include "controls/FileDialogST.h"

#include <wx/filename.h>

#include "controls/FileChooser.h"

namespace {

// The toolkit's wildcard from a filter: the same pairs, without the closing bars or NULs.
wxString WildcardOf(wxString filter)
{
    // NULs become bars first, so one loop can strip either kind of ending: "A|*.a||" gives
    // "A|*.a".
    filter.Replace(wxString(wxUniChar(0)), "|");
    while (filter.EndsWith("|"))
        filter.RemoveLast();
    return filter;
}

}  // namespace

CFileDialogST::CFileDialogST(bool openDialog, const wxString& defaultExtension, const wxString& fileName,
                             unsigned flags, const wxString& filter, wxWindow* parent)
    : m_bOpen(openDialog),
      m_defaultExtension(defaultExtension),
      m_filter(filter),
      m_pParent(parent),
      m_flags(flags | OFN_EXPLORER),
      m_file(fileName.utf8_string())
{
}

int CFileDialogST::DoModal()
{
    // An offered name without a folder gives an empty request.folder, which leaves the starting
    // place to the toolkit.
    const wxFileName offered(wxString::FromUTF8(m_file));
    FileRequest request;
    request.parent = m_pParent;
    request.folder = offered.GetPath();
    request.fileName = offered.GetFullName();
    request.wildcard = WildcardOf(m_filter);
    request.defaultExtension = m_defaultExtension;
    request.requiredExtension = m_requiredExtension;
    request.multiple = m_flags & OFN_ALLOWMULTISELECT;
    request.mustExist = m_flags & OFN_FILEMUSTEXIST;
    request.askOverwrite = m_flags & OFN_OVERWRITEPROMPT;

    std::vector<wxString> chosen;
    if (m_bOpen) {
        chosen = TheFileChooser().Open(request);
    } else if (const std::optional<wxString> path = TheFileChooser().Save(request)) {
        chosen.push_back(*path);
    }
    // A cancel returns before a result member is written, so the earlier path and name stay.
    if (chosen.empty())
        return wxID_CANCEL;

    const wxFileName first(chosen.front());
    // For a multiple selection this is the name of the first file only.
    m_fileTitle = first.GetFullName().utf8_string();
    if (chosen.size() == 1) {
        m_file = chosen.front().utf8_string();
        return wxID_OK;
    }
    // Several files: the folder, then each name, each ended by a NUL.
    m_file = first.GetPath().utf8_string();
    // /p/a.dsps and /p/b.dsps become /p NUL a.dsps NUL b.dsps NUL. The folder comes from the first
    // path alone, so the chosen files must share it.
    m_file += '\0';
    for (const wxString& path : chosen) {
        m_file += wxFileName(path).GetFullName().utf8_string();
        m_file += '\0';
    }
    return wxID_OK;
}

PathParts CFileDialogST::Parts() const
{
    return SplitPath(GetPathName().utf8_string());
}

wxString CFileDialogST::GetPathName() const
{
    // c_str() ends the text at the first NUL, so after a multiple selection this is the folder
    // alone, and the getters built on Parts() then split the folder's path.
    return wxString::FromUTF8(m_file.c_str());
}

wxString CFileDialogST::GetFileTitle() const
{
    return wxString::FromUTF8(Parts().name);
}

wxString CFileDialogST::GetFileExt() const
{
    return wxString::FromUTF8(Parts().extension);
}

wxString CFileDialogST::GetFolder() const
{
    const PathParts parts = Parts();
    return wxString::FromUTF8(parts.drive + parts.folder);
}

wxString CFileDialogST::GetDrive() const
{
    return wxString::FromUTF8(Parts().drive);
}

wxString CFileDialogST::GetNextPathName(FilePosition& position) const
{
    // Works on m_file itself, since GetPathName would lose the names behind the first NUL.
    return wxString::FromUTF8(NextPathName(m_file, position, m_flags));
}

// The flags are ignored. The folder is kept apart from m_file, so browsing leaves the chosen file
// untouched.
int CFileDialogST::BrowseFolder(const wxString& title, const wxString& startFolder, unsigned, wxWindow* parent)
{
    const std::optional<wxString> folder = TheFileChooser().Folder(parent, title, startFolder);
    if (!folder)
        return wxID_CANCEL;
    m_folder = folder->utf8_string();
    return wxID_OK;
}
