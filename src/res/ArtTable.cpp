/*
 * Builds the list of all pictures the program can draw and answers lookups in it by id. On first
 * use the entries are gathered from one long initialiser, several helper routines and some id
 * loops, then sorted by id once, so that FindArt can search by halves. Each entry carries its
 * size, state, language, both captions and the painter that draws it; nothing is drawn here. The
 * sort has to come after the last append, and ids have to be unique, because a lookup returns a
 * single entry. Once built the table never changes, so pointers into it stay good until the
 * program's statics are destroyed.
 */
#include "res/ArtTable.h"

#include <algorithm>
#include <string>

#include "res/AboutArt.h"
#include "res/AboutDlgMap.h"
#include "res/ArtPainters.h"
#include "res/CHLinkDlgMap.h"
#include "res/ControlArt.h"
#include "res/DelayDlgMap.h"
#include "res/DisplayDlgArt.h"
#include "res/DisplayDlgMap.h"
#include "res/FormBackgroundArt.h"
#include "res/GraphArt.h"
#include "res/LinkDialogsArt.h"
#include "res/ListAndBarArt.h"
#include "res/MixerArt.h"
#include "res/MixerDlgMap.h"
#include "res/OutputDlgArt.h"
#include "res/PresetDialogArt.h"
#include "res/SelectModalDlgMap.h"
#include "res/SourceChangeDlgMap.h"
#include "res/SourceLoadDlgMap.h"
#include "res/SourceSaveDlgMap.h"
#include "res/UpgradeDialogArt.h"
#include "res/UpgradeDlgMap.h"

namespace {

using S = ArtState;

constexpr int CURVE_BUTTON_SIZE = 15;
constexpr int EQ_TOOL_WIDTH = 58;
// The settings and preset menu buttons: wide enough for their captions, short of the
// next button in the top bar.
constexpr int MENU_BUTTON_WIDTH = 44;
using L = ArtLanguage;

// Both captions are stored even when the entry belongs to one language; ArtCaption picks from the
// pair later. With L::Both the choice is left to whoever asks for the picture.
ArtEntry Face(int id, int w, int h, S state, L language, const char* en, const char* cn)
{
    return {id, ArtKind::Bitmap, w, h, state, language, en, cn, PaintFace};
}

// Differs from Face only in its painter, so the connect button can have a look of its own while
// its sizes, states and captions are listed in the same way.
ArtEntry ConnectFace(int id, int w, int h, S state, L language, const char* en, const char* cn)
{
    return {id, ArtKind::Bitmap, w, h, state, language, en, cn, PaintConnect};
}

// The captions are empty because PaintPlaceholder ignores them, and so the language makes no
// difference either. The state still counts: it sets the face colour, which keeps a checked
// placeholder apart from a normal one.
ArtEntry Placeholder(int id, int w, int h, S state = S::Normal)
{
    return {id, ArtKind::Placeholder, w, h, state, L::Both, "", "", PaintPlaceholder};
}

// A picture of its own painter: glyph buttons, slider parts, speaker pictures.
ArtEntry Painted(int id, ArtKind kind, int w, int h, S state, L language, ArtPainter paint, const char* caption = "")
{
    // The one caption fills both language slots, so the text is the same whichever language is
    // asked for. That suits signs such as "-" and "x"; words that need translating have to go
    // through an entry with two captions.
    return {id, kind, w, h, state, language, caption, caption, paint};
}

// The Bitmap kind means the picture is drawn through an image with alpha, so a glyph's painter may
// leave pixels untouched and the ground behind the control shows there. A Ground entry does not
// allow that.
ArtEntry Glyph(int id, int w, int h, S state, L language, ArtPainter paint, const char* caption = "")
{
    return Painted(id, ArtKind::Bitmap, w, h, state, language, paint, caption);
}

// FindArt still returns such an entry, but its kind, zero size and null painter each make the
// drawing code refuse it. Callers therefore get the same invalid bitmap as for an id the table
// does not know.
ArtEntry Absent(int id)
{
    return {id, ArtKind::Absent, 0, 0, S::Normal, L::Both, "", "", nullptr};
}

// Channel select buttons: the current channel's picture (the button's on set), then the
// normal and hover pictures of the others (its off set).
void AddSelectButton(std::vector<ArtEntry>& table, int current, int normal, int hover, const char* caption)
{
    // The three pictures share one size, so changing between them never alters the button's
    // extent. Checked gives the accent face with white text; the other two keep the ordinary text
    // colour.
    table.push_back(Face(current, 48, 25, S::Checked, L::Both, caption, caption));
    table.push_back(Face(normal, 48, 25, S::Normal, L::Both, caption, caption));
    table.push_back(Face(hover, 48, 25, S::Hover, L::Both, caption, caption));
}

// The firmware update dialog's buttons: faces with captions for the three that show, a
// plain face for the two it keeps hidden. The visible ones share one width, wide enough
// for "Factory Reset", so they stand as a column.
void AddUpgradeButtons(std::vector<ArtEntry>& table)
{
    // A null en marks a button that gets plain faces without a caption; cn is read only when en is
    // set.
    struct Look {
        int id;
        int width, height;
        const char* en;
        const char* cn;
    };
    static constexpr Look LOOKS[] = {
        {IDC_UPG_FACTORY_RESET, 84, 21, "Factory Reset", "恢复出厂设置"},
        {IDC_UPG_BROWSE, 84, 24, "Browse", "浏览"},
        {IDC_UPG_START, 84, 21, "Start", "开始更新"},
        {IDC_UPG_CANCEL, 36, 17, nullptr, nullptr},
        {IDC_UPG_CLOSE, 33, 15, nullptr, nullptr},
    };
    // The position in this array is also the index into each button's picture ids: 0 is normal, 1
    // hover and 2 pressed. Reordering it would attach the wrong look to every id.
    static constexpr S STATES[] = {S::Normal, S::Hover, S::Pressed};
    for (const UpgradeButtonArt& art : UPGRADE_BUTTON_ART)
        for (const Look& look : LOOKS) {
            // The looks are matched to the picture ids by control id, so the two lists may be in
            // different orders. A button in UPGRADE_BUTTON_ART without a look here adds no
            // entries, and its pictures then count as unknown.
            if (look.id != art.id)
                continue;
            for (int k = 0; k < 3; ++k) {
                const std::size_t i = std::size_t(k);
                if (!look.en) {
                    // Each language has its own picture ids even for a plain face, so both have to
                    // be entered, or the button would find no picture in one of the languages.
                    table.push_back(Placeholder(art.chinese[i], look.width, look.height, STATES[i]));
                    table.push_back(Placeholder(art.english[i], look.width, look.height, STATES[i]));
                    continue;
                }
                table.push_back(Face(art.chinese[i], look.width, look.height, STATES[i], L::Chinese, look.en, look.cn));
                table.push_back(Face(art.english[i], look.width, look.height, STATES[i], L::English, look.en, look.cn));
            }
        }
}

// ---- speaker roles, channel linking and the centre/sub layout: the pair-link and
// model-select dialogs and the select buttons of outputs 4 and 5 in each layout ----
void AddLinkAndLayoutArt(std::vector<ArtEntry>& table)
{
    // The size comes from the dialog's own layout map, so a change of the dialog's size reaches
    // its ground without an edit here.
    const wxSize back = SizeOf(CH_LINK_DLG_SIZE);
    // One caption string holds all the texts of the ground, divided by '|' in the form
    // SplitCaption takes apart. Both languages need the same number of parts in the same order,
    // since a part is known only by its position.
    const char* const linkEn = "Which channel data should be applied?|Copy left to right|Copy right to left";
    const char* const linkCn = "选择哪个通道为基准?|左声道复制到右声道|右声道复制到左声道";
    // A Ground entry is drawn into a bitmap without alpha, so its painter has to cover every
    // pixel; whatever it left out would have no defined colour.
    table.push_back({IDB_CH_LINK_BACK_CN, ArtKind::Ground, back.x, back.y, S::Normal, L::Chinese, linkEn, linkCn,
                     PaintPairLinkGround});
    table.push_back({IDB_CH_LINK_BACK_EN, ArtKind::Ground, back.x, back.y, S::Normal, L::English, linkEn, linkCn,
                     PaintPairLinkGround});
    static constexpr S STATES[] = {S::Normal, S::Hover, S::Pressed};
    // One control's rectangle stands for its whole group: the left-to-right choice gives the size
    // of the choice pictures, and OK gives that of Cancel as well. The controls of a group must
    // therefore keep equal sizes in the dialog map.
    const wxSize choice = SizeOf(CHLinkDlgControlOf(IDC_LINK_LEFT_TO_RIGHT).rect);
    const wxSize button = SizeOf(CHLinkDlgControlOf(IDC_LINK_OK).rect);
    for (std::size_t k = 0; k < 3; ++k) {
        // The choice pictures serve both languages because they carry no text; the wording of the
        // choices is handed to the ground's painter instead.
        table.push_back(Glyph(IDB_LINK_CHOICE[k], choice.x, choice.y, STATES[k], L::Both, PaintLinkChoice));
        table.push_back(Face(IDB_LINK_OK_CN[k], button.x, button.y, STATES[k], L::Chinese, "OK", "确定"));
        table.push_back(Face(IDB_LINK_CANCEL_CN[k], button.x, button.y, STATES[k], L::Chinese, "Cancel", "取消"));
        table.push_back(Face(IDB_LINK_OK_EN[k], button.x, button.y, STATES[k], L::English, "OK", "确定"));
        table.push_back(Face(IDB_LINK_CANCEL_EN[k], button.x, button.y, STATES[k], L::English, "Cancel", "取消"));
        // The centre and sub pictures share painter, size, states and an empty caption. For a
        // given state only the id differs, so the id is what tells the two layouts apart.
        table.push_back(Glyph(IDB_CENTRE_MODE[k], SELECT_MODE_PICTURE_WIDTH, SELECT_MODE_PICTURE_HEIGHT, STATES[k],
                              L::Both, PaintCarLayout));
        table.push_back(Glyph(IDB_SUB_MODE[k], SELECT_MODE_PICTURE_WIDTH, SELECT_MODE_PICTURE_HEIGHT, STATES[k],
                              L::Both, PaintCarLayout));
    }
    const char* const layoutEn = "Center + Sub|L-Sub + R-Sub";
    const char* const layoutCn = "中置 + 超低|左超低 + 右超低";
    // Both captions go into each of the two entries; the language field decides which one is
    // drawn, so the ids stay fixed to their language whatever the display language is.
    for (const auto& [id, language] :
         {std::pair{IDB_SELECT_MODAL_BACK_CN, L::Chinese}, {IDB_SELECT_MODAL_BACK_EN, L::English}})
        table.push_back({id, ArtKind::Ground, SELECT_MODAL_BACK_WIDTH, SELECT_MODAL_BACK_HEIGHT, S::Normal, language,
                         layoutEn, layoutCn, PaintSelectModalGround});

    // Select buttons of outputs 4 and 5: current, normal, hover.
    struct SelectLook {
        // The three ids are in the order of the AddSelectButton arguments. These buttons do not
        // use that helper because it enters its pictures for both languages, while each row here
        // belongs to one.
        int current, normal, hover;
        L language;
        const char* caption;
    };
    static constexpr SelectLook LOOKS[] = {
        {537, 536, 535, L::Chinese, "左超低"}, {540, 539, 538, L::Chinese, "右超低"},
        {543, 542, 541, L::English, "L-Sub"},  {546, 545, 544, L::English, "R-Sub"},
        {327, 307, 317, L::English, "Center"}, {328, 308, 318, L::English, "Sub"},
    };
    // The first row, for example, enters 537 as checked, 536 as normal and 535 as hover, all in
    // Chinese. Since the language is fixed, the single caption can fill both slots.
    for (const SelectLook& look : LOOKS) {
        table.push_back(Face(look.current, 48, 25, S::Checked, look.language, look.caption, look.caption));
        table.push_back(Face(look.normal, 48, 25, S::Normal, look.language, look.caption, look.caption));
        table.push_back(Face(look.hover, 48, 25, S::Hover, look.language, look.caption, look.caption));
    }
}

// The preset screens: the load and save dialogs and the preset palette.
void AddPresetScreens(std::vector<ArtEntry>& table)
{
    static constexpr S STATES[] = {S::Normal, S::Hover, S::Pressed};
    // These grounds get an empty caption, so their painter has only the entry's id and language
    // from which to tell the two versions apart.
    for (const auto& [id, language] :
         {std::pair{IDB_LOAD_BACK_CN, L::Chinese}, std::pair{IDB_LOAD_BACK_EN, L::English}})
        table.push_back(Painted(id, ArtKind::Ground, PRESET_DLG_BACK_WIDTH, PRESET_DLG_BACK_HEIGHT, S::Normal, language,
                                PaintSourceLoadGround));
    for (const auto& [id, language] :
         {std::pair{IDB_SAVE_BACK_CN, L::Chinese}, std::pair{IDB_SAVE_BACK_EN, L::English}})
        table.push_back(Painted(id, ArtKind::Ground, PRESET_DLG_BACK_WIDTH, PRESET_DLG_BACK_HEIGHT, S::Normal, language,
                                PaintSourceSaveGround));
    // k picks the state and the picture id together, so every id array used here must hold its ids
    // in the order normal, hover, pressed.
    for (std::size_t k = 0; k < 3; ++k) {
        // The slot buttons carry no text of their own: the button draws the slot's name.
        table.push_back(Face(IDB_PRESET_SLOT[k], PRESET_SLOT_WIDTH, PRESET_SLOT_HEIGHT, STATES[k], L::Both, "", ""));
        table.push_back(Face(IDB_LOAD_IMPORT_CN[k], PRESET_FILE_BUTTON_WIDTH, PRESET_FILE_BUTTON_HEIGHT, STATES[k],
                             L::Chinese, "Import", "导入"));
        table.push_back(Face(IDB_LOAD_IMPORT_EN[k], PRESET_FILE_BUTTON_WIDTH, PRESET_FILE_BUTTON_HEIGHT, STATES[k],
                             L::English, "Import", "导入"));
        table.push_back(Face(IDB_SAVE_FILE_CN[k], PRESET_FILE_BUTTON_WIDTH, PRESET_FILE_BUTTON_HEIGHT, STATES[k],
                             L::Chinese, "Save", "保存"));
        table.push_back(Face(IDB_SAVE_FILE_EN[k], PRESET_FILE_BUTTON_WIDTH, PRESET_FILE_BUTTON_HEIGHT, STATES[k],
                             L::English, "Save", "保存"));
    }
    // The choice buttons: an empty ring, a lit ring, the filled dot of the chosen one.
    table.push_back(Glyph(IDB_SAVE_CHOICE[0], SAVE_CHOICE_SIZE, SAVE_CHOICE_SIZE, S::Normal, L::Both, PaintRadioDot));
    table.push_back(Glyph(IDB_SAVE_CHOICE[1], SAVE_CHOICE_SIZE, SAVE_CHOICE_SIZE, S::Hover, L::Both, PaintRadioDot));
    // The third picture of this set is the checked one, not the pressed one as in STATES, which is
    // why the set is written out and kept out of the loop above.
    table.push_back(Glyph(IDB_SAVE_CHOICE[2], SAVE_CHOICE_SIZE, SAVE_CHOICE_SIZE, S::Checked, L::Both, PaintRadioDot));
    // The palette: its ground with the title in both languages, the style faces, the close box.
    table.push_back({IDB_PALETTE_BACK, ArtKind::Ground, PALETTE_BACK_WIDTH, PALETTE_BACK_HEIGHT, S::Normal, L::Both,
                     "音效选择", "音效选择", PaintPaletteGround});
    // An empty caption makes DrawCentredCaption return at once, which leaves a bare face for a
    // text drawn at run time.
    table.push_back(Face(IDB_PALETTE_STYLE, PALETTE_STYLE_WIDTH, PALETTE_STYLE_HEIGHT, S::Normal, L::Both, "", ""));
    table.push_back(
        Face(IDB_PALETTE_STYLE_HOVER, PALETTE_STYLE_WIDTH, PALETTE_STYLE_HEIGHT, S::Hover, L::Both, "", ""));
    table.push_back(
        Glyph(IDB_PALETTE_CLOSE, PALETTE_CLOSE_SIZE, PALETTE_CLOSE_SIZE, S::Normal, L::Both, PaintWindowButton, "x"));
    table.push_back(Glyph(IDB_PALETTE_CLOSE_HOVER, PALETTE_CLOSE_SIZE, PALETTE_CLOSE_SIZE, S::Hover, L::Both,
                          PaintWindowButton, "x"));
}

// ---- the mixer panel: its grounds and its close button ----
void AddMixerArt(std::vector<ArtEntry>& table)
{
    // Seven parts: the title, the input and output headings, then the four high-level inputs. A
    // part added to one language has to be added to the other at the same place.
    const char* const en = "Mixer|IN|OUT|Hi-Level1|Hi-Level2|Hi-Level3|Hi-Level4";
    const char* const cn = "混音|输入|输出|高电平1|高电平2|高电平3|高电平4";
    table.push_back({IDB_MIXER_BACK_EN, ArtKind::Ground, MIXER_BACK_WIDTH, MIXER_BACK_HEIGHT, S::Normal, L::English, en,
                     cn, PaintMixerGround});
    table.push_back({IDB_MIXER_BACK_CN, ArtKind::Ground, MIXER_BACK_WIDTH, MIXER_BACK_HEIGHT, S::Normal, L::Chinese, en,
                     cn, PaintMixerGround});
    table.push_back(
        Glyph(IDB_MIXER_CLOSE, MIXER_CLOSE_WIDTH, MIXER_CLOSE_HEIGHT, S::Normal, L::Both, PaintWindowButton, "x"));
    table.push_back(
        Glyph(IDB_MIXER_CLOSE_HOVER, MIXER_CLOSE_WIDTH, MIXER_CLOSE_HEIGHT, S::Hover, L::Both, PaintWindowButton, "x"));
}

// ---- the delay manager: its grounds, its buttons (the mode-file buttons serve the form's
// hidden ones too), the unit button of each unit and the listening-position buttons ----
void AddDelayManagerArt(std::vector<ArtEntry>& table)
{
    // Eight parts: six output names, then the labels for the listening position and the unit. As
    // with the other grounds, the position of a part is its only identity.
    const char* const en = "FL|FR|SL|SR|Center|ULF|Listening position|Unit";
    const char* const cn = "前左|前右|后左|后右|中置|超低|听音位置|单位";
    const wxSize ground = SizeOf(DELAY_DLG_SIZE);
    table.push_back(
        {IDB_DELAY_BACK_EN, ArtKind::Ground, ground.x, ground.y, S::Normal, L::English, en, cn, PaintDelayDlgGround});
    table.push_back(
        {IDB_DELAY_BACK_CN, ArtKind::Ground, ground.x, ground.y, S::Normal, L::Chinese, en, cn, PaintDelayDlgGround});
    // The id has two uses below: in CAPTIONS it is a control id to match against, in UNITS a
    // number to add to a picture id.
    struct Caption {
        int id;
        const char* en;
        const char* cn;
    };
    static constexpr Caption CAPTIONS[] = {{IDC_DELAY_LOAD, "Load", "读取"},
                                           {IDC_DELAY_SAVE, "Save", "保存"},
                                           {IDC_DELAY_OK, "OK", "确定"},
                                           {IDC_DELAY_CANCEL, "Cancel", "取消"}};
    static constexpr S STATES[] = {S::Normal, S::Hover, S::Pressed};
    constexpr int W = DELAY_BUTTON_WIDTH, H = DELAY_BUTTON_HEIGHT;
    for (const DelayButtonArt& art : DELAY_BUTTON_ART)
        for (const Caption& caption : CAPTIONS) {
            // A button of DELAY_BUTTON_ART that has no caption row adds nothing, so a new button
            // needs a row in both places before its pictures can be found.
            if (caption.id != art.id)
                continue;
            // OK and Cancel share their hover picture with their pressed one.
            const int pictures = art.chinese[1] == art.chinese[2] ? 2 : 3;
            // When hover and pressed share an id, the third round would enter that id a second
            // time with another state, and a lookup could then return either. Only the Chinese ids
            // are compared, so the English ones have to be shared in the same way.
            for (int k = 0; k < pictures; ++k) {
                const std::size_t i = std::size_t(k);
                table.push_back(Face(art.chinese[i], W, H, STATES[i], L::Chinese, caption.en, caption.cn));
                table.push_back(Face(art.english[i], W, H, STATES[i], L::English, caption.en, caption.cn));
            }
        }
    // The ids are offsets 0 to 2, not control ids.
    static constexpr Caption UNITS[] = {{0, "ms", "毫秒"}, {1, "cm", "厘米"}, {2, "inch", "英寸"}};
    for (const Caption& unit : UNITS) {
        // Each base id must be followed by two more for the other units: "inch" has offset 2, so
        // its pictures are base + 2 in all four sets. The unit order is therefore fixed by the
        // picture ids, and the four runs of three must not overlap.
        table.push_back(Face(IDB_DELAY_UNIT_EN + unit.id, W, H, S::Normal, L::English, unit.en, unit.cn));
        table.push_back(Face(IDB_DELAY_UNIT_EN_HOVER + unit.id, W, H, S::Hover, L::English, unit.en, unit.cn));
        table.push_back(Face(IDB_DELAY_UNIT_CN + unit.id, W, H, S::Normal, L::Chinese, unit.en, unit.cn));
        table.push_back(Face(IDB_DELAY_UNIT_CN_HOVER + unit.id, W, H, S::Hover, L::Chinese, unit.en, unit.cn));
    }
    // The lit seat has a single picture, while the unlit one has a normal and a hover picture.
    // Changing the look of a lit seat under the mouse would need a further id.
    table.push_back(
        Glyph(IDB_DELAY_SEAT_ON, DELAY_SEAT_WIDTH, DELAY_SEAT_HEIGHT, S::Checked, L::Both, PaintSeatButton));
    table.push_back(
        Glyph(IDB_DELAY_SEAT_OFF, DELAY_SEAT_WIDTH, DELAY_SEAT_HEIGHT, S::Normal, L::Both, PaintSeatButton));
    table.push_back(
        Glyph(IDB_DELAY_SEAT_OFF_HOVER, DELAY_SEAT_WIDTH, DELAY_SEAT_HEIGHT, S::Hover, L::Both, PaintSeatButton));
}

// Entries may be added in any order, because the final sort settles it. What matters is that no id
// is entered twice, including ids computed in the loops and those taken from the dialog maps.
std::vector<ArtEntry> MakeTable()
{
    std::vector<ArtEntry> t = {
        // ---- the form's backgrounds ----
        {284, ArtKind::Ground, 1280, 686, S::Normal, L::English, "", "", PaintFormBackground},
        {285, ArtKind::Ground, 1280, 686, S::Normal, L::Chinese, "", "", PaintFormBackground},

        // ---- top bar ----
        ConnectFace(8753, 60, 23, S::Normal, L::English, "Connect", "连接"),
        ConnectFace(8742, 60, 23, S::Hover, L::English, "Connect", "连接"),
        ConnectFace(8751, 60, 23, S::Normal, L::Chinese, "Connect", "连接"),
        ConnectFace(8740, 60, 23, S::Hover, L::Chinese, "Connect", "连接"),
        ConnectFace(8743, 60, 23, S::Checked, L::English, "Connected", "已连接"),
        ConnectFace(8752, 60, 23, S::CheckedHover, L::English, "Connected", "已连接"),
        ConnectFace(8741, 60, 23, S::Checked, L::Chinese, "Connected", "已连接"),
        ConnectFace(8750, 60, 23, S::CheckedHover, L::Chinese, "Connected", "已连接"),
        Face(766, MENU_BUTTON_WIDTH, 18, S::Normal, L::English, "Setup", "设置"),
        Face(765, MENU_BUTTON_WIDTH, 18, S::Hover, L::English, "Setup", "设置"),
        Face(451, MENU_BUTTON_WIDTH, 18, S::Normal, L::Chinese, "Setup", "设置"),
        Face(443, MENU_BUTTON_WIDTH, 18, S::Hover, L::Chinese, "Setup", "设置"),
        Face(771, MENU_BUTTON_WIDTH, 18, S::Normal, L::English, "Preset", "音效"),
        Face(770, MENU_BUTTON_WIDTH, 18, S::Hover, L::English, "Preset", "音效"),
        Face(692, MENU_BUTTON_WIDTH, 18, S::Normal, L::Chinese, "Preset", "音效"),
        Face(693, MENU_BUTTON_WIDTH, 18, S::Hover, L::Chinese, "Preset", "音效"),
        Glyph(773, 18, 18, S::Normal, L::English, PaintFaderGlyph),
        Glyph(772, 18, 18, S::Hover, L::English, PaintFaderGlyph),
        Glyph(696, 18, 18, S::Normal, L::Chinese, PaintFaderGlyph),
        Glyph(697, 18, 18, S::Hover, L::Chinese, PaintFaderGlyph),
        Glyph(767, 18, 18, S::Checked, L::English, PaintLink),
        Glyph(768, 18, 18, S::Hover, L::English, PaintLink),
        Glyph(769, 18, 18, S::Normal, L::English, PaintLink),
        Glyph(755, 18, 18, S::Checked, L::Chinese, PaintLink),
        Glyph(698, 18, 18, S::Hover, L::Chinese, PaintLink),
        Glyph(699, 18, 18, S::Normal, L::Chinese, PaintLink),
        Glyph(444, 18, 12, S::Normal, L::Both, PaintWindowButton, "-"),
        Glyph(445, 18, 12, S::Hover, L::Both, PaintWindowButton, "-"),
        Glyph(446, 18, 12, S::Normal, L::Both, PaintWindowButton, "x"),
        Glyph(447, 18, 12, S::Hover, L::Both, PaintWindowButton, "x"),

        // ---- mutes and polarity: state 1 = sound on, resp. inverted ----
        Glyph(238, 23, 18, S::Checked, L::Both, PaintMute),
        Glyph(237, 23, 18, S::CheckedHover, L::Both, PaintMute),
        Glyph(239, 23, 18, S::Normal, L::Both, PaintMute),
        Glyph(547, 23, 18, S::Hover, L::Both, PaintMute),
        Glyph(235, 23, 18, S::Checked, L::Both, PaintMute),
        Glyph(234, 23, 18, S::CheckedHover, L::Both, PaintMute),
        Glyph(236, 23, 18, S::Normal, L::Both, PaintMute),
        Glyph(548, 23, 18, S::Hover, L::Both, PaintMute),
        Face(3320, 23, 18, S::Checked, L::English, "Pol-", "反相"),
        Face(3323, 23, 18, S::CheckedHover, L::English, "Pol-", "反相"),
        Face(3322, 23, 18, S::Normal, L::English, "Pol+", "正相"),
        Face(3321, 23, 18, S::Hover, L::English, "Pol+", "正相"),
        Face(3324, 23, 18, S::Checked, L::Chinese, "Pol-", "反相"),
        Face(3327, 23, 18, S::CheckedHover, L::Chinese, "Pol-", "反相"),
        Face(3326, 23, 18, S::Normal, L::Chinese, "Pol+", "正相"),
        Face(3325, 23, 18, S::Hover, L::Chinese, "Pol+", "正相"),

        // ---- curve buttons ----
        // Square and no wider than the gap before their labels (the template puts the
        // labels 15 pixels to the right of the buttons).
        Glyph(684, CURVE_BUTTON_SIZE, CURVE_BUTTON_SIZE, S::Checked, L::Both, PaintCurveGlyph),
        Glyph(683, CURVE_BUTTON_SIZE, CURVE_BUTTON_SIZE, S::Normal, L::Both, PaintCurveGlyph),
        Glyph(682, CURVE_BUTTON_SIZE, CURVE_BUTTON_SIZE, S::Hover, L::Both, PaintCurveGlyph),

        // ---- EQ reset and all bypass ----
        // Wider than their 26 units: "EQ Reset" and "均衡复位" read at the form's small text
        // height, and the gap to the next button and the panel's edge leaves the room.
        Face(553, EQ_TOOL_WIDTH, 21, S::Normal, L::English, "EQ Reset", "均衡复位"),
        Face(554, EQ_TOOL_WIDTH, 21, S::Hover, L::English, "EQ Reset", "均衡复位"),
        Face(390, EQ_TOOL_WIDTH, 21, S::Normal, L::Chinese, "EQ Reset", "均衡复位"),
        Face(389, EQ_TOOL_WIDTH, 21, S::Hover, L::Chinese, "EQ Reset", "均衡复位"),
        Face(549, EQ_TOOL_WIDTH, 21, S::Normal, L::English, "Bypass", "直通"),
        Face(550, EQ_TOOL_WIDTH, 21, S::Hover, L::English, "Bypass", "直通"),
        Face(551, EQ_TOOL_WIDTH, 21, S::Checked, L::English, "Bypass", "直通"),
        Face(552, EQ_TOOL_WIDTH, 21, S::CheckedHover, L::English, "Bypass", "直通"),
        Face(430, EQ_TOOL_WIDTH, 21, S::Normal, L::Chinese, "Bypass", "直通"),
        Face(429, EQ_TOOL_WIDTH, 21, S::Hover, L::Chinese, "Bypass", "直通"),
        Face(422, EQ_TOOL_WIDTH, 21, S::Checked, L::Chinese, "Bypass", "直通"),
        Face(421, EQ_TOOL_WIDTH, 21, S::CheckedHover, L::Chinese, "Bypass", "直通"),

        // ---- delay units (radio look) ----
        Glyph(686, 15, 14, S::Normal, L::Both, PaintRadioDot),
        Glyph(685, 15, 14, S::Hover, L::Both, PaintRadioDot),
        Glyph(687, 15, 14, S::Checked, L::Both, PaintRadioDot),

        // ---- drop-list faces ----
        Glyph(240, 75, 19, S::Normal, L::Both, PaintDropFace),
        Glyph(241, 75, 19, S::Hover, L::Both, PaintDropFace),

        // ---- progress fill and track ----
        Glyph(410, 303, 25, S::Active, L::Both, PaintProgressFill),
        Glyph(411, 303, 25, S::Normal, L::Both, PaintProgressTrack),

        // ---- speaker pictures (PNG) ----
        Painted(434, ArtKind::Png, 24, 14, S::Normal, L::Both, PaintTweeter),
        Painted(433, ArtKind::Png, 24, 14, S::Hover, L::Both, PaintTweeter),
        Painted(432, ArtKind::Png, 24, 14, S::Normal, L::Both, PaintWoofer),
        Painted(431, ArtKind::Png, 24, 14, S::Hover, L::Both, PaintWoofer),

        // ---- sliders ----
        // Channels are as wide as the thumb and its margins (gain 5 + 21 + 5, extra levels
        // 2 + 21 + 2, master 3 + 18 + 3 high); thumbs carry the key colour in their corners.
        Glyph(283, 31, 110, S::Normal, L::Both, PaintSliderChannel),
        Glyph(281, 31, 110, S::Active, L::Both, PaintSliderChannel),
        Glyph(764, 25, 110, S::Normal, L::Both, PaintSliderChannel),
        Glyph(763, 25, 110, S::Active, L::Both, PaintSliderChannel),
        Glyph(420, 34, 117, S::Normal, L::Both, PaintEqSliderChannel),  // EQ band gain
        Glyph(217, 34, 117, S::Active, L::Both, PaintEqSliderChannel),
        Glyph(218, 21, 12, S::Normal, L::Both, PaintSliderThumb),
        Glyph(219, 21, 12, S::Active, L::Both, PaintSliderThumb),
        Glyph(394, 215, 24, S::Normal, L::Both, PaintSliderChannel),
        Glyph(357, 215, 24, S::Active, L::Both, PaintSliderChannel),
        Glyph(681, 12, 18, S::Normal, L::Both, PaintSliderThumb),
        Glyph(745, 61, 14, S::Normal, L::Both, PaintSliderChannel),  // mixer cells
        Glyph(744, 61, 14, S::Active, L::Both, PaintSliderChannel),
        Glyph(740, 8, 12, S::Normal, L::Both, PaintSliderThumb),
        Glyph(743, 8, 12, S::Active, L::Both, PaintSliderThumb),

        // ---- the EQ panel: its ground (row titles band, frequency, Q, gain, bypass) and
        // the band bypass buttons (state on = bypassed) ----
        {286, ArtKind::Ground, 1055, 243, S::Normal, L::English, "Band|Freq|Q|dB|Bypass", "频段|频率|Q|增益|直通",
         PaintOutputDlgGround},
        {287, ArtKind::Ground, 1055, 243, S::Normal, L::Chinese, "Band|Freq|Q|dB|Bypass", "频段|频率|Q|增益|直通",
         PaintOutputDlgGround},
        Glyph(8830, 15, 15, S::Normal, L::Both, PaintBandBypass),
        Glyph(8831, 15, 15, S::Hover, L::Both, PaintBandBypass),
        Glyph(8832, 15, 15, S::Checked, L::Both, PaintBandBypass),
        Glyph(8833, 15, 15, S::CheckedHover, L::Both, PaintBandBypass),

        // ---- about picture and transfer popup ----
        Painted(IDB_ABOUT_BACK, ArtKind::Bitmap, ABOUT_PICTURE_WIDTH, ABOUT_PICTURE_HEIGHT, S::Normal, L::Both,
                PaintAboutPicture),
        Glyph(IDB_DISPLAY_BACK, DISPLAY_BACK_WIDTH, DISPLAY_BACK_HEIGHT, S::Normal, L::Both, PaintDisplayGround),

        // ---- the EQ graph's watermark, on the plot's fill ----
        {IDB_GRAPH_WATERMARK, ArtKind::Ground, GRAPH_WATERMARK_WIDTH, GRAPH_WATERMARK_HEIGHT, S::Normal, L::Both, "",
         "", PaintGraphWatermark},

        // ---- firmware update dialog: its ground, 286 x 114 dialog units ----
        {IDB_UPGRADE_BACK_CN, ArtKind::Bitmap, 429, 199, S::Normal, L::Chinese, "Update File", "文件",
         PaintUpgradeGround},
        {IDB_UPGRADE_BACK_EN, ArtKind::Bitmap, 429, 199, S::Normal, L::English, "Update File", "文件",
         PaintUpgradeGround},

        // ---- ids that name no picture ----
        Absent(448),
        Absent(449),
    };
    // Seven names for two sets of buttons: the set of six uses the first six, the set of twelve
    // all seven.
    static const char* const channelNames[] = {"CH1", "CH2", "CH3", "CH4", "CH5", "CH6", "CH7/8"};
    // k = 0 gives 423 for the current channel, 403 normal and 413 hover, all "CH1"; k = 5 ends the
    // runs at 428, 408 and 418 with "CH6".
    for (int k = 0; k < 6; ++k)
        AddSelectButton(t, 423 + k, 403 + k, 413 + k, channelNames[k]);
    for (int k = 0; k < 12; ++k) {
        // This test also keeps the index inside channelNames. k = 6 gives 662, 646 and 621 with
        // "CH7/8"; from k = 7 on (663, 647 and 622) the buttons have no name and get plain faces.
        if (k < 7)
            AddSelectButton(t, 656 + k, 640 + k, 615 + k, channelNames[k]);
        else
            for (int id : {656 + k, 640 + k, 615 + k})
                t.push_back(Placeholder(id, 48, 25));
    }
    // The order of these five calls does not matter, but they have to run before the sort at the
    // end.
    AddUpgradeButtons(t);
    AddLinkAndLayoutArt(t);
    AddPresetScreens(t);
    AddMixerArt(t);
    AddDelayManagerArt(t);
    // Buttons the form keeps hidden: plain faces of the right size.
    for (int j = 0; j < 4; ++j)
        for (int id : {8701 + j, 8711 + j, 8721 + j, 8731 + j})
            t.push_back(Placeholder(id, 39, 21));
    for (int id : {3310, 3311, 3312, 3313, 3316, 3317, 3318, 3319, 3300, 3301,
                   3302, 3303, 8810, 8811, 8812, 8813, 8820, 8821, 8822, 8823})
        t.push_back(Placeholder(id, 39, 21));
    // The language button, the role reset and "Link56".
    for (int id : {8700, 8710, 8720, 8730, 694, 695, 3330, 3331})
        t.push_back(Placeholder(id, 39, 21));
    // The second openers of the palette and the mixer, and the pair-link buttons.
    for (int id : {384, 383, 386, 385})
        t.push_back(Placeholder(id, 18, 18));
    // These three match the 23 by 18 size of the mute and polarity pictures, so they are kept
    // apart from the 18 by 18 ones above.
    for (int id : {392, 391, 393})
        t.push_back(Placeholder(id, 23, 18));
    // The routing matrix: input i's button shows 725 + i when routed, 700 + i (712 + i
    // hovered) when not.
    for (int i = 0; i < 12; ++i) {
        // Input 3, for example, uses 728 when routed, 703 when not and 715 when hovered. The runs
        // are 700 to 711, 712 to 723 and 725 to 736, so a thirteenth input would make 712 both a
        // normal and a hover picture; more inputs need new ids.
        t.push_back(Placeholder(725 + i, 23, 18, S::Checked));
        t.push_back(Placeholder(700 + i, 23, 18, S::Normal));
        t.push_back(Placeholder(712 + i, 23, 18, S::Hover));
    }
    // FindArt depends on this order. The sort does not keep equal elements in their original
    // order, so with a repeated id it would be left open which entry comes first and is found.
    std::sort(t.begin(), t.end(), [](const ArtEntry& a, const ArtEntry& b) { return a.id < b.id; });
    return t;
}

}  // namespace

// The table is built on the first call, and the language does not guarantee any particular moment
// before that. Later calls return the same object, which is const, so references to it and
// pointers to its entries remain valid.
const std::vector<ArtEntry>& ArtTable()
{
    static const std::vector<ArtEntry> table = MakeTable();
    return table;
}

// Returns null for an unknown id. The pointer leads into the shared table, so callers must not
// free it, and they have to check the kind as well, since an Absent entry is found like any other.
const ArtEntry* FindArt(int id)
{
    const auto& table = ArtTable();
    const auto it =
        std::lower_bound(table.begin(), table.end(), id, [](const ArtEntry& entry, int key) { return entry.id < key; });
    // The search stops at the first entry whose id is not less than the one asked for. For an id
    // in a gap that is the next larger entry, so the equality test is needed to avoid handing out
    // the wrong picture.
    return it != table.end() && it->id == id ? &*it : nullptr;
}

// An entry tied to a language overrides the caller's wish; only one marked Both follows it.
// Picture 766 gives "Setup" even when Chinese is asked for, while 451 gives "设置" in either case.
const char* ArtCaption(const ArtEntry& entry, bool chinese)
{
    if (entry.language == ArtLanguage::English)
        chinese = false;
    else if (entry.language == ArtLanguage::Chinese)
        chinese = true;
    return chinese ? entry.captionCn : entry.captionEn;
}

// Gives a readable name that can be kept without copying, since it is a string literal. A new
// state needs a case here.
const char* ArtStateName(ArtState state)
{
    switch (state) {
    case ArtState::Normal: return "normal";
    case ArtState::Hover: return "hover";
    case ArtState::Pressed: return "pressed";
    case ArtState::Checked: return "checked";
    case ArtState::CheckedHover: return "checked hover";
    case ArtState::CheckedPressed: return "checked pressed";
    case ArtState::Disabled: return "disabled";
    case ArtState::Active: return "active";
    }
    // Reached only by a value outside the listed states; the empty string spares callers a null
    // check.
    return "";
}
