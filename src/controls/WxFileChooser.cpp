/*
 * Runs the toolkit's modal open, save and folder dialogs and hands the result back as paths; a
 * cancelled dialog gives an empty list or no value. A save path goes through two further steps:
 * CompleteSavePath settles its extension, then ConfirmSavePath asks about an existing file under
 * that completed name. Declining the question brings the save dialog back, so a save ends only
 * with an accepted path or a cancel.
 */
#include "controls/WxFileChooser.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "controls/Messages.h"
#include "controls/logic/FilePath.h"
#include "model/PresetFiles.h"
#include "model/SharedDefine.h"

std::vector<wxString> WxFileChooser::Open(const FileRequest& request)
{
    long style = wxFD_OPEN;
    if (request.multiple)
        style |= wxFD_MULTIPLE;
    if (request.mustExist)
        style |= wxFD_FILE_MUST_EXIST;
    // A file to open is found whatever the case of its extension, as on Windows.
    const wxString wildcard = wxString::FromUTF8(CaseInsensitiveWildcard(request.wildcard.utf8_string()));
    wxFileDialog dialog(request.parent, request.title, request.folder, request.fileName, wildcard, style);
    if (dialog.ShowModal() != wxID_OK)
        return {};
    wxArrayString paths;
    dialog.GetPaths(paths);
    return std::vector<wxString>(paths.begin(), paths.end());
}

wxString CompleteSavePath(const wxString& chosen, const FileRequest& request)
{
    if (!request.requiredExtension.empty())
        return wxString::FromUTF8(
            WithFileExtension(chosen.utf8_string(), request.requiredExtension.utf8_string().c_str()));
    // A default extension fills a gap and does not replace one: with "txt", "notes" becomes
    // "notes.txt" while "notes.dat" stays as it is.
    wxFileName path(chosen);
    if (!path.HasExt() && !request.defaultExtension.empty())
        path.SetExt(request.defaultExtension);
    return path.GetFullPath();
}

std::optional<wxString> ConfirmSavePath(const wxString& chosen, const FileRequest& request)
{
    // The extension goes on before the overwrite question, so the question names the
    // file that would really be replaced.
    const wxString path = CompleteSavePath(chosen, request);
    if (!request.askOverwrite || !wxFileName::FileExists(path))
        return path;
    const wxString question = wxString::Format(
        wxString::FromUTF8(MsgText("%s 已存在。\n要替换它吗?", "%s already exists.\nDo you want to replace it?")),
        wxFileName(path).GetFullName());
    if (TheMessages().Confirm(question.utf8_string(), ConfirmButtons::YesNo))
        return path;
    return std::nullopt;
}

std::optional<wxString> WxFileChooser::Save(const FileRequest& request)
{
    // wxFD_OVERWRITE_PROMPT is absent because the dialog would ask before the extension is
    // completed here; ConfirmSavePath asks instead, about the final name.
    wxFileDialog dialog(request.parent, request.title, request.folder, request.fileName, request.wildcard, wxFD_SAVE);
    while (dialog.ShowModal() == wxID_OK) {
        if (const std::optional<wxString> path = ConfirmSavePath(dialog.GetPath(), request))
            return path;
        // The dialog comes back with the completed name, so the user sees which file the question
        // was about.
        dialog.SetFilename(wxFileName(CompleteSavePath(dialog.GetPath(), request)).GetFullName());
    }
    return std::nullopt;
}

std::optional<wxString> WxFileChooser::Folder(wxWindow* parent, const wxString& title, const wxString& startFolder)
{
    wxDirDialog dialog(parent, title, startFolder, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    return dialog.GetPath();
}
