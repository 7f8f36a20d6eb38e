// The file-dialog wrapper's path splitting and its walk over a multiple selection.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/logic/FilePath.h"
#include "support/CaseName.h"

namespace {

using namespace std::string_literals;

// Splits paths with SplitPath, walks selection buffers with NextPathName and checks the filter
// strings CaseInsensitiveWildcard returns. WalkAll drives the walk: it starts at
// FILE_POSITION_START, hands the same position variable to each call and stops once that holds
// FILE_POSITION_END. Most buffers are literals with the s suffix because null characters separate
// their entries, and a plain character pointer would end at the first one.
struct SplitCase {
    std::string path;
    PathParts parts;
};

class PathSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(PathSplit, CutsLikeTheRunTimeLibrary)
{
    const PathParts parts = SplitPath(GetParam().path);
    EXPECT_EQ(parts.drive, GetParam().parts.drive);
    EXPECT_EQ(parts.folder, GetParam().parts.folder);
    EXPECT_EQ(parts.name, GetParam().parts.name);
    EXPECT_EQ(parts.extension, GetParam().parts.extension);
}

// In each row the four pieces joined give the input again: the folder keeps its last separator and
// the extension its dot. Only the last dot of the name cuts, so x.tar.gz gives x.tar and .gz, and
// a dot in a folder, as in /dotted.dir/file, cuts nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathSplit,
    testing::Values(SplitCase{"/home/tuner/presets/car.dsps", {"", "/home/tuner/presets/", "car", ".dsps"}},
                    SplitCase{"C:\\dsp\\all.dspa", {"C:", "\\dsp\\", "all", ".dspa"}},
                    SplitCase{"C:/mixed\\sep/x.tar.gz", {"C:", "/mixed\\sep/", "x.tar", ".gz"}},
                    SplitCase{"/no/extension", {"", "/no/", "extension", ""}},
                    SplitCase{"/dotted.dir/file", {"", "/dotted.dir/", "file", ""}},
                    SplitCase{"name.klac", {"", "", "name", ".klac"}}, SplitCase{"/folder/", {"", "/folder/", "", ""}}),
    [](const testing::TestParamInfo<SplitCase>& row) { return TestNameOf(row.param.path); });

std::vector<std::string> WalkAll(const std::string& buffer, unsigned flags)
{
    std::vector<std::string> paths;
    FilePosition position = FILE_POSITION_START;
    // The call comes before the test, so an empty buffer still yields its one result; the limit of
    // 10 ends a walk whose position never reaches the end.
    do
        paths.push_back(NextPathName(buffer, position, flags));
    while (position != FILE_POSITION_END && paths.size() < 10);
    return paths;
}

constexpr unsigned MULTI_EXPLORER = OFN_ALLOWMULTISELECT | OFN_EXPLORER;

TEST(FileSelection, WalksTheNamesOfAMultipleSelection)
{
    EXPECT_EQ(WalkAll("/home/tuner\0a.dsps\0b.dsps\0\0"s, MULTI_EXPLORER),
              (std::vector<std::string>{"/home/tuner/a.dsps", "/home/tuner/b.dsps"}));
}

TEST(FileSelection, AFolderEndingInASeparatorGetsNoSecondOne)
{
    EXPECT_EQ(WalkAll("/\0a.dsps\0b.dsps\0\0"s, MULTI_EXPLORER), (std::vector<std::string>{"/a.dsps", "/b.dsps"}));
    EXPECT_EQ(WalkAll("C:\\\0a.dsps\0\0"s, MULTI_EXPLORER), (std::vector<std::string>{"C:\\a.dsps"}));
}

TEST(FileSelection, ASingleChoiceWithTheMultipleFlagIsTheWholeBufferOnce)
{
    EXPECT_EQ(WalkAll("/home/tuner/a.dsps\0\0"s, MULTI_EXPLORER), (std::vector<std::string>{"/home/tuner/a.dsps"}));
    EXPECT_EQ(WalkAll("/home/tuner/a.dsps"s, MULTI_EXPLORER), (std::vector<std::string>{"/home/tuner/a.dsps"}));
}

TEST(FileSelection, WithoutTheMultipleFlagTheBufferIsOneResult)
{
    EXPECT_EQ(WalkAll("/home/tuner/a b.dsps\0\0"s, OFN_EXPLORER), (std::vector<std::string>{"/home/tuner/a b.dsps"}));
}

TEST(FileSelection, TheOldStyleSeparatesByBlanks)
{
    // The first entry is the folder and goes before each later one with a separator: /home/tuner
    // and b.dsp give /home/tuner/b.dsp.
    EXPECT_EQ(WalkAll("/home/tuner a.dsp b.dsp\0"s, OFN_ALLOWMULTISELECT),
              (std::vector<std::string>{"/home/tuner/a.dsp", "/home/tuner/b.dsp"}));
}

TEST(FileSelection, AnEmptyBufferGivesOneEmptyResult)
{
    EXPECT_EQ(WalkAll(""s, MULTI_EXPLORER), (std::vector<std::string>{""}));
    FilePosition end = FILE_POSITION_END;
    EXPECT_EQ(NextPathName("/x\0a\0\0"s, end, MULTI_EXPLORER), "");
}

}  // namespace

TEST(FileWildcard, PatternsMatchEitherCaseAndDescriptionsStay)
{
    // The parts between bars alternate between description and pattern, so *.contr in the brackets
    // stays as written while the same text after the bar is rewritten.
    EXPECT_EQ(CaseInsensitiveWildcard("Firmware (*.contr;*.mva)|*.contr;*.mva"),
              "Firmware (*.contr;*.mva)|*.[cC][oO][nN][tT][rR];*.[mM][vV][aA]");
    EXPECT_EQ(CaseInsensitiveWildcard("A|*.dsps|B (*.dspa)|*.dspa"),
              "A|*.[dD][sS][pP][sS]|B (*.dspa)|*.[dD][sS][pP][aA]");
    EXPECT_EQ(CaseInsensitiveWildcard("固件|*.mva"), "固件|*.[mM][vV][aA]");
    EXPECT_EQ(CaseInsensitiveWildcard("*.mva;*.*"), "*.[mM][vV][aA];*.*");  // a bare pattern list
    EXPECT_EQ(CaseInsensitiveWildcard(""), "");
}
