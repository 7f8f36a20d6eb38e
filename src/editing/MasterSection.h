#pragma once
// The master section of the main form: master volume (edit with its hidden spin, and a
// horizontal slider), master mute, the input-source list and the level list, and the
// three extra levels, whose controls the form keeps hidden. The values live in the system
// block: a volume typed into the edit sends the master block at once, one set by the
// slider goes out with the next poll (g_bMasterDirty), the extra levels with theirs
// (g_bExtraLevelDirty); a value that did not change sends nothing. A volume change shows
// the mute button as sound on and lifts the mute in the same block, so the button always
// shows what the processor has. The processor's own changes of volume, mute and source
// move the controls and send nothing; a value no control can show is not taken.
// User-interface thread only; the system block is written with g_csComm held, since the
// reply parser compares the status with it on the communication thread.

#include "link/Notifier.h"
#include "model/DataDefine.h"

class CFormControls;
class IViewQueue;
class wxWindow;

class CMasterSection {
public:
    CMasterSection(CFormControls& controls, IViewQueue& queue);

    // The section's notifications on the form (the controls' parent and the lists' owner)
    // reach the handlers below.
    void Bind(wxWindow& form);

    void OnMasterVolumeEdit();
    void OnMasterMuteButton();
    // The master volume slider moving or settled; a settled one hands the focus to the edit.
    void OnMasterVolumeSlider(bool bSettled);
    // A drop-list choice by its notify id; false for a list that is not the section's.
    bool OnDropListSelect(int notifyId);
    void OnExtraLevelEdit(int i);
    void SetExtraLevelFromSlider(int i);
    // The slider notifications of the section's sliders; false for another id.
    bool OnSliderMoving(int id);
    bool OnSliderChanged(int id);

    // The processor's own changes (wParam of the status messages).
    void OnDeviceMasterVolume(WPARAM_T volume);
    void OnDeviceMasterMute(WPARAM_T state);
    void OnDeviceInputSource(WPARAM_T source);

    // Volume, mute, level, input source (limited to the list's rows and stored so) and the
    // extra levels from the system block; sends nothing. A value a control cannot show
    // leaves it as it is.
    void RefreshMaster();
    // The extra levels alone.
    void RefreshExtraLevels();

private:
    // Stores a changed volume with the mute lifted; false when it was the stored one.
    bool StoreMasterVolume(int volume);
    void ShowMasterVolume(int volume);
    void StoreExtraLevel(int i, int value);
    static SystemBlock TakeSystemBlock();
    void ShowMaster(const SystemBlock& sys);
    void ShowExtraLevels(const SystemBlock& sys);

    CFormControls& m_Controls;
    IViewQueue& m_Queue;
};
