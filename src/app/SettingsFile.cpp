#include "app/SettingsFile.h"

#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>

#include <wx/log.h>
#include <wx/strconv.h>

namespace {

// A line of the file is text when it holds no control character but tabs and the
// carriage return of a Windows line end; the file's own writing escapes every other.
bool HoldsOnlyText(std::string_view line)
{
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && c != '\t' && c != '\r')
            return false;
    }
    return true;
}

// Reads the file's UTF-8 line by line and leaves out each line that is not text, so
// that one damaged line costs that line alone: the toolkit would otherwise read the
// whole file as Latin-1, or not at all. Writes UTF-8.
class CTextLinesConv : public wxMBConv {
public:
    size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen = wxNO_LEN) const override
    {
        const bool terminated = srcLen == wxNO_LEN;
        const std::wstring text = KeptLines(std::string_view(src, terminated ? std::strlen(src) : srcLen));
        const size_t length = text.size() + (terminated ? 1 : 0);
        if (dst) {
            if (dstLen < length)
                return wxCONV_FAILED;
            std::wmemcpy(dst, text.c_str(), length);
        }
        return length;
    }
    size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen = wxNO_LEN) const override
    {
        return wxConvUTF8.FromWChar(dst, dstLen, src, srcLen);
    }
    wxMBConv* Clone() const override { return new CTextLinesConv; }

private:
    static std::wstring KeptLines(std::string_view bytes)
    {
        std::wstring kept;
        while (!bytes.empty()) {
            const size_t end = bytes.find('\n');
            const std::string_view line = bytes.substr(0, end);
            bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
            if (!HoldsOnlyText(line))
                continue;
            const wxWCharBuffer wide = wxConvUTF8.cMB2WC(line.data(), line.size(), nullptr);
            if (!line.empty() && wide.length() == 0)
                continue;  // not UTF-8
            kept.append(wide.data(), wide.length());
            kept += L'\n';
        }
        return kept;
    }
};

}  // namespace

CSettingsFile::CSettingsFile(const wxString& appName, const wxString& vendorName, const wxString& path)
    // Only the user's own file: no file of the whole system is read.
    : wxFileConfig(appName, vendorName, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE, CTextLinesConv())
{
}

std::unique_ptr<CSettingsFile> CSettingsFile::Open(const wxString& appName, const wxString& vendorName,
                                                   const wxString& path)
{
    // Reading tells of every line it cannot use, and the toolkit would show it in a box.
    wxLogNull quiet;
    return std::unique_ptr<CSettingsFile>(new CSettingsFile(appName, vendorName, path));
}

CSettingsFile::~CSettingsFile()
{
    // The toolkit's own destruction would flush again, with its messages, whenever this
    // flush failed (a folder that cannot be written): it is not asked to.
    Flush();
    DisableAutoSave();
}

bool CSettingsFile::Flush(bool currentOnly)
{
    wxLogNull quiet;
    return wxFileConfig::Flush(currentOnly);
}
