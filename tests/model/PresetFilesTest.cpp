// The file operations around the formats: extension rules, the texts shown for a file,
// and the message each operation shows when it fails.
#include "model/PresetFiles.h"

#include <gtest/gtest.h>

#include "model/Archive.h"
#include "model/DataDefine.h"
#include "model/PresetFileFormat.h"
#include "support/PresetFileTestSupport.h"

namespace {

using namespace presetfiletest;

TEST(PresetFileNames, ExtensionIsAppendedWhenItOccursNowhere)
{
    struct Case {
        const char* chosen;
        const char* ext;
        const char* path;
    };
    const Case cases[] = {
        {"abc", ".dsps", "abc.dsps"},
        {"abc.dsps", ".dsps", "abc.dsps"},
        {"x.dsps.bak", ".dsps", "x.dsps.bak"},
        {"ABC.DSPS", ".dsps", "ABC.DSPS.dsps"},
        {"/home/u/DataFile/seat", ".klac", "/home/u/DataFile/seat.klac"},
        {"bank.dspa", ".sxba", "bank.dspa.sxba"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithFileExtension(c.chosen, c.ext), c.path) << c.chosen;
        // Applying the rule twice must change nothing more, since the ending now occurs in the
        // name.
        EXPECT_EQ(WithFileExtension(WithFileExtension(c.chosen, c.ext), c.ext), c.path) << c.chosen;
    }
}

// The comparison is case-sensitive and does not treat folders specially: in /x.dsps/a the text
// after the last point is "dsps/a", which matches nothing. A name without a point gives none too.
TEST(PresetFileNames, LoadDialogChoosesTheRoutineByTheTextAfterTheLastPoint)
{
    struct Case {
        const char* path;
        PresetFileKind kind;
    };
    const Case cases[] = {
        {"a.dsps", PresetFileKind::preset}, {"/x/y.z/a.dspa", PresetFileKind::allPresets},
        {"a.DSPS", PresetFileKind::none},   {"a.dsps.bak", PresetFileKind::none},
        {"a.sxba", PresetFileKind::none},   {"/x.dsps/a", PresetFileKind::none},
        {"dsps", PresetFileKind::none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PresetFileKindOf(c.path), c.kind) << c.path;
}

TEST(PresetFileNames, TitlesAndTheirDisplayTexts)
{
    // The folder and the last ending go, and inner spaces stay.
    EXPECT_EQ(FileTitleOf("/home/u/DataFile/Summer mix.dsps"), "Summer mix");
    EXPECT_EQ(FileTitleOf("abc"), "abc");
    // Only the text from the last point on is removed, so an earlier ending remains part of the
    // title.
    EXPECT_EQ(FileTitleOf("x.dsps.bak"), "x.dsps");

    // The limit is 13 bytes, not 13 characters.
    EXPECT_EQ(PresetFileNameText("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLM");
    EXPECT_EQ(PresetFileNameText("short"), "short");
    // 4 x 3-byte characters fill 12 bytes; the 13th byte would split the fifth.
    EXPECT_EQ(PresetFileNameText("低音低音低音"), "低音低音");
    // The label puts its prefix in front of the already shortened name, so the prefix does not
    // count towards the 13 bytes.
    EXPECT_EQ(PresetLabelText(PresetFileNameText("ABCDEFGHIJKLMNOPQRST")), "KRM910:ABCDEFGHIJKLM");

    InitData();
    // The field is filled with blanks on both sides, because the shown name is expected to be
    // trimmed at both ends.
    CStringToField(g_CurImage.data(), NAME_FIELD_SIZE, "  Club night  ");
    EXPECT_EQ(LivePresetNameText(), "Club night");
}

// One call sets both globals: the path with its ending completed, and the title without folder or
// ending. The second choice must replace both values of the first.
TEST(PresetFileNames, SaveAllChoiceSetsPathAndTitle)
{
    ChooseAllPresetsFile("/d/bank", EXT_PRESET_BANK);
    EXPECT_EQ(g_strSaveAllPath, "/d/bank.sxba");
    EXPECT_EQ(g_strSaveAllTitle, "bank");
    ChooseAllPresetsFile("/d/all.dspa", EXT_ALL_PRESETS);
    EXPECT_EQ(g_strSaveAllPath, "/d/all.dspa");
    EXPECT_EQ(g_strSaveAllTitle, "all");
}

TEST(PresetFileMessages, EachOperationHasItsTextInBothLanguages)
{
    struct Case {
        PresetFileMessage message;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {PresetFileMessage::savePreset, "保存音乐文件错误!", "Save MusicFile Error!"},
        {PresetFileMessage::loadPreset, "文件错误!", "error for file!"},
        {PresetFileMessage::saveAllPresets, "保存文件错误!", "save File Error!"},
        {PresetFileMessage::loadAllPresets, "读所有音乐文件错误!", "Read all MusicFile Error"},
        {PresetFileMessage::saveMode, "保存模式文件错误!", "Save Mode File Error!"},
        {PresetFileMessage::loadMode, "读模式文件错误!", "Read Mode File  Error"},
    };
    for (const Case& c : cases) {
        // The language is looked up at each call, so switching the global between two calls is
        // enough to get the other text.
        g_bChineseMsg = 1;
        EXPECT_STREQ(PresetFileMessageText(c.message), c.chinese);
        g_bChineseMsg = 0;
        EXPECT_STREQ(PresetFileMessageText(c.message), c.english);
    }
}

// The runner shows the message for every way a file operation fails, and only then.
TEST(PresetFileMessages, RunnerShowsTheMessageOnEveryFailure)
{
    ScratchFolder folder;
    g_bChineseMsg = 0;
    const std::string good = folder.File("good.klac");
    // The contents do not matter for loading, as the routines below never read. They matter at the
    // end, where the refused save must have left these 40 zeros.
    WriteWholeFile(good, Bytes(40, 0));
    // Used with the missing file too: since the routine itself would succeed, that failure can
    // only come from opening.
    const auto succeeds = [](CArchive&) { return 1; };
    const auto refuses = [](CArchive&) { return 0; };
    const auto writes = [](CArchive& ar) { return ar.Write(Bytes(4, 7)); };

    struct Case {
        const char* name;
        bool save;
        std::string path;
        FileRoutine routine;
        int result;
    };
    // Failures come from two places, the open (a missing file or folder) and the routine's own
    // refusal, and both must end in result 0 with a message.
    const Case cases[] = {
        {"load succeeds", false, good, succeeds, 1},
        {"load of a missing file", false, folder.File("absent.klac"), succeeds, 0},
        {"load refused", false, good, refuses, 0},
        {"save succeeds", true, folder.File("new.klac"), writes, 1},
        {"save into a missing folder", true, folder.File("no/new.klac"), writes, 0},
        {"save refused", true, good, refuses, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew in each round, so that notices from an earlier case are not counted.
        NoticeRecorder notices;
        const int result = c.save ? RunSaveRoutine(c.path, c.routine, PresetFileMessage::saveMode)
                                  : RunLoadRoutine(c.path, c.routine, PresetFileMessage::loadMode);
        EXPECT_EQ(result, c.result);
        if (c.result) {
            EXPECT_TRUE(notices.Notices().empty());
        } else {
            // Comparing the whole list demands exactly one notice, so a message shown twice fails
            // as well.
            EXPECT_EQ(notices.Notices(),
                      std::vector<std::string>{c.save ? "Save Mode File Error!" : "Read Mode File  Error"});
        }
    }
    EXPECT_EQ(ReadWholeFile(good), Bytes(40, 0));  // the refused save left it alone
    // Shows that a successful save puts the routine's four bytes on disk.
    EXPECT_EQ(ReadWholeFile(folder.File("new.klac")), Bytes(4, 7));
}

}  // namespace
