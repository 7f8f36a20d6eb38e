#pragma once
// The per-user settings file, read and written quietly. A file that a crash, a failing
// disk or another program has damaged neither puts the toolkit's error boxes up at
// start-up nor holds the exit up with one: a line that is not text (a NUL byte, a
// control character, bytes that are not UTF-8) is left out as the file is read, the
// other lines are read as ever, and the next save writes the file whole from what was
// read, without the damaged lines. Nothing is ever logged.
//
// User-interface thread only, as every configuration object of the toolkit.

#include <memory>

#include <wx/fileconf.h>
#include <wx/string.h>

class CSettingsFile : public wxFileConfig {
public:
    // The file at path; with no path, the toolkit's per-user file of the application's
    // name (as wxConfig takes it). The names are the configuration's own; empty, the
    // application's.
    static std::unique_ptr<CSettingsFile> Open(const wxString& appName = wxEmptyString,
                                               const wxString& vendorName = wxEmptyString,
                                               const wxString& path = wxEmptyString);
    ~CSettingsFile() override;
    CSettingsFile(const CSettingsFile&) = delete;
    CSettingsFile& operator=(const CSettingsFile&) = delete;

    bool Flush(bool currentOnly = false) override;

private:
    CSettingsFile(const wxString& appName, const wxString& vendorName, const wxString& path);
};
