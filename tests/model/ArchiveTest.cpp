// The file underneath the preset files: a save that fails leaves the file it would have
// replaced as it was, and no temporary file stays behind.
#include "model/Archive.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/PresetFileTestSupport.h"

namespace {

using namespace presetfiletest;

const Bytes kGood{'g', 'o', 'o', 'd'};

// Gives 1 only when opening, writing and closing all succeed.
int SaveBytes(const std::string& path, const Bytes& bytes)
{
    CArchive ar;
    if (!ar.Open(path, CArchive::store))
        return 0;
    const int written = ar.Write(bytes);
    // Close stands first so that it runs even after a failed write; with the operands swapped, the
    // short circuit would skip it.
    return ar.Close() && written;
}

TEST(Archive, SaveReplacesTheTargetOnlyWhenComplete)
{
    ScratchFolder folder;
    const std::string path = folder.File("preset.dsps");
    WriteWholeFile(path, kGood);

    const Bytes large(100000, 0x5A);
    {
        // The limit of 4096 lies far below the 100000 bytes to be written, so the save breaks off
        // partway. The inner scope lifts the limit again before the second save.
        FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.Active());
        EXPECT_EQ(SaveBytes(path, large), 0);
    }
    EXPECT_EQ(ReadWholeFile(path), kGood);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"preset.dsps"});

    EXPECT_EQ(SaveBytes(path, large), 1);
    EXPECT_EQ(ReadWholeFile(path), large);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"preset.dsps"});
}

TEST(Archive, SaveThatIsAbandonedLeavesTheTarget)
{
    ScratchFolder folder;
    const std::string path = folder.File("all.dspa");
    WriteWholeFile(path, kGood);
    {
        // The archive goes out of scope with ten bytes written and no Close, so its destructor has
        // to discard them.
        CArchive ar;
        ASSERT_EQ(ar.Open(path, CArchive::store), 1);
        ar.Write(Bytes(10, 1));
    }
    EXPECT_EQ(ReadWholeFile(path), kGood);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"all.dspa"});
}

TEST(Archive, SaveIntoAMissingFolderFailsAtOpen)
{
    ScratchFolder folder;
    CArchive ar;
    EXPECT_EQ(ar.Open(folder.File("missing/preset.dsps"), CArchive::store), 0);
    // After a failed open, the later calls report failure too, so a caller may check only the last
    // result.
    EXPECT_EQ(ar.Write(kGood), 0);
    EXPECT_EQ(ar.Close(), 0);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(Archive, SaveKeepsTheTargetsPermissionsAndWritesThroughALink)
{
    namespace fs = std::filesystem;
    ScratchFolder folder;
    const std::string real = folder.File("real.klac");
    const std::string link = folder.File("link.klac");
    WriteWholeFile(real, kGood);
    // Narrower than the permissions a new file usually gets, so a replacement created with default
    // ones would show up below.
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(real, link);

    ASSERT_EQ(SaveBytes(link, Bytes{1, 2, 3}), 1);
    // The link itself must survive; a save that replaced the path by name would turn it into a
    // plain file and leave the real one unchanged.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadWholeFile(real), (Bytes{1, 2, 3}));
    EXPECT_EQ(fs::status(real).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Archive, LoadReadsOnlyWhatIsAskedAndReportsAShortFile)
{
    ScratchFolder folder;
    const std::string path = folder.File("x");
    WriteWholeFile(path, Bytes{1, 2, 3, 4, 5});
    CArchive ar;
    ASSERT_EQ(ar.Open(path, CArchive::load), 1);
    EXPECT_TRUE(ar.IsLoading());
    EXPECT_FALSE(ar.IsStoring());
    Bytes first(2);
    EXPECT_EQ(ar.Read(first), 1);
    EXPECT_EQ(first, (Bytes{1, 2}));
    EXPECT_EQ(ar.Write(first), 0);
    // Two of the five bytes are consumed, so three are left and a request for four fails.
    Bytes rest(4);
    EXPECT_EQ(ar.Read(rest), 0);
    EXPECT_EQ(ar.Close(), 0);

    // The same object can be opened again after Close; when that open fails, reading from it fails
    // as well.
    EXPECT_EQ(ar.Open(folder.File("absent"), CArchive::load), 0);
    EXPECT_EQ(ar.Read(first), 0);
}

}  // namespace
