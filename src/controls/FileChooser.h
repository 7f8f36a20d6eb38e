#pragma once
// The file and folder choices the program asks the user for, behind one seam, so that
// screens and tests need no real dialog: open (one file or several), save (with the
// question before an existing file is replaced, when asked for) and folder. The program
// uses the toolkit's dialogs (WxFileChooser); tests put a recorder in place.
// User-interface thread only; each call runs a modal dialog, so no lock may be held.

#include <optional>
#include <vector>

#include <wx/string.h>
#include <wx/window.h>

struct FileRequest {
    wxWindow* parent = nullptr;
    wxString title;
    wxString folder;            // where the dialog starts; empty: the toolkit's choice
    wxString fileName;          // the name it offers
    wxString wildcard;          // "Presets (*.dsps)|*.dsps|All files (*.*)|*.*"
    wxString defaultExtension;  // added to a saved name that has none (without the dot)
    // Save: the file routines' extension (with its dot), added unless it occurs somewhere in
    // the path; it takes the default extension's place.
    wxString requiredExtension;
    bool multiple = false;      // open: several files may be chosen
    bool mustExist = false;     // open: only existing files
    bool askOverwrite = false;  // save: ask before an existing file is replaced
};

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The chosen files as whole paths; empty when the user cancelled.
    virtual std::vector<wxString> Open(const FileRequest& request) = 0;
    // The chosen path; none when the user cancelled.
    virtual std::optional<wxString> Save(const FileRequest& request) = 0;
    virtual std::optional<wxString> Folder(wxWindow* parent, const wxString& title, const wxString& startFolder) = 0;
};

// The chooser the program asks: the toolkit's dialogs unless a test put another in place.
FileChooser& TheFileChooser();
// Puts a chooser in place; null restores the toolkit's. It must outlive its use.
void SetFileChooser(FileChooser* chooser);
