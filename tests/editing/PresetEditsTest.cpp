// The preset screens' plain decisions: the menus of each language and where they open, the
// slot captions, the byte cut of names, and what a store, recall or delete of a slot does
// to the name fields and asks of the view.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editing/PresetFileCommands.h"
#include "editing/PresetSlots.h"
#include "editing/ViewHost.h"
#include "editing/ViewMenus.h"
#include "link/LinkGlobals.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "support/MessagesRecorder.h"
#include "support/ViewHostStub.h"

namespace {

// Menus, captions and cut names are checked as plain return values, while slot edits are checked
// by their effects: the names left in the global preset images and the calls asked of the view.
// IdsOf and TextsOf keep the item order, so a menu with its items swapped fails. For slot edits,
// ViewRecorder logs the calls into one list and the message recorder supplies the answer to a
// question. The fixture resets the program state before and after each test because the images and
// the online flag are global.
std::vector<int> IdsOf(const std::vector<PopupMenuItem>& items)
{
    std::vector<int> ids;
    for (const PopupMenuItem& item : items)
        ids.push_back(item.id);
    return ids;
}

std::vector<std::string> TextsOf(const std::vector<PopupMenuItem>& items)
{
    std::vector<std::string> texts;
    for (const PopupMenuItem& item : items)
        texts.push_back(item.text);
    return texts;
}

TEST(ViewMenus, EachLanguageHasItsOwnItemsAndCommands)
{
    EXPECT_EQ(IdsOf(SettingsMenuItems(false)), (std::vector<int>{32777, 32776}));
    EXPECT_EQ(TextsOf(SettingsMenuItems(false)), (std::vector<std::string>{"Firmware Update", "About"}));
    EXPECT_EQ(IdsOf(SettingsMenuItems(true)), (std::vector<int>{32777, 32774, 32776}))
        << "the Chinese menu holds the language toggle between its two items";
    EXPECT_EQ(TextsOf(SettingsMenuItems(true)), (std::vector<std::string>{"固件更新", "英文", "关于"}));
    // The preset menu has separate command ids for each language, whereas the settings menu shares
    // 32777 and 32776 between them.
    EXPECT_EQ(IdsOf(PresetMenuItems(false)), (std::vector<int>{32827, 32826}));
    EXPECT_EQ(TextsOf(PresetMenuItems(false)), (std::vector<std::string>{"Open", "Save"}));
    EXPECT_EQ(IdsOf(PresetMenuItems(true)), (std::vector<int>{32771, 32772}));
    EXPECT_EQ(TextsOf(PresetMenuItems(true)), (std::vector<std::string>{"音效调用", "音效保存"}));
    EXPECT_EQ(TextsOf(SlotMenuItems(false)), (std::vector<std::string>{"Load", "Save", "Delete"}));
    EXPECT_EQ(TextsOf(SlotMenuItems(true)), (std::vector<std::string>{"读取", "保存", "删除"}));
}

TEST(ViewMenus, BothPopupsOpenBelowTheSettingsButton)
{
    const wxRect settings(993, 5, 44, 18);  // bottom edge at 23
    // The popup opens 10 to the left of the button's left edge (993) and 5 below its bottom (5 +
    // 18 = 23). The preset popup has the same height and lies 60 further right.
    EXPECT_EQ(SettingsMenuPoint(settings), wxPoint(983, 28));
    EXPECT_EQ(PresetMenuPoint(settings), wxPoint(1043, 28));
}

TEST(ViewMenus, ThePaletteMenuReadsChineseAndNamesItsPreset)
{
    EXPECT_EQ(IdsOf(PaletteMenuItems(1)), (std::vector<int>{700, 701, 702}));
    EXPECT_EQ(IdsOf(PaletteMenuItems(4)), (std::vector<int>{709, 710, 711}));
    EXPECT_EQ(TextsOf(PaletteMenuItems(3)), (std::vector<std::string>{"读取", "保存", "删除"}));
    for (int id = 700; id <= 711; ++id) {
        const PaletteCommand command = PaletteCommandOf(id);
        // Each preset owns three ids in a row from 700, and presets count from 1: 702 gives 5 / 3
        // = 1 and action 2, 703 gives 6 / 3 = 2 and action 0.
        EXPECT_EQ(command.preset, (id - 697) / 3) << id;
        EXPECT_EQ(command.action, (id - 700) % 3) << id;
    }
    // Ids just outside 700..711 give preset 0, which no palette preset uses.
    EXPECT_EQ(PaletteCommandOf(699).preset, 0);
    EXPECT_EQ(PaletteCommandOf(712).preset, 0);
}

struct CutCase {
    const char* name;
    std::string text;
    std::size_t maxBytes;
    std::string expected;
};

// Each of the Chinese characters takes 3 bytes in UTF-8. After "ab" the first one ends at byte 5,
// so a bound of 4 drops it whole and a bound of 5 keeps it.
const CutCase CUT_CASES[] = {
    {"short text stays", "abc", 19, "abc"},
    {"single bytes cut at the bound", std::string(150, 'x'), 99, std::string(99, 'x')},
    {"a character that would be split goes whole", "ab音效", 4, "ab"},
    {"a character that fits stays", "ab音效", 5, "ab音"},
};

TEST(PresetNames, CutsOnlyOnCharacterBoundaries)
{
    for (const CutCase& c : CUT_CASES) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CutToBytes(c.text, c.maxBytes), c.expected);
    }
}

class ViewRecorder : public CViewHostStub {
public:
    void SendCommand(int code, int slot) override { calls.push_back("command " + Two(code, slot)); }
    void SendPreset(int slot, int bPack) override { calls.push_back("send preset " + Two(slot, bPack)); }
    void ReadChannelBlocks(int slot, int bSkipMute) override { calls.push_back("read " + Two(slot, bSkipMute)); }
    int IsDeviceOpen() override { return 1; }
    void ShowPresetName() override { calls.push_back("show name"); }
    CPresetFileCommands& PresetFiles() override { return files; }

    static std::string Two(int a, int b) { return std::to_string(a) + " " + std::to_string(b); }
    std::vector<std::string> calls;
    CCarvelaDoc document;
    // Members are built in declaration order, so document must stay above this one. The view
    // itself is still under construction when it is passed here.
    CPresetFileCommands files{document, *this};
};

std::string StoredName(int slot)
{
    CommLock lock(g_csComm);
    // Slots count from 1 and images from 0. The name is read from the image's first byte up to a
    // zero byte, and copied while the lock is held.
    return std::string(reinterpret_cast<const char*>(g_PresetImage[std::size_t(slot - 1)].data()));
}

std::string LiveName()
{
    CommLock lock(g_csComm);
    return std::string(reinterpret_cast<const char*>(g_CurImage.data()));
}

class PresetSlotEdits : public testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }

    ViewRecorder view;
    CMessagesRecorder messages;
    CPresetSlotEdits edits{view};
};

TEST_F(PresetSlotEdits, CaptionsShowStoredNamesOnlyWhileTheLinkIsOpen)
{
    StoreSlotName(2, "Club");
    StoreSlotName(3, "   ");
    // The arguments are the slot, whether the link is open, and whether the caption is Chinese.
    EXPECT_EQ(SlotCaption(2, true, false), "Club");
    EXPECT_EQ(SlotCaption(2, false, false), "Source2") << "a closed link shows the default caption";
    EXPECT_EQ(SlotCaption(3, true, false), "Source3") << "a name of spaces shows as the default caption";
    EXPECT_EQ(SlotCaption(1, true, true), "音效1");
}

TEST_F(PresetSlotEdits, StoringNamesTheStoredAndLivePresetThenSends)
{
    ASSERT_TRUE(edits.StoreSlot(4, std::string(20, 'n'), 1));
    EXPECT_EQ(StoredName(4), std::string(15, 'n')) << "the processor keeps 15 bytes";
    EXPECT_EQ(LiveName(), std::string(15, 'n'));
    // The name is shown before the preset is sent, and the last argument of StoreSlot arrives
    // unchanged as the second value of the send.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"show name", "send preset 4 1"}));
    EXPECT_TRUE(messages.texts.empty());
}

TEST_F(PresetSlotEdits, ABlankNameIsRefusedAndChangesNothing)
{
    StoreSlotName(5, "Keep");
    for (const char* name : {"", "   "}) {
        SCOPED_TRACE(std::string("name \"") + name + "\"");
        // Cleared on each pass so that every blank name has to raise its own message.
        messages.texts.clear();
        EXPECT_FALSE(edits.StoreSlot(5, name, 0));
        EXPECT_EQ(messages.texts, (std::vector<std::string>{"The name can not be all spaces!"}));
    }
    EXPECT_EQ(StoredName(5), "Keep");
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(PresetSlotEdits, DeleteAsksThenClearsTheNameOnlyWhileOnline)
{
    StoreSlotName(2, "Club");
    g_bOnline = 1;
    messages.answer = false;
    EXPECT_FALSE(edits.DeleteSlotName(2));
    EXPECT_EQ(StoredName(2), "Club") << "a cancelled question deletes nothing";

    messages.answer = true;
    // The question is asked even offline, and the online state decides only after a yes. That is
    // why three calls leave three questions below but a single command.
    g_bOnline = 0;
    EXPECT_FALSE(edits.DeleteSlotName(2));
    EXPECT_EQ(StoredName(2), "Club") << "offline, a confirmed delete changes nothing";
    EXPECT_TRUE(view.calls.empty());

    g_bOnline = 1;
    EXPECT_TRUE(edits.DeleteSlotName(2));
    EXPECT_EQ(StoredName(2), "");
    EXPECT_EQ(view.calls, (std::vector<std::string>{"command 134 2"}));
    EXPECT_EQ(messages.questions, (std::vector<std::string>(3, "Are you delete this Source Data?")));
}

}  // namespace
