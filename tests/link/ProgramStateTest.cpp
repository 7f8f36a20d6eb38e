// The one reset of program state that start-up and the test rigs share, and the link's
// own start values.
#include "link/LinkGlobals.h"

#include <gtest/gtest.h>

#include "link/ProgressSink.h"
#include "link/SendData.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

namespace {

// Does nothing; the reset test only needs an object whose address makes the progress pointers
// non-null.
class NullBar : public IProgressSink {
public:
    void SetRange(int, int) override {}
    void SetPos(int) override {}
    int GetPos() const override { return 0; }
};

TEST(ProgramState, LinkStartValuesAndClearedSerialFlags)
{
    // No reset comes first, because the values under test are those the variables start with.
    EXPECT_EQ(g_strComPort, "NULL");
    EXPECT_EQ(g_nConnectType.load(), CONNECT_USB);
    // Two flags well apart are set, then the whole array is checked, so clearing only part of it
    // would fail.
    g_CommFlags[1] = 1;
    g_CommFlags[13] = 1;
    ClearCommFlags();
    for (const auto& flag : g_CommFlags)
        EXPECT_EQ(flag.load(), 0);
}

// Everything a run or an earlier test may leave behind comes back as start-up leaves it.
TEST(ProgramState, ResetPutsBackWhatStartUpLeaves)
{
    // The globals below will point at these locals, so the reset also has to drop those pointers
    // before the test returns.
    NullBar bar;
    CSendData item;
    int notices = 0;
    // Every value set from here on differs from the one expected after the reset, for example page
    // 0 against 3, so a variable the reset forgot fails its own check.
    g_bChinese = 1;
    g_bChineseMsg = 1;
    g_nCurPage = 0;
    g_nCurChannel = 5;
    g_nDelayUnit = DELAY_UNIT_CM;
    g_bOnline = 1;
    g_bMasterDirty = 1;
    g_bExtraLevelDirty = 1;
    g_strSaveAllPath = "all.dspa";
    g_strSaveAllTitle = "all";
    g_wModelSelect = 255;
    // The lambda holds a reference to the local counter and must not stay installed after this
    // test.
    SetNoticeFunction([&notices](const std::string&) { ++notices; });
    g_bHidOpen = 1;
    g_nConnectType = CONNECT_COM;
    g_bLinkBusy = 1;
    g_bCommPause = 1;
    g_bNoDataReply = 1;
    g_bUpgradeMode = 1;
    g_bUpgradeDone = 1;
    g_nHeadCommandCode = 176;
    g_pDisplayProgress = &bar;
    g_pUpgradeProgress = &bar;
    g_HidOutReport.fill(1);
    g_HidInReport.fill(1);
    g_pLastSendData = &item;
    g_CommFlags[5] = 1;
    g_DeviceIdText.fill('x');
    g_strHidPath = "/dev/hidraw0";
    g_strFirmwarePath = "a.MVA";
    g_HidPathList = {"/dev/hidraw0"};

    ResetProgramState();

    EXPECT_EQ(g_bChinese, 0);
    EXPECT_EQ(g_bChineseMsg, 0);
    // Start-up selects page 3, so zeroing everything would not be enough.
    EXPECT_EQ(g_nCurPage, 3);
    EXPECT_EQ(g_nCurChannel, 0);
    EXPECT_EQ(g_nDelayUnit, DELAY_UNIT_MS);
    EXPECT_EQ(g_bOnline.load(), 0);
    EXPECT_EQ(g_bMasterDirty.load(), 0);
    EXPECT_EQ(g_bExtraLevelDirty.load(), 0);
    EXPECT_TRUE(g_strSaveAllPath.empty());
    EXPECT_TRUE(g_strSaveAllTitle.empty());
    EXPECT_EQ(g_wModelSelect, 0) << "the images were not reset";
    EXPECT_EQ(g_nIdentifyCode, 136);
    EXPECT_EQ(g_bHidOpen.load(), 0);
    EXPECT_EQ(g_nConnectType.load(), CONNECT_USB);
    EXPECT_EQ(g_bLinkBusy.load(), 0);
    EXPECT_EQ(g_bCommPause.load(), 0);
    EXPECT_EQ(g_bNoDataReply.load(), 0);
    EXPECT_EQ(g_bUpgradeMode.load(), 0);
    EXPECT_EQ(g_bUpgradeDone.load(), 0);
    EXPECT_EQ(g_nHeadCommandCode.load(), 0);
    EXPECT_EQ(g_pDisplayProgress.load(), nullptr);
    EXPECT_EQ(g_pUpgradeProgress.load(), nullptr);
    // HidReport{} is all zeros, so the comparison covers the whole report and not just its first
    // byte.
    EXPECT_EQ(g_HidOutReport, HidReport{});
    EXPECT_EQ(g_HidInReport, HidReport{});
    EXPECT_EQ(g_pLastSendData.load(), nullptr);
    EXPECT_EQ(g_CommFlags[5].load(), 0);
    // A zero first byte is enough for the text to read as an empty string.
    EXPECT_EQ(g_DeviceIdText[0], 0);
    EXPECT_TRUE(g_strHidPath.empty());
    EXPECT_TRUE(g_strFirmwarePath.empty());
    EXPECT_TRUE(g_HidPathList.empty());
    // The installed function can't be compared directly, so a notice is shown instead: the counter
    // stays 0 only if the lambda is no longer called.
    ShowNotice("after the reset");
    EXPECT_EQ(notices, 0) << "the notice function outlived the reset";
}

}  // namespace
