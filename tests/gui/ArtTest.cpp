// The art: one table of ids, pictures drawn once at their sizes, absent ids stay absent,
// and a contact sheet of every id in both languages for review.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "gui/GuiSupport.h"
#include "model/SharedDefine.h"
#include "res/Art.h"
#include "res/ArtTable.h"
#include "res/ContactSheet.h"

namespace {

// insert() reports false for an id that is already in the set, and the message then names the id
// that stands twice.
TEST(ArtTest, EveryIdIsListedOnce)
{
    std::set<int> seen;
    for (const ArtEntry& entry : ArtTable())
        EXPECT_TRUE(seen.insert(entry.id).second) << entry.id;
}

TEST(ArtTest, IdsThatNameNoPictureStayAbsent)
{
    // 448 is in the table and marked as absent, so being listed is not enough to have a picture.
    // All three ways of asking must answer with an empty value.
    for (int id : {448, 449, 1, 99999}) {
        EXPECT_FALSE(ArtBitmap(id).IsOk()) << id;
        EXPECT_TRUE(ArtPngBytes(id).empty()) << id;
        EXPECT_EQ(ArtSize(id), wxDefaultSize) << id;
    }
    // An assertion, since the next line reads through the pointer.
    ASSERT_NE(FindArt(448), nullptr);
    EXPECT_EQ(FindArt(448)->kind, ArtKind::Absent);
}

TEST(ArtTest, EveryPictureHasItsTablesSizeAndIsDrawnOnce)
{
    for (const ArtEntry& entry : ArtTable()) {
        // An absent entry has no picture to measure.
        if (entry.kind == ArtKind::Absent)
            continue;
        const wxBitmap picture = ArtBitmapIn(entry.id, false);
        ASSERT_TRUE(picture.IsOk()) << entry.id;
        EXPECT_EQ(picture.GetSize(), wxSize(entry.width, entry.height)) << entry.id;
        // Buttons take this size before their picture is drawn.
        EXPECT_EQ(ArtSize(entry.id), picture.GetSize()) << entry.id;
        // IsSameAs compares the shared data of two bitmaps, not their pixels. A second drawing
        // would look the same but have data of its own, so this shows that the first one was kept.
        EXPECT_TRUE(picture.IsSameAs(ArtBitmapIn(entry.id, false))) << entry.id;
    }
}

TEST(ArtTest, APngIdGivesPngBytesWithAlpha)
{
    // The stream below reads these bytes in place without copying them, so they have to stay alive
    // as long as it does.
    const auto& bytes = ArtPngBytes(434);
    ASSERT_FALSE(bytes.empty());
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxImage image;
    ASSERT_TRUE(image.LoadFile(in, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetSize(), wxSize(24, 14));
    EXPECT_TRUE(image.HasAlpha());
    EXPECT_TRUE(ArtPngBytes(240).empty());  // a bitmap id is no PNG
}

// A picture drawn over a transparent image of its size, as pictures with alpha are drawn.
wxImage DrawnOverAnImage(const ArtEntry& entry, bool chinese)
{
    wxImage image(entry.width, entry.height);
    image.InitAlpha();
    // InitAlpha leaves every pixel opaque. Without this fill the image would not start
    // transparent, and a ground with holes would still pass the opacity check.
    std::fill_n(image.GetAlpha(), entry.width * entry.height, 0);
    {
        // The context hands its drawing to the image when it is destroyed, so it lives in a block
        // of its own that ends before the image is returned.
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        entry.paint(*gc, entry, ArtCaption(entry, chinese));
    }
    return image;
}

// Walks both images by the size of the first, so they must be equally large; the caller asserts
// that beforehand.
int PixelsThatDiffer(const wxImage& a, const wxImage& b)
{
    int differ = 0;
    const unsigned char* pa = a.GetData();
    const unsigned char* pb = b.GetData();
    // The colour data is three bytes a pixel; wxImage keeps alpha in a separate array, so alpha
    // plays no part here.
    for (int i = 0; i < a.GetWidth() * a.GetHeight(); ++i, pa += 3, pb += 3)
        differ += !std::equal(pa, pa + 3, pb);
    return differ;
}

// Grounds are drawn straight into bitmaps without alpha, and must look exactly as if drawn
// over an image: every pixel opaque, every pixel the same.
TEST(ArtTest, AGroundCoversEveryPixelAndLooksAsDrawnOverAnImage)
{
    // Counted so that the test can't pass by finding no ground at all.
    int grounds = 0;
    for (const ArtEntry& entry : ArtTable()) {
        if (entry.kind != ArtKind::Ground)
            continue;
        ++grounds;
        for (bool chinese : {false, true}) {
            SCOPED_TRACE(testing::Message() << entry.id << (chinese ? " Chinese" : " English"));
            const wxImage reference = DrawnOverAnImage(entry, chinese);
            const unsigned char* alpha = reference.GetAlpha();
            // A pixel the ground never touches keeps alpha 0, and one covered only partly, as at a
            // smoothed edge, stays below opaque. Either would look different in a bitmap that has
            // no alpha.
            EXPECT_TRUE(std::all_of(alpha, alpha + entry.width * entry.height,
                                    [](unsigned char a) { return a == wxALPHA_OPAQUE; }));
            const wxBitmap ground = ArtBitmapIn(entry.id, chinese);
            EXPECT_FALSE(ground.HasAlpha());
            const wxImage drawn = ground.ConvertToImage();
            // Must hold before the pixels are compared, as the count would otherwise read past the
            // smaller image.
            ASSERT_EQ(drawn.GetSize(), reference.GetSize());
            EXPECT_EQ(PixelsThatDiffer(drawn, reference), 0);
        }
    }
    EXPECT_GE(grounds, 5);  // both backgrounds, both EQ panel grounds, the graph's watermark
}

// The language asked for yields to the id's own: 8751 is asked for in English and still says 连接,
// and 8753 is asked for in Chinese and says Connect. The caption of 238 is the same for both.
TEST(ArtTest, CaptionsFollowTheIdsLanguage)
{
    ASSERT_NE(FindArt(8751), nullptr);
    EXPECT_STREQ(ArtCaption(*FindArt(8751), false), "连接");    // a Chinese id
    EXPECT_STREQ(ArtCaption(*FindArt(8753), true), "Connect");  // an English id
    EXPECT_STREQ(ArtCaption(*FindArt(238), true), ArtCaption(*FindArt(238), false));
}

// Every picture the main form's set-up and its language switch give a control, by the
// set it belongs to: shown controls need real pictures (of the set's language where the
// form has one set a language), hidden ones a picture of any kind, and the two ids that
// name no picture stay absent.
enum class Need { Shown, Hidden, Absent };

// The language matters only for a Shown set; the check of the other two kinds does not look at it.
struct SkinSet {
    const char* what;
    std::vector<int> ids;
    Need need;
    ArtLanguage language;
};

// Both ends are included: Ids(403, 408) gives six ids. A last below first gives none.
std::vector<int> Ids(int first, int last)
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

const std::vector<SkinSet>& FormSkinSets()
{
    using L = ArtLanguage;
    // Built at the first call and kept, so the returned reference stays valid. A picture with one
    // version a language has a row for each, such as 755, 698, 699 and 767, 768, 769 for the link.
    // Hidden rows carry Both even where their text says English, because their language is not
    // checked.
    static const std::vector<SkinSet> sets = {
        {"settings, presets, mixer (Chinese)", {451, 443, 692, 693, 696, 697}, Need::Shown, L::Chinese},
        {"settings, presets, mixer (English)", {766, 765, 771, 770, 773, 772}, Need::Shown, L::English},
        {"minimise, close", {444, 445, 446, 447}, Need::Shown, L::Both},
        {"reset EQ (Chinese)", {390, 389}, Need::Shown, L::Chinese},
        {"reset EQ (English)", {553, 554}, Need::Shown, L::English},
        {"all bypass (Chinese)", {430, 429, 422, 421}, Need::Shown, L::Chinese},
        {"all bypass (English)", {549, 550, 551, 552}, Need::Shown, L::English},
        {"link (Chinese)", {755, 698, 699}, Need::Shown, L::Chinese},
        {"link (English)", {767, 768, 769}, Need::Shown, L::English},
        {"connect (Chinese)", {8751, 8740, 8741, 8750}, Need::Shown, L::Chinese},
        {"connect (English)", {8753, 8742, 8743, 8752}, Need::Shown, L::English},
        {"polarity (Chinese)", Ids(3324, 3327), Need::Shown, L::Chinese},
        {"polarity (English)", Ids(3320, 3323), Need::Shown, L::English},
        {"select CH1..CH6", Ids(403, 408), Need::Shown, L::Both},
        {"select CH1..CH6 hovered", Ids(413, 418), Need::Shown, L::Both},
        {"select CH1..CH6 current", Ids(423, 428), Need::Shown, L::Both},
        {"select of the set-up, strips 0..6", Ids(615, 621), Need::Shown, L::Both},
        {"select of the set-up, strips 0..6 off", Ids(640, 646), Need::Shown, L::Both},
        {"select of the set-up, strips 0..6 on", Ids(656, 662), Need::Shown, L::Both},
        {"select of the hidden strips", Ids(622, 626), Need::Hidden, L::Both},
        {"select of the hidden strips off", Ids(647, 651), Need::Hidden, L::Both},
        {"select of the hidden strips on", Ids(663, 667), Need::Hidden, L::Both},
        {"gain slider channel and thumb", {283, 281, 218, 219}, Need::Shown, L::Both},
        {"extra level sliders", {764, 763}, Need::Hidden, L::Both},
        {"speaker pictures", {434, 433, 432, 431}, Need::Shown, L::Both},
        {"master slider", {394, 357, 681}, Need::Shown, L::Both},
        {"master mute", {238, 237, 239, 547}, Need::Shown, L::Both},
        {"channel mutes", {235, 234, 236, 548}, Need::Shown, L::Both},
        {"curve buttons", {684, 683, 682}, Need::Shown, L::Both},
        {"drop-list faces", {240, 241}, Need::Shown, L::Both},
        {"delay units", {686, 685, 687}, Need::Shown, L::Both},
        {"routing matrix on", Ids(725, 736), Need::Hidden, L::Both},
        {"routing matrix off", Ids(700, 711), Need::Hidden, L::Both},
        {"routing matrix off hovered", Ids(712, 723), Need::Hidden, L::Both},
        {"role reset, palette, mixer", {694, 695, 384, 383, 386, 385}, Need::Hidden, L::Both},
        {"language", {8700, 8710, 8720, 8730}, Need::Hidden, L::Both},
        {"Link56, pair links", {3330, 3331, 392, 391, 393}, Need::Hidden, L::Both},
        {"mode files", Ids(3360, 3365), Need::Hidden, L::Both},
        {"program, system, report, help", Ids(8701, 8704), Need::Hidden, L::Both},
        {"program, system, report, help hovered", Ids(8711, 8714), Need::Hidden, L::Both},
        {"program, system, report, help (English)", Ids(8721, 8724), Need::Hidden, L::Both},
        {"program, system, report, help hovered (English)", Ids(8731, 8734), Need::Hidden, L::Both},
        {"EQ mode", {3310, 3311, 3312, 3313, 3316, 3317, 3318, 3319}, Need::Hidden, L::Both},
        {"Reset", Ids(3300, 3303), Need::Hidden, L::Both},
        {"all bypass of the panel", {8810, 8811, 8812, 8813, 8820, 8821, 8822, 8823}, Need::Hidden, L::Both},
        {"delay-unit list", {448, 449}, Need::Absent, L::Both},
    };
    return sets;
}

// Both on either side fits anything. A Chinese set accepts an entry that is Chinese or Both and
// refuses an English one.
bool ServesLanguage(const ArtEntry& entry, ArtLanguage language)
{
    return language == ArtLanguage::Both || entry.language == ArtLanguage::Both || entry.language == language;
}

TEST(ArtTest, EveryPictureTheFormsSetUpNamesIsInTheTable)
{
    for (const SkinSet& set : FormSkinSets())
        for (int id : set.ids) {
            const std::string where = std::string(set.what) + ": " + std::to_string(id);
            const ArtEntry* entry = FindArt(id);
            // Stops here with the set's text and the id, because the switch reads through the
            // pointer.
            ASSERT_NE(entry, nullptr) << where;
            switch (set.need) {
            case Need::Shown:
                // A control the user sees may not show a placeholder, and its picture must also
                // fit the set's language.
                EXPECT_NE(entry->kind, ArtKind::Placeholder) << where;
                EXPECT_NE(entry->kind, ArtKind::Absent) << where;
                EXPECT_TRUE(ServesLanguage(*entry, set.language)) << where;
                break;
            // A placeholder is enough for a control that stays hidden.
            case Need::Hidden: EXPECT_NE(entry->kind, ArtKind::Absent) << where; break;
            // Checked the other way round, so that giving such an id a picture fails here until
            // its row is changed.
            case Need::Absent: EXPECT_EQ(entry->kind, ArtKind::Absent) << where; break;
            }
        }
}

TEST(ArtTest, ContactSheetsOfBothLanguagesShowTheTablesPictures)
{
    for (const bool chinese : {false, true}) {
        SCOPED_TRACE(chinese ? "Chinese" : "English");
        // The macro must be a string literal, as it is joined to the file name by the compiler.
        const wxString path = chinese ? SCREENSHOT_DIR "/art-cn.png" : SCREENSHOT_DIR "/art-en.png";
        // Nothing below makes sense if the file was not written.
        ASSERT_TRUE(WriteContactSheet(path, chinese));
        // Read back as written: the sheet's width, and the table's first picture in the
        // first cell, 10 pixels in from the corner.
        const wxImage sheet(path, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(sheet.IsOk());
        EXPECT_EQ(sheet.GetWidth(), 1400);
        // Drawn in the sheet's own language, since the captions of the two sheets can differ.
        const wxImage first = ArtBitmapIn(ArtTable().front().id, chinese).ConvertToImage();
        ASSERT_TRUE(first.IsOk());
        // Room for the picture and 10 pixels above and below it, so the point compared below lies
        // inside the sheet.
        ASSERT_GT(sheet.GetHeight(), first.GetHeight() + 20);
        // The middle of the picture. For one of 24 by 14 this is 12, 7, which stands at 22, 17 on
        // the sheet.
        const int x = first.GetWidth() / 2, y = first.GetHeight() / 2;
        EXPECT_EQ(PixelOf(sheet, 10 + x, 10 + y), PixelOf(first, x, y));
    }
}

}  // namespace
