// The document's file routines with the real records: what a save packs, what a load
// unpacks, and that a refused file leaves images and records alone.
#include "model/CarvelaDoc.h"

#include <gtest/gtest.h>

#include "model/Archive.h"
#include "model/DataDefine.h"
#include "model/PresetFileFormat.h"
#include "model/PresetFiles.h"
#include "support/HexBytes.h"
#include "support/PresetFileTestSupport.h"

namespace {

using namespace presetfiletest;

// The records as the images would hold them: packing into the live set shows every packed
// field at once. The live set itself is kept as it was.
PresetImage PackedRecords(CCarvelaDoc& doc)
{
    const PresetImage kept = g_CurImage;
    doc.m_KtvData.SaveToImage();
    const PresetImage packed = g_CurImage;
    g_CurImage = kept;
    return packed;
}

int AnyOutputPending(CCarvelaDoc& doc)
{
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        CKTV_OutData* out = doc.m_KtvData.GetOutput(i);
        if (out->GetNamePending() || out->GetGainPending() || out->GetMixPending() || out->GetMix2Pending() ||
            out->GetLimiterPending())
            return 1;
    }
    return 0;
}

class CarvelaDocFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetModelState();
        m_doc = std::make_unique<CCarvelaDoc>();
        m_doc->m_KtvData.LoadFromImage(g_CurImage, 0);
    }
    void TearDown() override { ResetModelState(); }

    // A model that differs from the defaults in a few places a file must carry.
    void EditRecords()
    {
        m_doc->m_KtvData.GetOutput(2)->SetGain(45);
        m_doc->m_KtvData.GetOutput(2)->SetDelay(300);
        m_doc->m_KtvData.GetOutput(5)->SetName("Sub");
    }

    CCarvelaDoc& Doc() { return *m_doc; }

    std::unique_ptr<CCarvelaDoc> m_doc;
    ScratchFolder m_folder;
    NoticeRecorder m_notices;
};

// Right after start-up the file holds the live set as the start-up records pack it, with
// the music input switched on; the name and spare text come from the start-up image. The
// expected bytes are written out from the file's and the images' layout.
TEST_F(CarvelaDocFiles, PresetFileRightAfterStartUpHoldsTheDefaultLiveSet)
{
    const std::string path = m_folder.File("start");
    ASSERT_EQ(SavePresetToFile(Doc(), path), 1);
    const Bytes file = ReadWholeFile(path + ".dsps");
    const Bytes expected = HexFile("start_preset.dsps.hex");
    ASSERT_EQ(expected.size(), 2808u);
    ASSERT_EQ(file.size(), expected.size());
    for (std::size_t i = 0; i < file.size(); ++i)
        ASSERT_EQ(int(file[i]), int(expected[i])) << "byte " << i;
}

TEST_F(CarvelaDocFiles, PresetFileCarriesTheRecordsBothWays)
{
    EditRecords();
    const std::string path = m_folder.File("edited.dsps");
    ASSERT_EQ(SavePresetToFile(Doc(), path), 1);
    const Bytes file = ReadWholeFile(path);
    ASSERT_EQ(file.size(), std::size_t(PRESET_FILE_SIZE));
    const int out2 = 16 + IMG_OUTPUT + OUTPUT_BLOCK_SIZE * 2;
    EXPECT_EQ(GetU16(&file[std::size_t(out2 + OUT_GAIN)]), 45);
    EXPECT_EQ(GetU16(&file[std::size_t(out2 + OUT_DELAY)]), 300);
    EXPECT_EQ(file[std::size_t(16 + IMG_OUTPUT + OUTPUT_BLOCK_SIZE * 5 + OUT_NAME)], 'S');
    const PresetImage saved = g_CurImage;

    SetUp();  // back to the defaults, images and records
    g_bOnline = 1;
    ASSERT_EQ(LoadPresetFromFile(Doc(), path), 1);
    EXPECT_EQ(g_CurImage, saved);
    EXPECT_EQ(Doc().m_KtvData.GetOutput(2)->GetGain(), 45);
    EXPECT_EQ(Doc().m_KtvData.GetOutput(2)->GetDelay(), 300);
    EXPECT_EQ(Doc().m_KtvData.GetOutput(5)->GetName(), "Sub");
    EXPECT_EQ(PackedRecords(Doc()), saved);  // the records hold exactly the file's live set
    EXPECT_EQ(AnyOutputPending(Doc()), 0);   // the caller sends the whole set itself
    EXPECT_TRUE(m_notices.Notices().empty());
}

TEST_F(CarvelaDocFiles, AllPresetsFileUnderBothExtensionsCarriesImagesAndRecords)
{
    for (const char* ext : {EXT_PRESET_BANK, EXT_ALL_PRESETS}) {
        SCOPED_TRACE(ext);
        SetUp();
        EditRecords();
        FillPattern(g_PresetImage[19], 5);
        g_SeatTable[SEAT_CURRENT_POSITION] = 2;
        ChooseAllPresetsFile(m_folder.File("bank"), ext);
        ASSERT_EQ(SaveAllPresetsToFile(Doc()), 1);
        const Bytes file = ReadWholeFile(m_folder.File(std::string("bank") + ext));
        ASSERT_EQ(file.size(), std::size_t(ALL_PRESETS_FILE_SIZE));
        EXPECT_EQ(Bytes(file.begin() + ALL_FILE_LIVE, file.begin() + ALL_FILE_SEATS),
                  Bytes(g_CurImage.begin(), g_CurImage.end()));
        const ImageSnapshot saved;

        SetUp();
        ASSERT_EQ(LoadAllPresetsFromFile(Doc(), m_folder.File(std::string("bank") + ext)), 1);
        EXPECT_TRUE(ImageSnapshot{} == saved);
        EXPECT_EQ(PackedRecords(Doc()), saved.cur);
    }
}

TEST_F(CarvelaDocFiles, AllPresetsLoadLimitsTheListeningPositionToThree)
{
    ChooseAllPresetsFile(m_folder.File("bank"), EXT_PRESET_BANK);
    ASSERT_EQ(SaveAllPresetsToFile(Doc()), 1);
    Bytes file = ReadWholeFile(g_strSaveAllPath);
    file[std::size_t(ALL_FILE_SEATS + SEAT_CURRENT_POSITION)] = 7;
    WriteWholeFile(g_strSaveAllPath, file);
    ASSERT_EQ(LoadAllPresetsFromFile(Doc(), g_strSaveAllPath), 1);
    EXPECT_EQ(g_SeatTable[SEAT_CURRENT_POSITION], 3);
}

TEST_F(CarvelaDocFiles, ModeFileRoundTrip)
{
    SetS16(&g_SeatTable[SeatDelayOffset(1, 4)], -12);
    g_SeatTable[SEAT_CURRENT_POSITION] = 1;
    ASSERT_EQ(SaveModeToFile(Doc(), m_folder.File("seat")), 1);
    const Bytes file = ReadWholeFile(m_folder.File("seat.klac"));
    ASSERT_EQ(file.size(), std::size_t(MODE_FILE_SIZE));
    EXPECT_EQ(file[16], 1);
    EXPECT_EQ(GetS16(&file[17 + 8]), -12);

    SetUp();
    ASSERT_EQ(LoadModeFromFile(Doc(), m_folder.File("seat.klac")), 1);
    EXPECT_EQ(g_SeatTable[SEAT_CURRENT_POSITION], 1);
    EXPECT_EQ(GetS16(&g_SeatTable[SeatDelayOffset(1, 4)]), -12);
}

// Each load refuses its own faults with its own message; images and records stay.
TEST_F(CarvelaDocFiles, RefusedLoadsShowTheirMessageAndChangeNothing)
{
    struct Case {
        const char* name;
        Bytes file;
        int (*load)(CCarvelaDoc&, const std::string&);
        const char* message;
    };
    Bytes wrongCase = TagBytes();
    wrongCase[5] = 'x';
    Bytes lower = TagBytes();
    for (std::size_t i = 1; i < lower.size(); ++i)
        lower[i] = std::uint8_t(std::tolower(lower[i]));
    const auto sized = [](Bytes head, std::size_t size) {
        head.resize(size, 0x11);
        return head;
    };
    Bytes seat5 = sized(TagBytes(), MODE_FILE_SIZE);
    seat5[16] = 5;
    const std::vector<Case> cases = {
        {"preset, lower-case tag", sized(lower, PRESET_FILE_SIZE), LoadPresetFromFile, "error for file!"},
        {"preset, other tag", sized(wrongCase, PRESET_FILE_SIZE), LoadPresetFromFile, "error for file!"},
        {"preset, short", sized(TagBytes(), PRESET_FILE_SIZE - 1), LoadPresetFromFile, "error for file!"},
        {"all, lower-case tag", sized(lower, ALL_PRESETS_FILE_SIZE), LoadAllPresetsFromFile,
         "Read all MusicFile Error"},
        {"all, short", sized(TagBytes(), ALL_PRESETS_FILE_SIZE - 1), LoadAllPresetsFromFile,
         "Read all MusicFile Error"},
        {"mode, other tag", sized(wrongCase, MODE_FILE_SIZE), LoadModeFromFile, "Read Mode File  Error"},
        {"mode, short", sized(TagBytes(), MODE_FILE_SIZE - 1), LoadModeFromFile, "Read Mode File  Error"},
        {"mode, position 5", seat5, LoadModeFromFile, "Read Mode File  Error"},
    };
    EditRecords();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteWholeFile(m_folder.File("bad"), c.file);
        const ImageSnapshot images;
        const PresetImage records = PackedRecords(Doc());
        NoticeRecorder notices;
        EXPECT_EQ(c.load(Doc(), m_folder.File("bad")), 0);
        EXPECT_EQ(notices.Notices(), std::vector<std::string>{c.message});
        EXPECT_TRUE(ImageSnapshot{} == images);
        EXPECT_EQ(PackedRecords(Doc()), records);
    }
}

// A save that cannot create its file, or whose writing fails (here a full disk), shows its
// message; a good file that was at the path stays as it was.
TEST_F(CarvelaDocFiles, FailedSavesShowTheirMessageAndKeepTheOldFile)
{
    struct Case {
        const char* name;
        const char* ext;
        std::function<int(const std::string&)> save;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"preset", EXT_PRESET, [&](const std::string& p) { return SavePresetToFile(Doc(), p); },
         "Save MusicFile Error!"},
        {"mode", EXT_MODE, [&](const std::string& p) { return SaveModeToFile(Doc(), p); }, "Save Mode File Error!"},
        {"all presets", EXT_PRESET_BANK,
         [&](const std::string& p) {
             ChooseAllPresetsFile(p, EXT_PRESET_BANK);
             return SaveAllPresetsToFile(Doc());
         },
         "save File Error!"},
    };
    const Bytes good(8, 0x42);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            NoticeRecorder notices;
            EXPECT_EQ(c.save(m_folder.File("no-such-folder/x")), 0);
            EXPECT_EQ(notices.Notices(), std::vector<std::string>{c.message});
        }
        const std::string path = m_folder.File(std::string("kept") + c.ext);
        WriteWholeFile(path, good);
        NoticeRecorder notices;
        {
            FileSizeLimit diskFull(20);
            ASSERT_TRUE(diskFull.Active());
            EXPECT_EQ(c.save(path), 0);
        }
        EXPECT_EQ(notices.Notices(), std::vector<std::string>{c.message});
        EXPECT_EQ(ReadWholeFile(path), good);
    }
    EXPECT_EQ(m_folder.Entries().size(), 3u);  // the three kept files, no temporary file
}

TEST_F(CarvelaDocFiles, NewDocumentIsUntitledAndItsOwnSerialisationMovesNothing)
{
    EXPECT_EQ(Doc().OnNewDocument(), 1);
    EXPECT_EQ(Doc().GetTitle(), "");
    const std::string path = m_folder.File("doc");
    {
        CArchive ar;
        ASSERT_EQ(ar.Open(path, CArchive::store), 1);
        Doc().Serialize(ar);
        ASSERT_EQ(ar.Close(), 1);
    }
    EXPECT_TRUE(ReadWholeFile(path).empty());
}

}  // namespace
