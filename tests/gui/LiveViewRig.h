#pragma once
// The program started next to the simulated processor, connected and read back, with its
// main view: the ground of the tests that drive the view's panels and dialogs online and
// check what reaches the processor.

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "gui/GuiSupport.h"
#include "gui/MessageBoxHook.h"
#include "gui/MouseDrive.h"
#include "link/LinkGlobals.h"
#include "model/CarvelaDoc.h"
#include "model/CommMutex.h"
#include "model/DataDefine.h"
#include "model/KTV_OutData.h"
#include "support/LinkTestRig.h"

class LiveViewRig : public AppStartTest {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override
    {
        AppStartTest::TearDown();
        ResetProgramState();
    }

    // The processor, plugged in, holds the program's own start-up set (so that equalisers
    // and crossovers are sound), changed by prepare.
    void PlugInProcessor(const std::function<void(sim::SimMemory&)>& prepare = {})
    {
        sim::SimMemory memory = platform.processor.Memory();
        {
            CommLock lock(g_csComm);
            static_assert(sizeof(memory.live) == sizeof(g_CurImage));
            std::copy(g_CurImage.begin(), g_CurImage.end(), memory.live.begin());
        }
        if (prepare)
            prepare(memory);
        platform.processor.SetMemory(memory);
        platform.PlugIn();
    }

    // Started next to that processor, connected and read back.
    void StartOnline(const std::function<void(sim::SimMemory&)>& prepare = {})
    {
        PlugInProcessor(prepare);
        ASSERT_TRUE(Start(""));
        ASSERT_TRUE(PumpUntil([] { return g_bOnline == 1 && g_bLinkBusy == 0 && g_pMainView->IsEnabled(); }));
        PumpEvents();
    }

    static std::uint8_t* OutputAt(sim::SimMemory& memory, int ch, int offset)
    {
        return memory.live.data() + sim::kOutputAt + ch * sim::kOutputSize + offset;
    }
    int ProcessorOutputByte(int ch, int offset)
    {
        sim::SimMemory memory = platform.processor.Memory();
        return *OutputAt(memory, ch, offset);
    }
    int ProcessorOutputWord(int ch, int offset)
    {
        sim::SimMemory memory = platform.processor.Memory();
        return GetU16(OutputAt(memory, ch, offset));
    }
    std::size_t LogSize() { return platform.processor.Log().size(); }
    // The writes the processor received since the log held `since` entries.
    std::vector<sim::SimFrame> WritesSince(std::size_t since)
    {
        std::vector<sim::SimFrame> writes;
        const std::vector<sim::SimLogEntry> log = platform.processor.Log();
        for (std::size_t i = since; i < log.size(); ++i)
            if (log[i].valid && log[i].request.command == sim::kWrite)
                writes.push_back(log[i].request);
        return writes;
    }
    // The system writes of code `code` the processor received since the log held `since`.
    int SystemWritesSince(std::size_t since, int code)
    {
        return int(std::ranges::count_if(WritesSince(since), [code](const sim::SimFrame& write) {
            return write.type == TYPE_SYSTEM && write.channel == code;
        }));
    }

    CCarvelaView& View() { return *g_pMainView; }
    CKTV_OutData& Out(int ch) { return *TheApp().GetDocument()->m_KtvData.GetOutput(ch); }
    template <class Control>
    Control& Get(int id)
    {
        return View().Controls().Get<Control>(id);
    }
    static void Click(wxWindow& button)
    {
        const wxPoint centre(button.GetSize().x / 2, button.GetSize().y / 2);
        Press(button, centre);
        Release(button, centre);
    }
    // A key as the toolkit gives it to the window's top-level window first.
    static void HookKey(wxWindow& window, int keyCode)
    {
        wxKeyEvent key(wxEVT_CHAR_HOOK);
        key.m_keyCode = keyCode;
        key.SetEventObject(&window);
        wxGetTopLevelParent(&window)->GetEventHandler()->ProcessEvent(key);
    }
    // The window's client area as it shows on the screen, into the build folder.
    static void Screenshot(wxWindow& window, const char* name)
    {
        window.Raise();
        window.Refresh();
        PumpEvents(400);
        const wxBitmap shot = GrabScreen(wxRect(window.GetScreenPosition(), window.GetClientSize()));
        ASSERT_TRUE(shot.IsOk());
        ASSERT_TRUE(shot.SaveFile(wxString(SCREENSHOT_DIR "/") + name + ".png", wxBITMAP_TYPE_PNG));
    }

    CMessageBoxHook messages;
};
