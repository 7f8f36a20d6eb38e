#pragma once
// The program started with its main view, offline or next to the simulated processor,
// with the message boxes, the popup menus and the file chooser behind their recorders, and
// the helpers by which the preset screens' tests drive a modal dialog from inside its run.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <unistd.h>

#include "app/CarvelaView.h"
#include "controls/FileChooser.h"
#include "controls/WxFileChooser.h"
#include "gui/GuiSupport.h"
#include "gui/MouseDrive.h"
#include "link/LinkGlobals.h"
#include "model/DataDefine.h"
#include "support/LinkTestRig.h"
#include "support/MessagesRecorder.h"
#include "support/PopupMenuRecorder.h"

// Open: the path set, or a cancel. Save: the name typed into the folder, through the
// program's own rule for the path and the overwrite question; a cancel when none is typed.
class CTypedFileChooser : public FileChooser {
public:
    CTypedFileChooser() { SetFileChooser(this); }
    ~CTypedFileChooser() override { SetFileChooser(nullptr); }
    CTypedFileChooser(const CTypedFileChooser&) = delete;
    CTypedFileChooser& operator=(const CTypedFileChooser&) = delete;

    std::vector<wxString> Open(const FileRequest& request) override
    {
        requests.push_back(request);
        if (openPath.empty())
            return {};
        return {wxString::FromUTF8(openPath)};
    }
    std::optional<wxString> Save(const FileRequest& request) override
    {
        requests.push_back(request);
        if (typed.empty())
            return std::nullopt;
        return ConfirmSavePath(wxString::FromUTF8((folder / typed).string()), request);
    }
    std::optional<wxString> Folder(wxWindow*, const wxString&, const wxString&) override { return std::nullopt; }

    std::vector<FileRequest> requests;
    std::string openPath;
    std::filesystem::path folder;
    std::string typed;
};

// Records each modal dialog that opens; by default lets it run.
class CDialogRecorder : public wxModalDialogHook {
public:
    CDialogRecorder() { Register(); }
    ~CDialogRecorder() override { Unregister(); }

    template <class Dialog>
    int Count() const
    {
        int count = 0;
        for (const std::string& name : opened)
            count += name == typeid(Dialog).name();
        return count;
    }

    std::vector<std::string> opened;
    // When set, every dialog ends at once with this result, unseen.
    int endAt = wxID_NONE;

protected:
    int Enter(wxDialog* dialog) override
    {
        opened.push_back(typeid(*dialog).name());
        return endAt;
    }
    void Exit(wxDialog*) override {}
};

// A table row's name as a test name: its spaces as underscores.
template <class Row>
std::string RowName(const testing::TestParamInfo<Row>& param)
{
    std::string name = param.param.name;
    for (char& ch : name)
        if (ch == ' ')
            ch = '_';
    return name;
}

// The processor's stored presets 1..6 named, each with output 0's delay and a music byte
// of its own.
inline void NamePresets(sim::CSimProcessor& processor)
{
    sim::SimMemory memory = processor.Memory();
    const std::string names[] = {"Street", "Club", "Quiet", "Bass", "Vocal", "Demo"};
    for (int k = 0; k < 6; ++k) {
        auto& preset = memory.presets[std::size_t(k)];
        std::copy(names[k].begin(), names[k].end(), preset.begin());
        preset[std::size_t(sim::kOutputAt + OUT_DELAY)] = std::uint8_t(0x10 + k);
        preset[std::size_t(sim::kMusicAt + 3)] = std::uint8_t(0x40 + k);
    }
    processor.SetMemory(memory);
}

// Runs action once the next modal dialog is up (called from inside a running one, just
// before the step that opens it).
inline void RunInNextModal(const std::function<void()>& action)
{
    wxTheApp->CallAfter([action] {
        PumpEvents(20);
        action();
    });
}

class PresetRig : public AppStartTest {
protected:
    void SetUp() override
    {
        ResetProgramState();
        dir = std::filesystem::temp_directory_path() / ("carvela-presets-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        chooser.folder = dir;
    }
    void TearDown() override
    {
        AppStartTest::TearDown();
        ResetProgramState();
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void StartOffline()
    {
        ASSERT_TRUE(Start(""));
        view = g_pMainView;
        ASSERT_TRUE(PumpUntil([this] { return platform.counted.Enumerations() > 0; }));
        PumpEvents();
    }

    void StartOnline()
    {
        platform.PlugIn();
        ASSERT_TRUE(Start(""));
        view = g_pMainView;
        ASSERT_TRUE(TransfersEnded()) << "no read-back after connecting";
    }

    // The running batch has ended and the program is online again.
    bool TransfersEnded()
    {
        const bool ended = PumpUntil([] { return g_bOnline == 1 && g_bLinkBusy == 0 && g_pMainView->IsEnabled(); });
        PumpEvents();
        return ended;
    }

    // Every request the processor received that was not a status poll, from `from` on.
    std::vector<sim::SimFrame> Requests(std::size_t from = 0)
    {
        std::vector<sim::SimFrame> requests;
        for (const sim::SimLogEntry& entry : platform.processor.Log())
            if (entry.valid && !IsStatusRequest(entry.request))
                requests.push_back(entry.request);
        if (from >= requests.size())
            return {};
        return std::vector<sim::SimFrame>(requests.begin() + long(from), requests.end());
    }
    std::size_t RequestMark() { return Requests().size(); }

    // Runs inside() once the dialog that open() runs modally is up, then ends it with
    // Cancel if inside() left it open; the test fails rather than hangs.
    static void WhileModal(const std::function<void()>& open, const std::function<void()>& inside)
    {
        wxTheApp->CallAfter([inside] {
            PumpEvents(50);
            inside();
            if (wxDialog* dialog = TopModal())
                dialog->EndModal(wxID_CANCEL);
        });
        open();
    }

    static wxDialog* TopModal()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal())
                return dialog;
        return nullptr;
    }

    // A press and a release in the middle of the control, as a click.
    static void Click(wxWindow& control)
    {
        const wxPoint middle(control.GetSize().x / 2, control.GetSize().y / 2);
        Press(control, middle);
        Release(control, middle);
    }

    static void SaveShot(wxWindow& window, const std::string& name)
    {
        window.Raise();
        window.Refresh();
        PumpEvents(300);
        const wxBitmap shot = GrabScreen(wxRect(window.ClientToScreen(wxPoint(0, 0)), window.GetClientSize()));
        EXPECT_TRUE(shot.IsOk() && shot.SaveFile(SCREENSHOT_DIR "/" + name + ".png", wxBITMAP_TYPE_PNG)) << name;
    }

    CCarvelaView* view = nullptr;
    CMessagesRecorder messages;
    CPopupMenuRecorder menus;
    CTypedFileChooser chooser;
    std::filesystem::path dir;
};
