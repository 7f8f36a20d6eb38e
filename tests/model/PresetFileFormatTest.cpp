// The byte formats of the preset and mode files, with the records stood in for by steps
// that count their calls: the bytes written, what a load restores, and what a load refuses.
#include "model/PresetFileFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/Archive.h"
#include "model/DataDefine.h"
#include "support/PresetFileTestSupport.h"

namespace {

using namespace presetfiletest;

// Both lambdas capture this, so a Steps object must outlive the steps it hands out. The tests keep
// it as a local beside the call that uses them.
struct Steps {
    int packs = 0;
    int unpacks = 0;
    // Packing marks the live set's name so that the file shows it was written after the pack.
    RecordStep Pack()
    {
        // The mark goes into the live image, not the file, so the letter reaches the file only if
        // the routine runs this step before it writes the image.
        return [this] {
            ++packs;
            g_CurImage[IMG_NAME] = 'P';
        };
    }
    RecordStep Unpack()
    {
        return [this] { ++unpacks; };
    }
};

// One file kind: its routine, its size, the bytes it must hold after a save, and what a
// load of it puts back into a snapshot of the images.
struct Kind {
    // Goes into the failure trace, because the tests loop over the kinds and a bare line number
    // would not tell them apart.
    const char* name;
    // Whole file length including the 16-byte tag where there is one, for example 16 + 2792 = 2808
    // for a preset.
    int size;
    // One routine serves both directions; the mode in which the archive was opened decides whether
    // it writes or reads.
    std::function<int(CArchive&, Steps&)> serialize;
    // Call it after the save, since saving itself changes the live name and the music input bytes.
    std::function<Bytes()> expectedFile;  // from the images as they are after the save
    // Copies from saved just the parts this file kind carries; whatever it leaves alone in into
    // must also survive a real load.
    std::function<void(ImageSnapshot& into, const ImageSnapshot& saved)> restore;
    bool unpacksRecords;
};

// The tag, one position byte and that position's 12-byte row make 16 + 1 + 12 = 29 bytes. The
// position is used without a limit, so the table must hold 0 to 3 here.
Bytes ExpectedSeatFile()
{
    const int p = g_SeatTable[SEAT_CURRENT_POSITION];
    Bytes file = TagBytes();
    file.push_back(std::uint8_t(p));
    // Rows lie back to back from byte 0, so position 2 takes bytes 24 to 35.
    file.insert(file.end(), g_SeatTable.begin() + 12 * p, g_SeatTable.begin() + 12 * p + 12);
    return file;
}

// The order is part of the contract, because tests pick kinds by index: 0 to 2 start with the tag,
// 3 and 4 do not. Add a new kind without shifting these.
std::vector<Kind> Kinds()
{
    return {
        {"preset", 2808, [](CArchive& ar, Steps& s) { return SerializePresetFile(ar, s.Pack(), s.Unpack()); },
         [] {
             Bytes file = TagBytes();
             Append(file, g_CurImage);
             return file;
         },
         [](ImageSnapshot& into, const ImageSnapshot& saved) { into.cur = saved.cur; }, true},
        {"all presets", 58730, [](CArchive& ar, Steps& s) { return SerializeAllPresetsFile(ar, s.Pack(), s.Unpack()); },
         [] {
             // Offsets that later tests rely on: tag at 0, system block at 16, presets from 48 in
             // steps of 2792, live set at 55888, seat table at 58680, end at 58730.
             Bytes file = TagBytes();
             Append(file, g_SysBlock);
             for (const auto& preset : g_PresetImage)
                 Append(file, preset);
             Append(file, g_CurImage);
             Append(file, g_SeatTable);
             return file;
         },
         [](ImageSnapshot& into, const ImageSnapshot& saved) {
             into.cur = saved.cur;
             into.presets = saved.presets;
             into.sys = saved.sys;
             into.seats = saved.seats;
         },
         true},
        {"mode", 29, [](CArchive& ar, Steps&) { return SerializeModeFile(ar); }, ExpectedSeatFile,
         [](ImageSnapshot& into, const ImageSnapshot& saved) {
             // Just the position byte and its own row come back; the other three rows keep what
             // memory held before the load.
             const int p = saved.seats[SEAT_CURRENT_POSITION];
             into.seats[SEAT_CURRENT_POSITION] = std::uint8_t(p);
             std::copy_n(saved.seats.begin() + 12 * p, 12, into.seats.begin() + 12 * p);
         },
         false},
        {"effect presets", 3360, [](CArchive& ar, Steps&) { return SerializeEffectPresetsFile(ar); },
         [] {
             // No tag here, so length is the one thing a load can check.
             Bytes file;
             for (const auto& preset : g_EffectPreset)
                 Append(file, preset);
             return file;
         },
         [](ImageSnapshot& into, const ImageSnapshot& saved) { into.effects = saved.effects; }, false},
        {"effect text", 12, [](CArchive& ar, Steps& s) { return SerializeEffectTextFile(ar, s.Unpack()); },
         [] { return Bytes(g_CurImage.begin() + 16, g_CurImage.begin() + 28); },
         [](ImageSnapshot& into, const ImageSnapshot& saved) {
             // The text is bytes 16 to 27 of the live image; the rest of that image must stay as
             // it was.
             std::copy_n(saved.cur.begin() + 16, 12, into.cur.begin() + 16);
         },
         true},
    };
}

class PresetFileFormat : public ::testing::Test {
protected:
    // Also called by hand inside the loops, so that each kind starts from the same images whatever
    // the previous round loaded. It does not renew m_folder, so a file name used again is
    // overwritten.
    void SetUp() override
    {
        ResetModelState();
        FillAllImages(7);
    }

    // Gives 0 if the archive does not open, the routine refuses or the close fails.
    int Save(const Kind& kind, const std::string& path, Steps& steps)
    {
        CArchive ar;
        if (!ar.Open(path, CArchive::store))
            return 0;
        const int ok = kind.serialize(ar, steps);
        // Close stands first so that it runs even when the routine has refused.
        return ar.Close() && ok;
    }

    // The routine's answer alone decides the result; the close after reading does not count.
    int Load(const Kind& kind, const std::string& path, Steps& steps)
    {
        CArchive ar;
        if (!ar.Open(path, CArchive::load))
            return 0;
        const int ok = kind.serialize(ar, steps);
        ar.Close();
        return ok;
    }

    ScratchFolder m_folder;
};

TEST_F(PresetFileFormat, EveryKindWritesItsBytesAndReadsThemBack)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        SetUp();
        const std::string path = m_folder.File("file.bin");
        Steps saving;
        ASSERT_EQ(Save(kind, path, saving), 1);
        const Bytes file = ReadWholeFile(path);
        EXPECT_EQ(int(file.size()), kind.size);
        EXPECT_EQ(file, kind.expectedFile());
        // A default-built snapshot copies the images as they are now. It has to come after the
        // save, which changes the live set.
        const ImageSnapshot saved;

        // A different pattern makes a byte that the load should restore, but does not, show up as
        // a difference.
        FillAllImages(99);
        ImageSnapshot expected;
        // The expectation starts as the pattern for 99 and takes over just the parts this kind
        // restores, so the comparison also catches a load that writes too much.
        kind.restore(expected, saved);
        Steps loading;
        ASSERT_EQ(Load(kind, path, loading), 1);
        EXPECT_TRUE(ImageSnapshot{} == expected);
        // The records must be refreshed once after the images are replaced, and not at all for
        // kinds that hold no record data.
        EXPECT_EQ(loading.unpacks, kind.unpacksRecords ? 1 : 0);
        EXPECT_EQ(loading.packs, 0);
    }
}

TEST_F(PresetFileFormat, SavingPacksTheRecordsAndSwitchesTheMusicInputOnInEverySet)
{
    // Cleared first, so that each 1 found below can only come from the save.
    g_CurImage[IMG_MUSIC_ON] = 0;
    for (auto& preset : g_PresetImage)
        preset[IMG_MUSIC_ON] = 0;
    Steps steps;
    const std::string path = m_folder.File("all.dspa");
    ASSERT_EQ(Save(Kinds()[1], path, steps), 1);
    EXPECT_EQ(steps.packs, 1);

    const Bytes file = ReadWholeFile(path);
    ASSERT_EQ(file.size(), std::size_t(ALL_PRESETS_FILE_SIZE));
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 16), TagBytes());
    EXPECT_EQ(Bytes(file.begin() + 16, file.begin() + 48), Bytes(g_SysBlock.begin(), g_SysBlock.end()));
    // 48 + 20 * 2792 = 55888 is where the live set starts, behind the twenty presets.
    EXPECT_EQ(file[55888 + IMG_NAME], 'P');  // the live set as packed
    EXPECT_EQ(Bytes(file.begin() + 58680, file.end()), Bytes(g_SeatTable.begin(), g_SeatTable.end()));
    // The bound is inclusive on purpose: k = 20 is the live set after the last preset, with its
    // switch at 48 + 55840 + 371 = 56259.
    for (int k = 0; k <= PRESET_COUNT; ++k) {
        EXPECT_EQ(file[48 + 2792 * k + 371], 1) << "set " << k;
    }
    // The switch is set in memory as well as in the file, so the images and the saved bytes agree
    // afterwards.
    EXPECT_EQ(g_CurImage[IMG_MUSIC_ON], 1);
    for (const auto& preset : g_PresetImage)
        EXPECT_EQ(preset[IMG_MUSIC_ON], 1);

    Steps single;
    // The save above left this at 1, so it is cleared again to test the single preset on its own.
    g_CurImage[IMG_MUSIC_ON] = 0;
    ASSERT_EQ(Save(Kinds()[0], m_folder.File("one.dsps"), single), 1);
    const Bytes one = ReadWholeFile(m_folder.File("one.dsps"));
    EXPECT_EQ(one[16 + IMG_NAME], 'P');
    EXPECT_EQ(one[16 + 371], 1);
    EXPECT_EQ(g_CurImage[IMG_MUSIC_ON], 1);
}

// Every way a tagged file can be wrong, applied to each tagged kind.
TEST_F(PresetFileFormat, RefusedFilesChangeNothing)
{
    // Each fault edits the bytes of a good file in place, so a refusal can be traced to that one
    // change.
    struct Fault {
        const char* name;
        std::function<void(Bytes&)> apply;
    };
    // The tag is a length byte of 15 followed by 15 characters, and it must match exactly, letter
    // case included. The last three faults keep a valid tag or part of it and fail on length
    // alone.
    const std::vector<Fault> faults = {
        {"length byte not 15", [](Bytes& f) { f[0] = 14; }},
        {"long-form length prefix", [](Bytes& f) { f[0] = 0xFF; }},
        {"tag in lower case",
         [](Bytes& f) {
             f[1] = 'k';
             f[2] = 'r';
             f[3] = 'm';
         }},
        {"tag of another version", [](Bytes& f) { f[15] = '1'; }},
        {"empty file", [](Bytes& f) { f.clear(); }},
        {"ends inside the tag", [](Bytes& f) { f.resize(9); }},
        {"ends right after the tag", [](Bytes& f) { f.resize(16); }},
        {"one byte short", [](Bytes& f) { f.pop_back(); }},
    };
    for (int k = 0; k < 3; ++k) {
        // Kinds() returns a temporary vector, so the element is copied; a reference to it would
        // dangle.
        const Kind kind = Kinds()[std::size_t(k)];
        SetUp();
        Steps saving;
        const std::string good = m_folder.File("good");
        ASSERT_EQ(Save(kind, good, saving), 1);
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(kind.name) + ": " + fault.name);
            // Read afresh for each fault, so that faults do not add up.
            Bytes file = ReadWholeFile(good);
            fault.apply(file);
            const std::string bad = m_folder.File("bad");
            WriteWholeFile(bad, file);
            // The good file was saved from other values, so even a partly applied load would
            // differ from the snapshot taken next.
            FillAllImages(55);
            const ImageSnapshot before;
            Steps loading;
            EXPECT_EQ(Load(kind, bad, loading), 0);
            // A file that is one byte short fails at its very end, so a load has to read
            // everything before it changes any image.
            EXPECT_TRUE(ImageSnapshot{} == before);
            EXPECT_EQ(loading.unpacks, 0);
        }
    }
}

TEST_F(PresetFileFormat, UntaggedFilesTooShortChangeNothing)
{
    // Effect presets and effect text. With one byte removed they are 3359 and 11 bytes long, just
    // under what a load needs.
    for (int k : {3, 4}) {
        const Kind kind = Kinds()[std::size_t(k)];
        SCOPED_TRACE(kind.name);
        SetUp();
        Steps steps;
        const std::string path = m_folder.File("short");
        ASSERT_EQ(Save(kind, path, steps), 1);
        Bytes file = ReadWholeFile(path);
        file.pop_back();
        WriteWholeFile(path, file);
        FillAllImages(56);
        const ImageSnapshot before;
        EXPECT_EQ(Load(kind, path, steps), 0);
        EXPECT_TRUE(ImageSnapshot{} == before);
        // The same counter covers the save and the load, so this also shows that saving does not
        // unpack.
        EXPECT_EQ(steps.unpacks, 0);
    }
}

TEST_F(PresetFileFormat, BytesAfterACompleteFileAreIgnored)
{
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        SetUp();
        Steps steps;
        const std::string path = m_folder.File("long");
        ASSERT_EQ(Save(kind, path, steps), 1);
        const ImageSnapshot saved;
        Bytes file = ReadWholeFile(path);
        // A load asks for its own size and does not mind more, so the extra bytes must neither
        // cause a refusal nor reach an image.
        file.insert(file.end(), 5000, 0xEE);
        WriteWholeFile(path, file);

        FillAllImages(57);
        ImageSnapshot expected;
        kind.restore(expected, saved);
        EXPECT_EQ(Load(kind, path, steps), 1);
        EXPECT_TRUE(ImageSnapshot{} == expected);
    }
}

TEST_F(PresetFileFormat, ModeFileSetsItsPositionAndReplacesOnlyThatRow)
{
    Bytes file = TagBytes();
    file.push_back(2);
    // Each byte of the row is different, 0xA0 to 0xAB, so a shifted or swapped byte would show in
    // the delays read below.
    for (std::uint8_t i = 0; i < 12; ++i)
        file.push_back(std::uint8_t(0xA0 + i));
    WriteWholeFile(m_folder.File("seat.klac"), file);
    const ImageSnapshot before;

    Steps steps;
    ASSERT_EQ(Load(Kinds()[2], m_folder.File("seat.klac"), steps), 1);
    EXPECT_EQ(g_SeatTable[SEAT_CURRENT_POSITION], 2);
    // Delays are stored low byte first: 0xA0 then 0xA1 reads as 0xA1A0. Six of them fill a 12-byte
    // row, and delay 5 takes its last two bytes.
    EXPECT_EQ(GetS16(&g_SeatTable[SeatDelayOffset(2, 0)]), std::int16_t(0xA1A0));
    EXPECT_EQ(GetS16(&g_SeatTable[SeatDelayOffset(2, 5)]), std::int16_t(0xABAA));
    for (int i = 0; i < SEAT_TABLE_SIZE; ++i) {
        // Row 2 covers bytes 24 to 35. Outside it, the position byte alone may change.
        if (i != SEAT_CURRENT_POSITION && (i < 24 || i >= 36)) {
            EXPECT_EQ(g_SeatTable[std::size_t(i)], before.seats[std::size_t(i)]) << "byte " << i;
        }
    }
}

TEST_F(PresetFileFormat, ModeFileWithAPositionAboveThreeIsRefused)
{
    // 4 is the first value refused: its row would start at byte 48 and run to 59, past the 50-byte
    // table.
    for (std::uint8_t position : {4, 7, 255}) {
        SCOPED_TRACE(int(position));
        Bytes file = TagBytes();
        file.push_back(position);
        file.insert(file.end(), 12, 0x55);
        WriteWholeFile(m_folder.File("bad.klac"), file);
        const ImageSnapshot before;
        Steps steps;
        EXPECT_EQ(Load(Kinds()[2], m_folder.File("bad.klac"), steps), 0);
        EXPECT_TRUE(ImageSnapshot{} == before);
    }
}

// A position above 3 can stand in memory for a moment (a device answer or an all-presets
// load before the view limits it); saving then writes position 3, never bytes past the table.
TEST_F(PresetFileFormat, ModeFileOfAnOutOfRangePositionIsSavedAsPositionThree)
{
    // Unlimited, this would point to a row at 12 * 200 = 2400, far outside the table.
    g_SeatTable[SEAT_CURRENT_POSITION] = 200;
    Steps steps;
    const std::string path = m_folder.File("seat.klac");
    ASSERT_EQ(Save(Kinds()[2], path, steps), 1);
    const Bytes file = ReadWholeFile(path);
    ASSERT_EQ(file.size(), std::size_t(MODE_FILE_SIZE));
    EXPECT_EQ(file[16], 3);
    // Position 3 stands for bytes 36 to 47, the last row.
    EXPECT_EQ(Bytes(file.begin() + 17, file.end()), Bytes(g_SeatTable.begin() + 36, g_SeatTable.begin() + 48));
    // Only the written byte is limited; saving does not correct the value in memory.
    EXPECT_EQ(g_SeatTable[SEAT_CURRENT_POSITION], 200);
}

TEST_F(PresetFileFormat, RoutinesOnAClosedArchiveDoNothing)
{
    // Never opened, so it is neither storing nor loading, and each routine has to give up before
    // it packs or touches the music switches.
    CArchive closed;
    Steps steps;
    const ImageSnapshot before;
    for (const Kind& kind : Kinds()) {
        EXPECT_EQ(kind.serialize(closed, steps), 0) << kind.name;
    }
    EXPECT_TRUE(ImageSnapshot{} == before);
    EXPECT_EQ(steps.packs + steps.unpacks, 0);
}

}  // namespace
