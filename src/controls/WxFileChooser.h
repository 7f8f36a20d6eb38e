#pragma once
// The file chooser over the toolkit's file and folder dialogs.

#include "controls/FileChooser.h"

class WxFileChooser : public FileChooser {
public:
    std::vector<wxString> Open(const FileRequest& request) override;
    std::optional<wxString> Save(const FileRequest& request) override;
    std::optional<wxString> Folder(wxWindow* parent, const wxString& title, const wxString& startFolder) override;
};
