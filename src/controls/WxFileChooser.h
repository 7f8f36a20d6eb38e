#pragma once
// The file chooser over the toolkit's file and folder dialogs.

#include "controls/FileChooser.h"

class WxFileChooser : public FileChooser {
public:
    std::vector<wxString> Open(const FileRequest& request) override;
    std::optional<wxString> Save(const FileRequest& request) override;
    std::optional<wxString> Folder(wxWindow* parent, const wxString& title, const wxString& startFolder) override;
};

// The path a save writes for the path the user chose: the request's required extension
// unless the path holds it, or else its default extension when the name has none.
wxString CompleteSavePath(const wxString& chosen, const FileRequest& request);
// That path, once the user has agreed to replace the existing file it names when the
// request asks first; none when the user declined.
std::optional<wxString> ConfirmSavePath(const wxString& chosen, const FileRequest& request);
