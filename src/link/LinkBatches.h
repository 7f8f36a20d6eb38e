#pragma once
// Whole-block operations that build their frames themselves and queue them together:
// the connect's identification request and read-back, storing the live set into a
// preset, sending every preset, recalling a preset, reading presets 1..6 back for a
// file, re-sending an output around switching it off, muting a link group, copying a
// channel and single system commands.
//
// Each queues with g_csComm held from its first to its last item, so the communication
// thread sees either none or all of it; the lock is recursive, so callers that hold it
// for a group change may call freely. While the link is closed they queue nothing.
// Batch members carry their position; the replies move the progress popup's bar to it
// and the end item's reply posts WM_TRANSFER_DONE.
//
// SendPreset, ReadChannelBlocks and ReadDevicePresets report a closed link with a
// message: call them without g_csComm held (they take it themselves). The connect's
// read-back calls ReadChannelBlocks with it held, on a link it has just found open.
//
// User-interface thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "link/LinkScreen.h"
#include "link/SendData.h"
#include "model/DataDefine.h"

class CCommThread;
class CKTVCommand;
class CKTV_Data;
class CKTV_OutData;

// The flags of the batch operations, by name at the call.
// QueueHandshake: the identification request alone, or the read-back's system part.
constexpr int IDENTIFY_ONLY = 0;
constexpr int READ_BACK = 1;
// SendPreset, SendEffectPreset: the records packed into the live image first, or the image
// sent as it is (a preset send then mutes the master around the batch).
constexpr int IMAGE_AS_IS = 0;
constexpr int PACK_RECORDS = 1;
// ReadChannelBlocks: the master muted around the read, or left as it is.
constexpr int MUTE_WHILE_READING = 0;
constexpr int SKIP_MUTE = 1;
// MuteLinkGroup: the group switched off, or back to what it was.
constexpr int UNMUTE_GROUP = 0;
constexpr int MUTE_GROUP = 1;
// QueuePresetReadBack: the master left as it is, or muted around the read.
constexpr int KEEP_MASTER = 0;
constexpr int MUTE_MASTER = 1;

class CLinkBatches {
public:
    CLinkBatches(CKTVCommand& command, CCommThread& comm, CKTV_Data& data, ILinkScreen& screen,
                 std::function<void()> showConnectFailure);

    // IDENTIFY_ONLY: the identification request (no batch member). READ_BACK: the system
    // part of the read-back: master block, extra levels, channel types and the names of
    // presets 1..6, numbered from the running position.
    void QueueHandshake(int bReadBack);

    void SendCommand(int code, int slot);
    void SendPreset(int slot, int bPack) EXCLUDES(g_csComm);
    void SendAllPresets();
    void ReadChannelBlocks(int slot, int bSkipMute);
    int ReadDevicePresets() EXCLUDES(g_csComm);
    // The read-back of stored presets 1..6 for an all-presets file whose path is chosen:
    // for each preset its music block, then its eight output blocks, 54 requests whose
    // answers go into the stored presets; the last ends the batch.
    void QueuePresetReadBack(int bMuteMaster);
    void SendChannelBlock(int channel);
    // The output's whole live block alone, its record packed into the live image first; its
    // reply ends the transfer of the link mode that is on when the output ends that mode.
    void QueueOutputBlock(int channel);
    void MuteLinkGroup(int channel, int bMute);
    void CopyChannel(int from, int to);
    // Operations nothing in the program calls yet; each does nothing while the link is
    // closed.
    // The whole input block around switching the input off, as SendChannelBlock does for
    // an output (the part-A item in place of the gain group); the music input's last
    // item carries the delayed-send mark.
    void SendMicBlock(int channel);
    void SendMusicBlock(int channel);
    // The effect record packed and its live block sent.
    void SendEffectBlock(int slot);
    // SendChannelBlock without the close-on-reply mark.
    void SendOutputBlockMuted(int channel);
    // The output switched off for one gain-group write, then on again without a write.
    void PulseOutputOff(int channel);
    // The live effect block stored into effect preset slot, as a one-item write batch at
    // the end of the form's progress range.
    void SendEffectPreset(int slot, int bPack);
    // While the program is online: the processor's factory reset.
    void SendFactoryReset();
    // The editing code calls it with 1 before and 0 after a group update; nothing to do.
    void GroupUpdateHook(int) {}
    int IsLinkModeEndChannel(int channel);

    // The running batch position; a connect starts it at 0.
    int GetSendCount() const { return m_nSendCount; }
    void SetSendCount(int count) { m_nSendCount = count; }

private:
    enum class EndMark { None, Read, Write };

    bool IsLinkOpen() const;
    void Queue(std::unique_ptr<CSendData> item);
    // Queues a batch member at the running position; the position moves on unless
    // bKeepPosition, so the next item shares it.
    void QueueMember(std::unique_ptr<CSendData> item, EndMark end = EndMark::None, bool bKeepPosition = false);
    void QueueGainGroup(int channel);
    void QueueSwitchedOff(CKTV_OutData& output, int channel);
    void SendOutputBlock(int channel, bool bMayCloseTransfer);
    void QueueLiveBlock(int type, int frameChannel, int channel, bool bMayCloseTransfer);
    template <class Input>
    void SendInputBlock(Input* input, int type, int channel, int frameChannel, bool bDelayLast);
    void OpenProgress(int bOverProgramDlg);
    void MuteMasterForBatch() REQUIRES(g_csComm);
    void RestoreMasterAfterBatch() REQUIRES(g_csComm);

    CKTVCommand& m_Command;
    CCommThread& m_Comm;
    CKTV_Data& m_Data;
    ILinkScreen& m_Screen;
    std::function<void()> m_ShowConnectFailure;

    int m_nSendCount = 0;
    int m_nFormRangeUpper = 0;  // the upper bound the form's bar was last given
    std::uint8_t m_nSavedMasterMute = 0;
    std::uint8_t m_nSavedOn = 0;
    std::array<std::uint8_t, OUTPUT_COUNT> m_SavedGroupOn{};
    std::array<bool, OUTPUT_COUNT> m_SavedGroupMember{};  // switched off by the last group mute
};
