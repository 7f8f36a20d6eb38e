// The records' archived form: a model stored and loaded again stores the same bytes, the
// output record derives muted and its off flags on load, texts carry the framework's
// length prefix, and an archive that ends early fails the load.
#include <gtest/gtest.h>

#include "model/ArchiveFields.h"
#include "model/KTV_Data.h"
#include "support/PresetFileTestSupport.h"

namespace {

using namespace presetfiletest;

// Works for a whole model or a single record, as both offer Serialize for either direction. The
// archive is closed even if storing failed, and a failed close makes the result 0.
template <class Object>
int Store(Object& object, const std::string& path)
{
    CArchive ar;
    if (!ar.Open(path, CArchive::store))
        return 0;
    const int stored = object.Serialize(ar);
    return ar.Close() && stored;
}

// Passes on the object's own answer, which is how an archive that ends too early reaches the test.
template <class Object>
int Load(Object& object, const std::string& path)
{
    CArchive ar;
    if (!ar.Open(path, CArchive::load))
        return 0;
    return object.Serialize(ar);
}

class RecordArchiveTest : public ::testing::Test {
protected:
    // Sets up the global data before a test body builds its first model.
    RecordArchiveTest() { InitData(); }
    ScratchFolder folder;
};

TEST_F(RecordArchiveTest, ModelStoredAndLoadedAgainStoresTheSameBytes)
{
    // Values are set in several kinds of record, so that a field read in the wrong order upsets a
    // later one.
    CKTV_Data source;
    source.GetOutput(2)->SetName("Door L");
    source.GetOutput(2)->SetGain(37);
    source.GetOutput(2)->SetDelay(480);
    source.GetOutput(5)->SetLegacyB(0);
    source.GetMicIn(0)->SetThreshold(17);
    source.GetMusicIn(0)->SetDelay(12);
    source.GetEffect()->SetTime(33);
    const std::string first = folder.File("first.bin");
    ASSERT_EQ(Store(source, first), 1);

    // A separate model, so the values found below can only have come from the file.
    CKTV_Data copy;
    ASSERT_EQ(Load(copy, first), 1);
    EXPECT_EQ(copy.GetOutput(2)->GetName(), "Door L");
    EXPECT_EQ(copy.GetOutput(2)->GetGain(), 37);
    EXPECT_EQ(copy.GetOutput(2)->GetDelay(), 480);
    EXPECT_EQ(copy.GetMicIn(0)->GetThreshold(), 17);
    EXPECT_EQ(copy.GetMusicIn(0)->GetDelay(), 12);
    EXPECT_EQ(copy.GetEffect()->GetTime(), 33);
    const std::string second = folder.File("second.bin");
    ASSERT_EQ(Store(copy, second), 1);
    // Comparing the second file with the first also covers stored fields that have no check of
    // their own above.
    EXPECT_EQ(ReadWholeFile(second), ReadWholeFile(first));
}

TEST_F(RecordArchiveTest, OutputLoadDerivesMutedAndTheOffFlags)
{
    CKTV_Data source;
    // The reference points into source, so the model must live as long as it is used. Here one
    // record is stored alone, without the model around it.
    CKTV_OutData& out = *source.GetOutput(0);
    out.SetGain(0);
    out.SetLegacyA(0);
    out.SetLegacyB(7);
    out.SetLegacyE(0);
    const std::string path = folder.File("out.bin");
    ASSERT_EQ(Store(out, path), 1);

    CKTV_Data target;
    CKTV_OutData& loaded = *target.GetOutput(0);
    ASSERT_EQ(Load(loaded, path), 1);
    EXPECT_EQ(loaded.GetGain(), 0);
    // An off flag is 1 exactly when its level is 0: levels 0, 7 and 0 for A, B and E give flags 1,
    // 0 and 1.
    EXPECT_EQ(loaded.GetOffA(), 1);
    EXPECT_EQ(loaded.GetOffB(), 0);
    EXPECT_EQ(loaded.GetOffE(), 1);
}

TEST_F(RecordArchiveTest, ArchiveThatEndsEarlyFailsTheLoad)
{
    CKTV_Data source;
    const std::string path = folder.File("whole.bin");
    ASSERT_EQ(Store(source, path), 1);
    Bytes bytes = ReadWholeFile(path);
    // Half the length leaves a valid beginning, so the load starts normally and runs out of bytes
    // partway.
    bytes.resize(bytes.size() / 2);
    const std::string cut = folder.File("cut.bin");
    WriteWholeFile(cut, bytes);
    CKTV_Data target;
    EXPECT_EQ(Load(target, cut), 0);
}

TEST(ArchiveFields, TextsCarryTheFrameworksLengthPrefix)
{
    CFieldWriter w;
    w.Text("FL");
    w.Text(std::string(300, 'x'));
    const std::vector<std::uint8_t>& bytes = w.Bytes();
    // "FL" takes one length byte plus 2 characters. The long text takes a three-byte prefix plus
    // 300, giving 306 in total.
    ASSERT_EQ(bytes.size(), 3u + 3u + 300u);
    EXPECT_EQ(bytes[0], 2);
    // 0xFF says that the length does not fit in one byte and follows as two, low byte first: 44 +
    // 1 * 256 = 300.
    EXPECT_EQ(bytes[3], 0xFF);
    EXPECT_EQ(bytes[4], 300 & 0xFF);
    EXPECT_EQ(bytes[5], 300 >> 8);
}

TEST(OutputLegacyLevels, FourBytesSetLevelsABEAndDWithTheirOffFlags)
{
    InitData();
    CKTV_Data data;
    CKTV_OutData& out = *data.GetOutput(1);
    // The order is A, B, E, D, so the last two are not alphabetical. The two zeros fall on A and
    // E, whose off flags must become 1.
    const std::uint8_t bytes[4] = {0, 30, 0, 45};
    out.LoadLegacyLevels(bytes);
    EXPECT_EQ(out.GetLegacyA(), 0);
    EXPECT_EQ(out.GetLegacyB(), 30);
    EXPECT_EQ(out.GetLegacyE(), 0);
    EXPECT_EQ(out.GetLegacyD(), 45);
    EXPECT_EQ(out.GetOffA(), 1);
    EXPECT_EQ(out.GetOffB(), 0);
    EXPECT_EQ(out.GetOffE(), 1);
    EXPECT_EQ(out.GetOffD(), 0);
}

}  // namespace
