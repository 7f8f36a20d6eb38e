#pragma once
// The main view's seam with every call doing nothing and answering "no": the base of the
// tests' recorders, which override only the calls they watch, so that a call another screen
// adds to the seam does not break every recorder.

#include <optional>
#include <string>

#include "editing/ViewHost.h"

class CViewHostStub : public IViewHost {
public:
    void SendCommand(int, int) override {}
    void CopyChannel(int, int) override {}
    void SendPreset(int, int) override {}
    void SendAllPresets() override {}
    void ReadChannelBlocks(int, int) override {}
    int ReadDevicePresets() override { return 0; }
    void RefreshAllControls() override {}
    void SelectChannel(int) override {}
    void ApplyLanguage() override {}
    void ReloadMixerPanel() override {}
    void RefreshSeatDelayLabels() override {}
    void RefreshRoutingMatrix() override {}
    void SetChannelDelay(int, int) override {}
    void SetDelayUnit(int) override {}
    void SelectListeningPosition(int) override {}
    void UpdateSeatDelayLabels() override {}
    void LoadModeFile() override {}
    void SaveModeFile() override {}
    std::optional<int> RunPairLinkDialog(int) override { return std::nullopt; }
    std::optional<int> RunLinkAllDialog() override { return std::nullopt; }
    bool RunChannelTypeResetDialog() override { return false; }
    void SetCh56Mode(int) override {}
    int GetCh56Two() const override { return 0; }
    void SetCh56Two(int) override {}
    int IsDeviceOpen() override { return 0; }
    void ShowConnectFailure() override {}
    void ShowPresetName() override {}
    void ShowPresetFileName(const std::string&) override {}
    bool RefuseSecondSaveAll() override { return false; }
    void ReadPresetsIntoChosenFile() override {}
    int SavePresetFile() override { return 0; }
    int LoadPresetFile() override { return 0; }
    int LoadAllPresetsFile() override { return 0; }
};
