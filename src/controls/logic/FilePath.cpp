/*
 * Splits and joins path texts, reads the entries of a selection buffer one call at a time, and
 * rewrites filter patterns letter by letter. NextPathName keeps no state of its own: the caller
 * holds the position, starts it at FILE_POSITION_START and passes the same buffer and flags until
 * it becomes FILE_POSITION_END. The folder is read again from the buffer's start for each name.
 */
#include "controls/logic/FilePath.h"

#include <cctype>
#include <filesystem>

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Where the entry that starts at `from` ends: at its separator, a NUL, or the end.
std::size_t EntryEnd(const std::string& buffer, std::size_t from, char separator)
{
    const char stops[] = {separator, '\0'};
    // The explicit length of 2 lets the NUL count as a stop, since the array is no terminated
    // string.
    return buffer.find_first_of(stops, from, 2);
}

std::string EntryAt(const std::string& buffer, std::size_t from, char separator)
{
    const std::size_t end = EntryEnd(buffer, from, separator);
    return buffer.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Where the entry after the one that starts at `from` begins; FILE_POSITION_END when
// the list ends there (the end of the text, an empty entry, or the first NUL).
FilePosition EntryAfter(const std::string& buffer, std::size_t from, char separator)
{
    const std::size_t end = EntryEnd(buffer, from, separator);
    // The list also ends here when a NUL stopped a blank-separated entry, or when the separator is
    // the buffer's last character.
    if (end == std::string::npos || buffer[end] != separator || end + 1 >= buffer.size())
        return FILE_POSITION_END;
    const char next = buffer[end + 1];
    if (next == '\0' || next == separator)
        return FILE_POSITION_END;
    return end + 1;
}

std::string FirstString(const std::string& buffer)
{
    return EntryAt(buffer, 0, '\0');
}

}  // namespace

PathParts SplitPath(const std::string& path)
{
    PathParts parts;
    std::size_t rest = 0;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive = path.substr(0, 2);
        rest = 2;
    }
    std::size_t nameStart = rest;
    // Runs on to the last separator: "C:\a\b.txt" gives "C:", "\a\", "b" and ".txt".
    for (std::size_t i = rest; i < path.size(); ++i)
        if (IsSeparator(path[i]))
            nameStart = i + 1;
    parts.folder = path.substr(rest, nameStart - rest);
    const std::string file = path.substr(nameStart);
    const std::size_t dot = file.rfind('.');
    // Without a dot the npos length takes the whole file name; ".cfg" gives an empty name and the
    // extension ".cfg".
    parts.name = file.substr(0, dot);
    if (dot != std::string::npos)
        parts.extension = file.substr(dot);
    return parts;
}

std::string JoinFolderAndName(const std::string& folder, const std::string& name)
{
    if (!folder.empty() && IsSeparator(folder.back()))
        return folder + name;
    return folder + static_cast<char>(std::filesystem::path::preferred_separator) + name;
}

std::string NextPathName(const std::string& buffer, FilePosition& position, unsigned flags)
{
    const char separator = (flags & OFN_EXPLORER) ? '\0' : ' ';
    if (position == FILE_POSITION_START) {
        if (!(flags & OFN_ALLOWMULTISELECT)) {
            position = FILE_POSITION_END;
            return FirstString(buffer);
        }
        // Entry 0 is the folder, so reading moves straight to the first name: after "C:\d" and its
        // NUL, that is offset 5.
        position = EntryAfter(buffer, 0, separator);
        if (position == FILE_POSITION_END)
            return FirstString(buffer);
    }
    if (position == FILE_POSITION_END || position >= buffer.size())
        return {};
    const std::string folder = EntryAt(buffer, 0, separator);
    // The name must be read before position moves on to the entry after it.
    const std::string name = EntryAt(buffer, position, separator);
    position = EntryAfter(buffer, position, separator);
    return JoinFolderAndName(folder, name);
}

std::string CaseInsensitiveWildcard(const std::string& wildcard)
{
    // Fields alternate description, patterns, description, patterns ...
    std::string result;
    bool inPatterns = wildcard.find('|') == std::string::npos;  // a bare pattern list
    for (const char c : wildcard) {
        if (c == '|') {
            inPatterns = !inPatterns;
            result += c;
            continue;
        }
        const unsigned char u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are copied as they are, so multibyte characters stay whole;
        // "Text|*.c1" becomes "Text|*.[cC]1".
        if (inPatterns && u < 0x80 && std::isalpha(u)) {
            result += '[';
            result += static_cast<char>(std::tolower(u));
            result += static_cast<char>(std::toupper(u));
            result += ']';
        } else {
            result += c;
        }
    }
    return result;
}
