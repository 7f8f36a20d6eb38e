#pragma once
// The program started next to the simulated processor, whose settings all differ from the
// program's defaults, connected and read back in real time: the ground of the tests that
// drive the live form and check what reaches the processor. The rest of the rig is the
// live view's.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/Carvela.h"
#include "app/CarvelaView.h"
#include "app/MainFrm.h"
#include "controls/BitButton.h"
#include "controls/BitmapSlider.h"
#include "controls/ComBoxBtn.h"
#include "controls/NumEdit.h"
#include "controls/XPButton.h"
#include "gui/LiveViewRig.h"
#include "link/DeviceMessages.h"
#include "link/LinkGlobals.h"
#include "model/CarvelaDoc.h"
#include "model/DataDefine.h"
#include "model/KTV_OutData.h"
#include "model/SharedDefine.h"
#include "res/FormIds.h"
#include "support/LinkTestRig.h"

inline constexpr int STRIPS = 7;
// The processor's roles for outputs 0..7 and the delay edit each one shows in.
inline constexpr std::uint8_t ROLES[OUTPUT_COUNT] = {1, 7, 5, 11, 15, 18, 24, 0};
inline constexpr int DELAY_EDITS[STRIPS] = {2580, 2583, 2582, 2585, 2588, 2591, 2593};

constexpr int GainOf(int ch)
{
    return 30 + ch;
}
constexpr int DelayOf(int ch)
{
    return 48 * (ch + 1);
}

class LiveFormRig : public LiveViewRig {
protected:
    // Settings that all differ from the program's defaults.
    static void DifferFromDefaults(sim::SimMemory& memory)
    {
        for (int ch = 0; ch < OUTPUT_COUNT; ++ch) {
            SetU16(OutputAt(memory, ch, OUT_GAIN), std::uint16_t(GainOf(ch)));
            *OutputAt(memory, ch, OUT_ON) = ch % 2;
            *OutputAt(memory, ch, OUT_POLARITY) = ch == 3 ? 1 : 0;
            SetU16(OutputAt(memory, ch, OUT_DELAY), std::uint16_t(DelayOf(ch)));
        }
        memory.system[SB_INPUT_SOURCE] = 2;
        SetU16(memory.system.data() + SB_MASTER_VOLUME, 40);
        memory.system[SB_MASTER_MUTE] = 1;
        std::copy(std::begin(ROLES), std::end(ROLES), memory.system.begin() + SB_CHANNEL_TYPES);
    }
    void PlugInProcessor() { LiveViewRig::PlugInProcessor(DifferFromDefaults); }
    void StartOnline() { LiveViewRig::StartOnline(DifferFromDefaults); }

    void Type(int editId, const char* text)
    {
        auto& edit = Get<CNumEdit>(editId);
        edit.Entry().SetValue(wxString::FromUTF8(text));
        wxFocusEvent leave(wxEVT_KILL_FOCUS, editId);
        edit.GetEventHandler()->ProcessEvent(leave);
    }
    void Click(int id) { LiveViewRig::Click(*g_pMainView->Controls().Find(id)); }

    // A row chosen in a drop list: the list selects it, then tells the owner.
    void Choose(int listId, int row)
    {
        auto& list = Get<CComBoxBtn>(listId);
        list.SetCurSel(row);
        list.OnDropListChoice(row);
    }

    static bool IsMasterWrite(const sim::SimFrame& f) { return f.type == TYPE_SYSTEM && f.channel == SYS_MASTER; }
    static bool IsOutputWrite(const sim::SimFrame& f, int ch) { return f.type == TYPE_OUTPUT && f.channel == ch; }
    // Handles the queue until the processor has answered two status polls after the log held
    // `since` entries. The link sends what is queued or marked before it polls again, and the
    // first of the two may have been under way already, so whatever was sent for an action
    // taken after `since` has reached the processor by then, and the answers to what came before
    // the second poll have been handled.
    bool PumpUntilPolledTwice(std::size_t since)
    {
        const bool polled = PumpUntil(
            [&] {
                const std::vector<sim::SimLogEntry> log = platform.processor.Log();
                int polls = 0;
                for (std::size_t i = since; i < log.size(); ++i)
                    polls += log[i].valid && IsStatusRequest(log[i].request) ? 1 : 0;
                return polls >= 2;
            },
            5000);
        PumpEvents(10);
        return polled;
    }

    // What the processor's system block holds now.
    int ProcessorSystemByte(int offset) { return platform.processor.Memory().system[std::size_t(offset)]; }
};
