/*
 * Turns the screen's transfer actions into request frames and puts them in the command object's
 * queue, in the order the processor is to get them. Edited records are first copied into the live
 * image where a block is built from it. Batch members get rising positions from m_nSendCount, and
 * end marks tell CKTVCommand::ShowReplyProgress which reply finishes the transfer. Several actions
 * switch the sound off before their blocks and restore it afterwards; the old state waits in a
 * member, so two such brackets over the same member must not overlap.
 */
#include "link/LinkBatches.h"

#include <algorithm>
#include <utility>

#include "link/CommThread.h"
#include "link/FrameBuilder.h"
#include "link/KTVCommand.h"
#include "link/LinkGlobals.h"
#include "link/RequestFrame.h"
#include "model/KTV_Data.h"
#include "model/SharedDefine.h"

namespace {

constexpr int LAST_OUTPUT = OUTPUT_COUNT - 1;
constexpr int ITEM_GAIN_GROUP = 31;

// The system reads of the read-back, before the output blocks.
constexpr int HANDSHAKE_CODES[] = {SYS_MASTER, SYS_EXTRA_LEVELS, SYS_CHANNEL_TYPES};

// Which channel closes a link-mode transfer, by the first link-mode button found on.
struct LinkModeEnd {
    int button;
    int channel;
};
constexpr LinkModeEnd LINK_MODE_ENDS[] = {
    {ILinkScreen::LINK_MODE_ALL, 5},
    {ILinkScreen::LINK_MODE_PAIR, 1},
    {ILinkScreen::LINK_MODE_34, 3},
    {ILinkScreen::LINK_MODE_56, 5},
};

std::uint8_t& LiveOnByte(int channel) REQUIRES(g_csComm)
{
    return OutputBlockOf(g_CurImage, channel)[OUT_ON];
}

}  // namespace

CLinkBatches::CLinkBatches(CKTVCommand& command, CCommThread& comm, CKTV_Data& data, ILinkScreen& screen,
                           std::function<void()> showConnectFailure)
    : m_Command(command),
      m_Comm(comm),
      m_Data(data),
      m_Screen(screen),
      m_ShowConnectFailure(std::move(showConnectFailure))
{
}

bool CLinkBatches::IsLinkOpen() const
{
    return m_Comm.IsDeviceOpen() != 0;
}

// ---- queueing helpers -------------------------------------------------------------------

void CLinkBatches::Queue(std::unique_ptr<CSendData> item)
{
    m_Command.AddCommand(std::move(item));
}

// Queues a frame as a numbered part of the batch. A null frame is dropped without using up a
// position. With bKeepPosition the count stays at this frame's own position: three frames at 0, 1
// and 2 leave a count of 2, so a range of 0 to 2 is full at the last reply.
void CLinkBatches::QueueMember(std::unique_ptr<CSendData> item, EndMark end, bool bKeepPosition)
{
    if (!item)
        return;
    item->SetInBatch(1);
    item->SetBatchPos(m_nSendCount);
    item->SetReadBatchEnd(end == EndMark::Read);
    item->SetWriteBatchEnd(end == EndMark::Write);
    if (!bKeepPosition)
        ++m_nSendCount;
    Queue(std::move(item));
}

void CLinkBatches::QueueGainGroup(int channel)
{
    if (CKTV_OutData* output = m_Data.GetOutput(channel))
        if (const std::optional<FrameRequest> request = output->WriteGainGroup(PACK_AND_SEND))
            Queue(BuildRequestFrame(*request));
}

// Runs after the batch is queued, because m_nSendCount gives the upper end of the range. The
// callers still hold g_csComm, under which replies are parsed, so no reply can move the bar before
// its range is set.
void CLinkBatches::OpenProgress(int bOverProgramDlg)
{
    m_nFormRangeUpper = m_nSendCount;
    if (IProgressSink* form = m_Screen.FormProgress()) {
        form->SetRange(0, m_nSendCount);
        form->SetPos(0);
    }
    g_bLinkBusy = 1;
    if (IProgressSink* popup = g_pDisplayProgress.load()) {
        popup->SetRange(0, std::min(m_nSendCount, 0xFFFF));
        popup->SetPos(0);
    }
    m_Screen.ShowProgress(bOverProgramDlg);
}

// The master is muted while a whole set goes in, so the outputs do not sound half-loaded
// settings; both master writes stay outside the batch.
void CLinkBatches::MuteMasterForBatch()
{
    // There is one place for the saved value, so a mute needs its restore before the next mute: a
    // second one would save the 0 written here, and the master would stay muted.
    m_nSavedMasterMute = g_SysBlock[SB_MASTER_MUTE];
    g_SysBlock[SB_MASTER_MUTE] = 0;
    SendCommand(SYS_MASTER, 0);
}

void CLinkBatches::RestoreMasterAfterBatch()
{
    g_SysBlock[SB_MASTER_MUTE] = m_nSavedMasterMute;
    SendCommand(SYS_MASTER, 0);
}

// ---- the connect's requests -----------------------------------------------------------------

void CLinkBatches::QueueHandshake(int bReadBack)
{
    // Without read-back a single request goes out, with no batch position. With it, the three
    // system reads and then the preset names take successive positions, which ReadChannelBlocks
    // continues for slot 0.
    CommLock lock(g_csComm);
    if (!bReadBack) {
        Queue(BuildSystemReadFrame(0, g_nIdentifyCode, g_nDeviceId));
        return;
    }
    for (const int code : HANDSHAKE_CODES)
        QueueMember(BuildSystemReadFrame(0, code, g_nDeviceId));
    for (int slot = 1; slot <= USED_PRESET_COUNT; ++slot)
        QueueMember(BuildSystemReadFrame(slot, SYS_PRESET_NAME, g_nDeviceId));
}

// ---- batches ----------------------------------------------------------------------------------

void CLinkBatches::SendCommand(int code, int slot)
{
    if (!IsLinkOpen())
        return;
    // The master mute helpers come here while their batch already holds g_csComm, so the lock must
    // let one thread take it twice.
    CommLock lock(g_csComm);
    Queue(BuildSystemFrame(slot, code));
}

void CLinkBatches::SendPreset(int slot, int bPack)
{
    if (!IsLinkOpen()) {
        m_ShowConnectFailure();
        return;
    }
    m_nSendCount = 0;
    CommLock lock(g_csComm);
    if (bPack)
        m_Data.SaveToImage();
    else
        MuteMasterForBatch();
    // The name takes position 0, which ShowReplyProgress passes over, and the outputs take 1 to
    // OUTPUT_COUNT. The last output keeps its position, so its reply stands exactly at the end of
    // the range.
    QueueMember(BuildSystemFrame(slot, SYS_PRESET_NAME));
    for (int channel = 0; channel < OUTPUT_COUNT; ++channel) {
        const bool last = channel == LAST_OUTPUT;
        QueueMember(BuildBlockFrame(slot, TYPE_OUTPUT, channel, LIVE_BLOCK, PRESET_EFFECT),
                    last ? EndMark::Write : EndMark::None, last);
    }
    if (!bPack)
        RestoreMasterAfterBatch();
    OpenProgress(1);
}

void CLinkBatches::SendAllPresets()
{
    if (!IsLinkOpen())
        return;
    m_nSendCount = 0;
    CommLock lock(g_csComm);
    std::array<std::uint8_t, OUTPUT_COUNT> savedOn{};
    for (int channel = 0; channel < OUTPUT_COUNT; ++channel) {
        // The on bytes are cleared in the image, not in the output records, so the live blocks
        // queued below carry the outputs switched off. The lock is held until the last loop has
        // put the saved bytes back, so no other thread that takes g_csComm sees them cleared.
        savedOn[std::size_t(channel)] = std::exchange(LiveOnByte(channel), std::uint8_t(0));
        QueueMember(BuildItemFrame(TYPE_OUTPUT, channel, ITEM_GAIN_GROUP));
    }
    QueueMember(BuildBlockFrame(0, TYPE_MUSIC, MUSIC_CHANNEL, LIVE_BLOCK, PRESET_EFFECT));
    for (int channel = 0; channel < OUTPUT_COUNT; ++channel)
        QueueMember(BuildBlockFrame(0, TYPE_OUTPUT, channel, LIVE_BLOCK, PRESET_EFFECT));
    Queue(BuildSystemFrame(0, SYS_AUX));
    for (int preset = 1; preset <= USED_PRESET_COUNT; ++preset) {
        QueueMember(BuildSystemFrame(preset, SYS_PRESET_NAME));
        QueueMember(BuildBlockFrame(preset, TYPE_MUSIC, MUSIC_CHANNEL, STORED_BLOCK, PRESET_EFFECT));
        for (int channel = 0; channel < OUTPUT_COUNT; ++channel) {
            const bool last = preset == USED_PRESET_COUNT && channel == LAST_OUTPUT;
            QueueMember(BuildBlockFrame(preset, TYPE_OUTPUT, channel, STORED_BLOCK, PRESET_EFFECT),
                        last ? EndMark::Write : EndMark::None, last);
        }
    }
    for (int channel = 0; channel < OUTPUT_COUNT; ++channel) {
        LiveOnByte(channel) = savedOn[std::size_t(channel)];
        QueueMember(BuildItemFrame(TYPE_OUTPUT, channel, ITEM_GAIN_GROUP));
    }
    OpenProgress(1);
}

void CLinkBatches::ReadChannelBlocks(int slot, int bSkipMute)
{
    // Edits are no longer marked while the read runs; the live settings' handler turns
    // marking on again.
    g_bOnline = 0;
    if (!IsLinkOpen()) {
        m_ShowConnectFailure();
        return;
    }
    CommLock lock(g_csComm);
    // The read-back of the live set continues the numbering of the connect's system reads.
    if (slot != 0)
        m_nSendCount = 0;
    if (!bSkipMute)
        MuteMasterForBatch();
    for (int channel = 0; channel < OUTPUT_COUNT; ++channel) {
        const bool last = channel == LAST_OUTPUT;
        QueueMember(BuildReadFrame(slot, TYPE_OUTPUT, channel, LIVE_BLOCK), last ? EndMark::Read : EndMark::None, last);
    }
    if (!bSkipMute)
        RestoreMasterAfterBatch();
    OpenProgress(slot != 0 ? 1 : 0);
}

// Returns 0 when the link is closed or no file is chosen. The lock is taken only after the dialog,
// in QueuePresetReadBack, since replies could not be parsed while it was held. That method tests
// the link again because it may close while the dialog is open.
int CLinkBatches::ReadDevicePresets()
{
    if (!IsLinkOpen()) {
        m_ShowConnectFailure();
        return 0;
    }
    AssertNoCommLockHeld();  // the file dialog is a modal loop
    if (!m_Screen.ChooseAllPresetsFile())
        return 0;
    QueuePresetReadBack(KEEP_MASTER);
    return 1;
}

void CLinkBatches::QueuePresetReadBack(int bMuteMaster)
{
    if (!IsLinkOpen())
        return;
    CommLock lock(g_csComm);
    m_nSendCount = 0;
    if (bMuteMaster)
        MuteMasterForBatch();
    for (int preset = 1; preset <= USED_PRESET_COUNT; ++preset) {
        QueueMember(BuildReadFrame(preset, TYPE_MUSIC, MUSIC_CHANNEL, STORED_BLOCK));
        for (int channel = 0; channel < OUTPUT_COUNT; ++channel) {
            const bool last = preset == USED_PRESET_COUNT && channel == LAST_OUTPUT;
            QueueMember(BuildReadFrame(preset, TYPE_OUTPUT, channel, STORED_BLOCK),
                        last ? EndMark::Read : EndMark::None);
        }
    }
    if (bMuteMaster)
        RestoreMasterAfterBatch();
    OpenProgress(1);
}

void CLinkBatches::SendChannelBlock(int channel)
{
    SendOutputBlock(channel, true);
}

void CLinkBatches::SendOutputBlockMuted(int channel)
{
    SendOutputBlock(channel, false);
}

// Saves the output's on state and queues its gain group switched off.
void CLinkBatches::QueueSwitchedOff(CKTV_OutData& output, int channel)
{
    // The input blocks save their state in the same member, so the caller must put it back before
    // another block is sent.
    m_nSavedOn = output.GetOn();
    output.SetOn(0);
    output.SetGainPending(0);
    QueueGainGroup(channel);
}

void CLinkBatches::SendOutputBlock(int channel, bool bMayCloseTransfer)
{
    CKTV_OutData* output = m_Data.GetOutput(channel);
    if (!IsLinkOpen() || !output)
        return;
    CommLock lock(g_csComm);
    QueueSwitchedOff(*output, channel);

    // The image is written while the record is switched off, so the block does not switch the
    // output on while it loads. The gain group queued last brings back the saved state.
    output->WriteToImage();
    QueueLiveBlock(TYPE_OUTPUT, channel, channel, bMayCloseTransfer);

    output->SetOn(m_nSavedOn);
    output->SetGainPending(0);
    QueueGainGroup(channel);
}

// Sends the block with the output's present on state and without the gain groups that silence it
// in SendOutputBlock.
void CLinkBatches::QueueOutputBlock(int channel)
{
    CKTV_OutData* output = m_Data.GetOutput(channel);
    if (!IsLinkOpen() || !output)
        return;
    CommLock lock(g_csComm);
    output->WriteToImage();
    QueueLiveBlock(TYPE_OUTPUT, channel, channel, true);
}

// The live block of one record; when it ends the transfer of the link mode that is on, its
// reply closes the transfer.
void CLinkBatches::QueueLiveBlock(int type, int frameChannel, int channel, bool bMayCloseTransfer)
{
    std::unique_ptr<CSendData> block = BuildBlockFrame(0, type, frameChannel, LIVE_BLOCK, PRESET_EFFECT);
    // ShowReplyProgress posts WM_TRANSFER_DONE when a reply finds the marked block at the head,
    // whatever its batch position, so the block needs no number.
    if (block && bMayCloseTransfer && IsLinkModeEndChannel(channel)) {
        block->SetCloseOnReply(1);
        g_bLinkBusy = 1;
    }
    Queue(std::move(block));
}

// Follows the same steps as SendOutputBlock, with part A in place of the gain group. The record
// index `channel` is compared with the link mode's end channel, while `frameChannel` is the number
// the frame carries; for music they differ by MUSIC_CHANNEL.
template <class Input>
void CLinkBatches::SendInputBlock(Input* input, int type, int channel, int frameChannel, bool bDelayLast)
{
    if (!IsLinkOpen() || !input)
        return;
    CommLock lock(g_csComm);
    const auto queuePartA = [&](bool bDelayed) {
        if (const std::optional<FrameRequest> request = input->WritePartA(PACK_AND_SEND)) {
            std::unique_ptr<CSendData> item = BuildRequestFrame(*request);
            if (item && bDelayed)
                item->SetDelayed(1);
            Queue(std::move(item));
        }
    };
    m_nSavedOn = std::uint8_t(input->GetOn());
    input->SetOn(0);
    input->SetPendingA(0);
    queuePartA(false);

    input->WriteToImage();
    QueueLiveBlock(type, frameChannel, channel, true);

    input->SetOn(m_nSavedOn);
    input->SetPendingA(0);
    queuePartA(bDelayLast);
}

void CLinkBatches::SendMicBlock(int channel)
{
    SendInputBlock(m_Data.GetMicIn(channel), TYPE_MIC, channel, channel, false);
}

void CLinkBatches::SendMusicBlock(int channel)
{
    SendInputBlock(m_Data.GetMusicIn(channel), TYPE_MUSIC, channel, channel + MUSIC_CHANNEL, true);
}

// The number passed goes into the frame's channel place; the frame's slot is 0, so the live set is
// addressed.
void CLinkBatches::SendEffectBlock(int slot)
{
    if (!IsLinkOpen())
        return;
    CommLock lock(g_csComm);
    m_Data.GetEffect()->SaveToImage();
    Queue(BuildBlockFrame(0, TYPE_EFFECT, slot, LIVE_BLOCK, PRESET_EFFECT));
}

// Only the switched-off state is queued. The on state goes back into the record without a frame,
// so a later write of the output has to carry it to the processor.
void CLinkBatches::PulseOutputOff(int channel)
{
    CKTV_OutData* output = m_Data.GetOutput(channel);
    if (!IsLinkOpen() || !output)
        return;
    CommLock lock(g_csComm);
    QueueSwitchedOff(*output, channel);
    output->SetOn(m_nSavedOn);
}

void CLinkBatches::SendEffectPreset(int slot, int bPack)
{
    if (!IsLinkOpen())
        return;
    CommLock lock(g_csComm);
    if (bPack)
        m_Data.GetEffect()->SaveToImage();
    std::unique_ptr<CSendData> item = BuildBlockFrame(slot, TYPE_EFFECT, 0, LIVE_BLOCK, EFFECT_PRESET_SLOT);
    if (!item)
        return;
    item->SetInBatch(1);
    // The position is the upper end last set by OpenProgress, so this single reply moves the bar
    // to the end.
    item->SetBatchPos(m_nFormRangeUpper);
    item->SetWriteBatchEnd(1);
    Queue(std::move(item));
    ++m_nSendCount;
    g_bLinkBusy = 1;
    m_Screen.ShowProgress(1);
}

void CLinkBatches::SendFactoryReset()
{
    // ReadChannelBlocks clears g_bOnline, so no reset is queued behind a read until the flag is
    // set again.
    if (!IsLinkOpen() || !g_bOnline)
        return;
    CommLock lock(g_csComm);
    Queue(BuildSystemFrame(0, SYS_FACTORY_RESET));
}

void CLinkBatches::MuteLinkGroup(int channel, int bMute)
{
    if (!IsLinkOpen() || channel < 0 || channel >= OUTPUT_COUNT)
        return;
    CommLock lock(g_csComm);
    const int group = g_nLinkGroup[std::size_t(channel)];
    for (int i = 0; i < OUTPUT_COUNT; ++i) {
        CKTV_OutData* output = m_Data.GetOutput(i);
        const std::size_t k = std::size_t(i);
        if (!output)
            continue;
        // The restore switches back exactly the outputs the mute switched off: one that
        // joined or left the group in between keeps its own flag.
        if (bMute) {
            // Example: outputs 0 and 1 share a group, 0 is on and 1 is off. The mute switches both
            // off; the restore turns 0 on again and leaves 1 off, even if 1 has changed its group
            // since.
            m_SavedGroupMember[k] = g_nLinkGroup[k] == group;
            if (!m_SavedGroupMember[k])
                continue;
            m_SavedGroupOn[k] = output->GetOn();
            output->SetOn(0);
        } else {
            // The mark is cleared as it is read, so a second restore in a row changes and queues
            // nothing.
            if (!std::exchange(m_SavedGroupMember[k], false))
                continue;
            output->SetOn(m_SavedGroupOn[k]);
        }
        output->SetGainPending(0);
        QueueGainGroup(i);
    }
}

void CLinkBatches::CopyChannel(int from, int to)
{
    CKTV_OutData* source = m_Data.GetOutput(from);
    CKTV_OutData* target = m_Data.GetOutput(to);
    if (!source || !target)
        return;
    // The record is copied even when the link is closed; the image and the queue change only when
    // it is open.
    target->CopyFrom(*source);
    if (!IsLinkOpen())
        return;
    CommLock lock(g_csComm);
    target->WriteToImage();
    std::unique_ptr<CSendData> block = BuildBlockFrame(0, TYPE_OUTPUT, to, LIVE_BLOCK, PRESET_EFFECT);
    if (block && IsLinkModeEndChannel(to)) {
        block->SetCloseOnReply(1);
        g_bLinkBusy = 1;
        m_Screen.ShowProgress(1);
    }
    Queue(std::move(block));
}

// The first button found on decides alone, in table order. With ALL and PAIR both on, channel 5
// ends the transfer and channel 1 does not; with no button on, no channel does.
int CLinkBatches::IsLinkModeEndChannel(int channel)
{
    for (const LinkModeEnd& mode : LINK_MODE_ENDS)
        if (m_Screen.IsLinkModeButtonOn(mode.button))
            return channel == mode.channel ? 1 : 0;
    return 0;
}
