#pragma once
// What the editing classes, the panels and the dialogs ask of the main view, which
// implements it in app/: the link's batches (each queues nothing while the link is
// closed; the reads and the preset send report a closed link with a message), the form
// shown again, the channel select and the display language applied. Each screen that an
// editing class opens adds here the one call that opens it and returns its result, so
// that nothing below app/ includes a dialog of a higher layer. Panels and dialogs hold it
// as m_pView; tests put a recorder or the real view against the simulated processor
// behind it. User-interface thread only; never called with g_csComm held.

#include <optional>
#include <string>

#include "editing/ViewQueue.h"

class CPresetFileCommands;

class IViewHost : public virtual IViewQueue {
public:
    // ---- the link's batches (link/LinkBatches.h; the flags are named there) ----
    // Output `to` takes output `from`'s record, offline too; with the link open its block
    // is queued.
    virtual void CopyChannel(int from, int to) = 0;
    // The live set stored into preset slot, the records packed first (PACK_RECORDS) or the
    // image sent as it is (IMAGE_AS_IS).
    virtual void SendPreset(int slot, int bPack) = 0;
    virtual void SendAllPresets() = 0;
    // Every channel block of preset slot read back, the master muted around the read
    // (MUTE_WHILE_READING) or not (SKIP_MUTE).
    virtual void ReadChannelBlocks(int slot, int bSkipMute) = 0;
    // Presets 1..6 read back for a file; 0 when the link is closed.
    virtual int ReadDevicePresets() = 0;

    // ---- the form ----
    // Every control of the form shows the records again.
    virtual void RefreshAllControls() = 0;
    // Output 0..7 becomes the current channel, as its select button does.
    virtual void SelectChannel(int channel) = 0;
    // The form, its panels and their pictures in the display language g_bChinese.
    virtual void ApplyLanguage() = 0;
    // The open mixer panel loaded again from the records; nothing while none is open.
    virtual void ReloadMixerPanel() = 0;
    // The listening-position labels and delays shown again in the display language.
    virtual void RefreshSeatDelayLabels() = 0;
    // The form's routing buttons from the records' mix levels.
    virtual void RefreshRoutingMatrix() = 0;

    // ---- the delays, shared by the form and the delay manager ----
    // Output ch's delay, when it differs, and the form's delay control of it.
    virtual void SetChannelDelay(int samples, int ch) = 0;
    // The one delay-unit setter: the form's unit marks and delay edits follow.
    virtual void SetDelayUnit(int unit) = 0;
    // Listening position p (0..3) made current, the auxiliary system item queued.
    virtual void SelectListeningPosition(int p) = 0;
    virtual void UpdateSeatDelayLabels() = 0;
    // A mode file chosen by the user loaded (the auxiliary item then queued) or saved;
    // each shows its own message on failure.
    virtual void LoadModeFile() = 0;
    virtual void SaveModeFile() = 0;

    // ---- the speaker roles, the links and the layout of outputs 4 and 5 ----
    // The pair-link dialog for pair kind 0 front, 1 rear, 2 sub: the side to copy from (0
    // left onto right, 1 right onto left), none for Cancel.
    virtual std::optional<int> RunPairLinkDialog(int pairKind) = 0;
    // The link-all dialog: the base output 0..5, none for Cancel.
    virtual std::optional<int> RunLinkAllDialog() = 0;
    // The question before every output's role is cleared: true for OK.
    virtual bool RunChannelTypeResetDialog() = 0;
    // Outputs 4 and 5 as one centre and one sub (0) or as a left and a right sub (1).
    virtual void SetCh56Mode(int bTwo) = 0;
    virtual int GetCh56Two() const = 0;
    virtual void SetCh56Two(int bTwo) = 0;

    // ---- presets and their files ----
    // 1 while the link to the processor is open (online or not).
    virtual int IsDeviceOpen() = 0;
    // The link's notice that the processor cannot be reached.
    virtual void ShowConnectFailure() = 0;
    // The live set's name, or a file's title (its first 13 bytes), as the preset name.
    virtual void ShowPresetName() = 0;
    virtual void ShowPresetFileName(const std::string& title) = 0;
    // True, after telling the user, while a save of all presets waits for its read-back:
    // a second one would change the file the first is written to.
    virtual bool RefuseSecondSaveAll() = 0;
    // The read-back of stored presets 1..6 into the all-presets file already chosen
    // (g_strSaveAllPath), with the master muted around it; the view writes the file when
    // the last answer arrives.
    virtual void ReadPresetsIntoChosenFile() = 0;
    // The preset and mode file operations with their follow-ups.
    virtual CPresetFileCommands& PresetFiles() = 0;
    // The view's own file operations, each with its file dialog: 1 when the file was
    // written or read and its follow-up done.
    virtual int SavePresetFile() = 0;
    virtual int LoadPresetFile() = 0;
    virtual int LoadAllPresetsFile() = 0;
};
