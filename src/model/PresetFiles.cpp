/*
 * Loads and saves the preset and mode files for the document and derives the names and titles
 * shown for them. Each load or save passes a document routine through RunLoadRoutine or
 * RunSaveRoutine to RunRoutine, which opens the archive, runs the routine and shows a notice on
 * failure. The result is nonzero on success and 0 on failure. Saving all presets takes its path
 * from ChooseAllPresetsFile, which therefore has to run first.
 */
#include "model/PresetFiles.h"

#include <array>
#include <filesystem>

#include "model/Archive.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

namespace {

// One notice in both languages; MsgText is given the two texts and returns the one to show.
struct MessagePair {
    const char* chinese;
    const char* english;
};

// Indexed by PresetFileMessage.
constexpr std::array<MessagePair, 6> kMessages{{
    {"保存音乐文件错误!", "Save MusicFile Error!"},
    {"文件错误!", "error for file!"},
    {"保存文件错误!", "save File Error!"},
    {"读所有音乐文件错误!", "Read all MusicFile Error"},
    {"保存模式文件错误!", "Save Mode File Error!"},
    {"读模式文件错误!", "Read Mode File  Error"},
}};

int RunRoutine(const std::string& path, CArchive::Mode mode, const FileRoutine& routine, PresetFileMessage message)
{
    // A save whose routine failed is never closed: the archive then discards it, and the
    // file at the path stays as it was.
    int ok = 0;
    {
        // The inner scope destroys the archive before the notice appears, so a failed save is
        // already discarded by then.
        CArchive ar;
        // The order matters: a failed open skips the routine, a failed routine skips Close, and a
        // failing Close also counts as a failed save.
        ok = ar.Open(path, mode) && routine(ar) && ar.Close();
    }
    if (!ok)
        ShowNotice(PresetFileMessageText(message));
    return ok;
}

// An all-presets file brings the position byte as it was saved; a value above 3 names no
// row of the table and is taken as 3, as everywhere else in the program.
void LimitListeningPosition()
{
    CommLock lock(g_csComm);
    // A reference, so the table itself is corrected: a loaded 7 becomes 3.
    auto& position = g_SeatTable[SEAT_CURRENT_POSITION];
    if (position >= SEAT_POSITION_COUNT)
        position = SEAT_POSITION_COUNT - 1;
}

}  // namespace

// A path that already contains ext comes back unchanged, so saving over an existing file does not
// double its ending.
std::string WithFileExtension(const std::string& path, const char* ext)
{
    return path.find(ext) == std::string::npos ? path + ext : path;
}

PresetFileKind PresetFileKindOf(const std::string& path)
{
    // Only the text after the last point counts, and letter case matters: "a.b.dspa" is an
    // all-presets file, "a.DSPA" is none.
    const std::size_t point = path.rfind('.');
    if (point == std::string::npos)
        return PresetFileKind::none;
    const std::string ext = path.substr(point + 1);
    if (ext == "dsps")
        return PresetFileKind::preset;
    if (ext == "dspa")
        return PresetFileKind::allPresets;
    return PresetFileKind::none;
}

std::string FileTitleOf(const std::string& path)
{
    // Drops the folders and the last extension, so "sets/a.b.dspa" gives "a.b".
    return std::filesystem::path(path).stem().string();
}

std::string PresetFileNameText(const std::string& title)
{
    return title.substr(0, FittingLength(title, PRESET_TITLE_MAX));
}

std::string PresetLabelText(const std::string& name)
{
    return g_strModelPrefix + name;
}

std::string LivePresetNameText()
{
    // The returned string is built before the lock is released, so the caller holds a copy that
    // later image changes do not affect.
    CommLock lock(g_csComm);
    return FieldToCString(g_CurImage.data() + IMG_NAME, NAME_FIELD_SIZE);
}

const char* PresetFileMessageText(PresetFileMessage message)
{
    // There is no range check: a new PresetFileMessage needs its pair at the same position in
    // kMessages.
    const MessagePair& pair = kMessages[std::size_t(message)];
    return MsgText(pair.chinese, pair.english);
}

int RunLoadRoutine(const std::string& path, const FileRoutine& routine, PresetFileMessage message)
{
    return RunRoutine(path, CArchive::load, routine, message);
}

int RunSaveRoutine(const std::string& path, const FileRoutine& routine, PresetFileMessage message)
{
    return RunRoutine(path, CArchive::store, routine, message);
}

// Remembers path and title for SaveAllPresetsToFile, which can then save repeatedly without asking
// again.
void ChooseAllPresetsFile(const std::string& chosenPath, const char* ext)
{
    g_strSaveAllPath = WithFileExtension(chosenPath, ext);
    g_strSaveAllTitle = FileTitleOf(chosenPath);
}

// The same document routine serves loading and saving; the mode of the archive it receives decides
// the direction.
int LoadPresetFromFile(CCarvelaDoc& doc, const std::string& path)
{
    return RunLoadRoutine(
        path, [&doc](CArchive& ar) { return doc.SerializePreset(ar); }, PresetFileMessage::loadPreset);
}

int SavePresetToFile(CCarvelaDoc& doc, const std::string& chosenPath)
{
    return RunSaveRoutine(
        WithFileExtension(chosenPath, EXT_PRESET), [&doc](CArchive& ar) { return doc.SerializePreset(ar); },
        PresetFileMessage::savePreset);
}

int LoadAllPresetsFromFile(CCarvelaDoc& doc, const std::string& path)
{
    if (!RunLoadRoutine(
            path, [&doc](CArchive& ar) { return doc.SerializeAllPresets(ar); }, PresetFileMessage::loadAllPresets))
        return 0;
    // Reached only after a successful load, since a refused file leaves the table as it was.
    LimitListeningPosition();
    return 1;
}

int SaveAllPresetsToFile(CCarvelaDoc& doc)
{
    return RunSaveRoutine(
        g_strSaveAllPath, [&doc](CArchive& ar) { return doc.SerializeAllPresets(ar); },
        PresetFileMessage::saveAllPresets);
}

// No limiting follows here, because a mode file with a position above 3 is refused as a whole.
int LoadModeFromFile(CCarvelaDoc& doc, const std::string& path)
{
    return RunLoadRoutine(
        path, [&doc](CArchive& ar) { return doc.SerializeMode(ar); }, PresetFileMessage::loadMode);
}

int SaveModeToFile(CCarvelaDoc& doc, const std::string& chosenPath)
{
    return RunSaveRoutine(
        WithFileExtension(chosenPath, EXT_MODE), [&doc](CArchive& ar) { return doc.SerializeMode(ar); },
        PresetFileMessage::saveMode);
}
