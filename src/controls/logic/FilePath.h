// What the file-dialog wrapper does with the text a file dialog hands back: taking a
// path apart into drive, folder, name and extension, and walking a multiple selection.
//
// A multiple selection comes as the folder followed by the chosen names, each entry
// ended by a NUL (the explorer style) or separated by blanks (the old style), the list
// ended by an empty entry; a single choice is one whole path.
#pragma once

#include <cstddef>
#include <string>

inline constexpr unsigned OFN_ALLOWMULTISELECT = 0x200;
inline constexpr unsigned OFN_EXPLORER = 0x80000;

// A path cut as the run-time library cuts it: "C:" or nothing; the folder up to and
// with its last separator ('\' or '/'); the name up to its last dot; the extension from
// that dot.
struct PathParts {
    std::string drive;
    std::string folder;
    std::string name;
    std::string extension;
};
PathParts SplitPath(const std::string& path);

// A place in a selection buffer; FILE_POSITION_END once the last entry has been read.
using FilePosition = std::size_t;
inline constexpr FilePosition FILE_POSITION_START = 0;
inline constexpr FilePosition FILE_POSITION_END = static_cast<FilePosition>(-1);

// The next chosen file as a whole path, moving `position` on. With the multiple-selection
// flag the first entry is the folder and each further entry a name in it; without it, or
// when nothing follows the folder, the buffer's first entry is the one result.
std::string NextPathName(const std::string& buffer, FilePosition& position, unsigned flags);

// folder + name, with a separator between them unless the folder ends in one.
std::string JoinFolderAndName(const std::string& folder, const std::string& name);

// The wildcard of a file dialog ("Description|*.mva;*.contr|...") with every letter of its
// patterns matching either case ("*.[mM][vV][aA]"), as file dialogs on Windows match them;
// the descriptions stay as they are. Firmware files come as "name.MVA", which a plain
// "*.mva" pattern would hide where patterns are case-sensitive.
std::string CaseInsensitiveWildcard(const std::string& wildcard);
