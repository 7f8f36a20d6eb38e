// The art: one table of ids, pictures drawn once at their sizes, absent ids stay absent,
// and a contact sheet of every id in both languages for review.

#include <gtest/gtest.h>

#include <set>

#include <wx/image.h>
#include <wx/mstream.h>

#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/ArtTable.h"
#include "res/ContactSheet.h"

namespace {

TEST(ArtTest, EveryIdIsListedOnce)
{
    std::set<int> seen;
    for (const ArtEntry& entry : ArtTable())
        EXPECT_TRUE(seen.insert(entry.id).second) << entry.id;
}

TEST(ArtTest, IdsThatNameNoPictureStayAbsent)
{
    for (int id : {448, 449, 1, 99999}) {
        EXPECT_FALSE(ArtBitmap(id).IsOk()) << id;
        EXPECT_TRUE(ArtPngBytes(id).empty()) << id;
    }
    ASSERT_NE(FindArt(448), nullptr);
    EXPECT_EQ(FindArt(448)->kind, ArtKind::Absent);
}

TEST(ArtTest, EveryPictureHasItsTablesSizeAndIsDrawnOnce)
{
    for (const ArtEntry& entry : ArtTable()) {
        if (entry.kind == ArtKind::Absent)
            continue;
        const wxBitmap picture = ArtBitmapIn(entry.id, false);
        ASSERT_TRUE(picture.IsOk()) << entry.id;
        EXPECT_EQ(picture.GetSize(), wxSize(entry.width, entry.height)) << entry.id;
        EXPECT_TRUE(picture.IsSameAs(ArtBitmapIn(entry.id, false))) << entry.id;
    }
}

TEST(ArtTest, APngIdGivesPngBytesWithAlpha)
{
    const auto& bytes = ArtPngBytes(434);
    ASSERT_FALSE(bytes.empty());
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    ASSERT_TRUE(image.LoadFile(in, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetSize(), wxSize(24, 14));
    EXPECT_TRUE(image.HasAlpha());
    EXPECT_TRUE(ArtPngBytes(240).empty());  // a bitmap id is no PNG
}

TEST(ArtTest, CaptionsFollowTheIdsLanguage)
{
    ASSERT_NE(FindArt(8751), nullptr);
    EXPECT_STREQ(ArtCaption(*FindArt(8751), false), "连接");    // a Chinese id
    EXPECT_STREQ(ArtCaption(*FindArt(8753), true), "Connect");  // an English id
    EXPECT_STREQ(ArtCaption(*FindArt(238), true), ArtCaption(*FindArt(238), false));
}

TEST(ArtTest, ContactSheetsOfBothLanguagesAreWritten)
{
    EXPECT_TRUE(WriteContactSheet(SCREENSHOT_DIR "/art-en.png", false));
    EXPECT_TRUE(WriteContactSheet(SCREENSHOT_DIR "/art-cn.png", true));
}

}  // namespace
