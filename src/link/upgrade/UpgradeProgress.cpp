/*
 * Turns the reply to a firmware frame into what the user sees. The frame's code picks a row of
 * kPhases, which gives the status text and the change to the "programming" mark kept in the
 * command object. The bar moves for codes without a row too, while the end codes may also post the
 * done message.
 */
#include "link/upgrade/UpgradeProgress.h"

#include <array>

#include "link/DeviceMessages.h"
#include "link/LinkGlobals.h"
#include "link/upgrade/UpgradeSequence.h"
#include "link/upgrade/UpgradeStatus.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"

void SetUpgradeStatusText(const std::string& text)
{
    // The pointer is loaded once, so the one tested is the one used even if another thread
    // replaces it in between.
    if (IUpgradeStatus* status = g_pUpgradeStatus.load())
        status->SetStatusText(text);
}

namespace {

enum class Mark { KEEP, CLEAR, SET };

struct PhaseRow {
    int code;
    const char* chinese;  // null: the status line stays as it is
    const char* english;
    Mark mark;
    bool onlyWhileClear;  // the text only while the "programming" mark is clear
};

constexpr std::array<PhaseRow, 8> kPhases = {{
    {UPG_DSP_BEGIN, "设备升级准备就绪", "Equipment upgrade ready", Mark::CLEAR, false},
    {UPG_DSP_HEADER, nullptr, nullptr, Mark::CLEAR, false},
    {UPG_DSP_DATA, "数据传输", "Programming......", Mark::SET, true},
    {UPG_DSP_END, "更新完成!", "Update successfully!", Mark::CLEAR, false},
    {UPG_CTRL_BEGIN, nullptr, nullptr, Mark::KEEP, false},
    {UPG_CTRL_PREPARE, "数据传输", nullptr, Mark::SET, false},
    {UPG_CTRL_DATA, "DSP更新开始", "Programming......", Mark::SET, false},
    {UPG_CTRL_END, "DSP更新完成!", "DSP end of the update!", Mark::CLEAR, false},
}};

const PhaseRow* FindPhase(int code)
{
    for (const PhaseRow& row : kPhases)
        if (row.code == code)
            return &row;
    return nullptr;
}

}  // namespace

void CUpgradeProgress::OnFirmwareReply(CKTVCommand& command, const CSendData& head)
{
    IProgressSink* bar = g_pUpgradeProgress.load();
    const int position = bar ? bar->GetPos() : 0;
    const PhaseRow* row = FindPhase(head.GetCommand());
    // Only an acknowledgement completes the last frame: a send-again reply to it makes
    // it go out again, and the update goes on (or fails) from there.
    const bool acknowledged = command.GetReplyKind() == REPLY_ACK;
    if (row && (!IsLastUpgradeFrame(row->code) || acknowledged)) {
        const char* text = LanguageText(m_bChinese, row->chinese, row->english);
        // The first 178 reply finds the mark cleared by 176 or 177, shows its text and sets the
        // mark; later 178 replies then leave the status line alone.
        if (text && !(row->onlyWhileClear && command.GetPhaseTextShown()))
            SetUpgradeStatusText(text);
        if (row->mark != Mark::KEEP)
            command.SetPhaseTextShown(row->mark == Mark::SET);
        if (row->code == UPG_DSP_END) {
            g_bUpgradeDone = 1;
            command.PostToOwner(WM_UPGRADE_DONE, 0, DONE_LPARAM);
        } else if (row->code == UPG_CTRL_END && !m_Sequence.IsDspImageLoaded()) {
            // The controller's end posts the message only when no processor image was loaded, and
            // leaves g_bUpgradeDone as it is.
            command.PostToOwner(WM_UPGRADE_DONE, 0, DONE_LPARAM);
        }
    }
    if (bar)
        bar->SetPos(position + 1);
}
