#pragma once
// One object for an open or save file dialog and the folder browser: it holds the
// dialog's settings and results, runs the dialog through the file chooser, and takes the
// chosen path apart. A multiple selection is kept as the folder followed by the chosen
// names, each ended by a NUL, and walked with GetStartPosition / GetNextPathName.
// User-interface thread only.

#include <string>

#include <wx/string.h>
#include <wx/window.h>

#include "controls/logic/FilePath.h"

// Flags of the file dialog besides the selection flags of the path rules.
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x2;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x1000;

class CFileDialogST {
public:
    // An open dialog with no settings.
    CFileDialogST() = default;
    // filter: "Presets (*.dsps)|*.dsps|All files (*.*)|*.*||" (the trailing bars may go).
    CFileDialogST(bool openDialog, const wxString& defaultExtension, const wxString& fileName, unsigned flags,
                  const wxString& filter, wxWindow* parent);
    virtual ~CFileDialogST() = default;

    // wxID_OK when the user chose a file, else wxID_CANCEL.
    virtual int DoModal();

    wxString GetPathName() const;
    wxString GetFileName() const { return wxString::FromUTF8(m_fileTitle); }
    wxString GetFileTitle() const;
    wxString GetFileExt() const;
    wxString GetFolder() const;
    wxString GetDrive() const;

    FilePosition GetStartPosition() const { return FILE_POSITION_START; }
    wxString GetNextPathName(FilePosition& position) const;

    // wxID_OK with the folder kept for GetBrowsedFolder, or wxID_CANCEL leaving it as it was.
    int BrowseFolder(const wxString& title, const wxString& startFolder, unsigned flags, wxWindow* parent);
    wxString GetBrowsedFolder() const { return wxString::FromUTF8(m_folder); }

    unsigned GetFlags() const { return m_flags; }
    // A save adds the extension (".dsps") unless it occurs somewhere in the chosen path,
    // before the question about an existing file, so that the question names the file
    // that will be written.
    void SetRequiredExtension(const wxString& extension) { m_requiredExtension = extension; }

private:
    PathParts Parts() const;

    bool m_bOpen = true;
    wxString m_defaultExtension;
    wxString m_requiredExtension;
    wxString m_filter;
    wxWindow* m_pParent = nullptr;
    unsigned m_flags = 0;
    std::string m_file;       // a path, or folder NUL name NUL ... NUL
    std::string m_fileTitle;  // the chosen name with its extension
    std::string m_folder;     // the browsed folder
};
