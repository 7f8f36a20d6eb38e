#pragma once
// The EQ panel in a window of its own, in a stand-in for the form's tab host, over the
// real link to the simulated processor: a host that keeps what the panel asked of the
// main view (graph redraws, questions, the form's mirror buttons, the way out for the
// keyboard) and hands the queueing operations to the link's batches. The link runs in
// virtual time; the test's thread plays the user-interface thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/panel.h>

#include "editing/OutputDlg.h"
#include "editing/OutputDlgHost.h"
#include "gui/GuiSupport.h"
#include "model/DataDefine.h"
#include "model/SharedDefine.h"
#include "support/SessionTestRig.h"

class CPanelHostRecorder : public IOutputDlgHost {
public:
    explicit CPanelHostRecorder(CLinkBatches& batches) : m_batches(batches) {}

    void RedrawGraph(int node) override { redraws.push_back(node); }
    void SendCommand(int code, int slot) override { m_batches.SendCommand(code, slot); }
    void MuteLinkGroup(int channel, int bMute) override { m_batches.MuteLinkGroup(channel, bMute); }
    void SendChannelBlock(int channel) override { m_batches.SendChannelBlock(channel); }
    void QueueOutputBlock(int channel) override { m_batches.QueueOutputBlock(channel); }
    bool Confirm(const std::string& text) override
    {
        questions.push_back(text);
        return answerOk;
    }
    int IsAllBypassButtonChecked() override { return allBypassButton; }
    void SetAllBypassButton(int bChecked) override { allBypassButton = bChecked; }
    void SetEqModeButton(int bGeq) override { eqModeButton = bGeq; }
    int IsPairLinkOn() override { return pairLinkOn; }
    void FocusFormAfterPanel() override { ++focusToForm; }

    std::vector<int> redraws;
    std::vector<std::string> questions;
    bool answerOk = true;
    int allBypassButton = 0;
    int eqModeButton = -1;
    int pairLinkOn = 0;
    int focusToForm = 0;

private:
    CLinkBatches& m_batches;
};

class OutputDlgRig : public testing::Test {
protected:
    void SetUp() override
    {
        g_bChinese = 0;
        frame = new wxFrame(nullptr, wxID_ANY, "EQ panel", wxPoint(0, 0), wxSize(1080, 260));
        tabHost = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), wxSize(OUTPUT_DLG_SHOWN_WIDTH, OUTPUT_DLG_SHOWN_HEIGHT));
        panel = new COutputDlg(tabHost);
        panel->InitControls();
        panel->ApplyLanguage();
        panel->ShowWindow(0);
        frame->Show();
        Select(0);
        PumpEvents(50);
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpUntilNoWindows();
        g_bChinese = 0;
        g_nCurChannel = 0;
    }

    // The view's channel select: the panel learns the view and the model and loads.
    void Select(int channel)
    {
        g_nCurChannel = channel;
        panel->m_pView = &host;
        panel->m_pKtvData = rig.data.get();
        panel->LoadChannel();
        panel->ShowWindow(1);
    }

    void Connect()
    {
        ASSERT_EQ(rig.session->OnAutoConnect(), 1);
        ASSERT_TRUE(rig.DriveToLiveSettings());
        Select(g_nCurChannel);
    }

    // Outputs in one link group.
    static void LinkOutputs(std::initializer_list<int> outputs)
    {
        for (int i : outputs)
            g_nLinkGroup[std::size_t(i)] = 100;
    }

    CKTV_OutData& Output(int i) { return *rig.data->GetOutput(i); }
    // Band `band` of `output` at a gain position: active unless it is 0 dB.
    void SetBandGain(int output, int band, int pos)
    {
        Output(output).EditNode(
            band, [pos](CFilter& f) { f.SetGainPos(pos); }, 0);
    }
    CFilter& Band(int output, int band) { return *rig.data->GetOutput(output)->GetBand(band); }

    // Sends what the poll has marked, then holds the link between two transactions, so
    // the test may act as the user-interface thread.
    void Settle()
    {
        rig.clock.RunFor(std::chrono::seconds(3));
        rig.QuietPoint();
    }

    // What the processor holds of band k of output ch in its live set.
    struct DeviceBand {
        int freq, gainCode, qIndex;
    };
    DeviceBand ProcessorBand(int ch, int k)
    {
        const sim::SimMemory memory = rig.processor.Memory();
        const std::uint8_t* item = memory.live.data() + sim::kOutputAt + ch * sim::kOutputSize + 8 * k;
        return {item[0] | item[1] << 8, item[2] | item[3] << 8, item[4] | item[5] << 8};
    }

    // The requests the processor received since a time, status polls left out.
    std::vector<sim::SimFrame> RequestsSince(IClock::TimePoint since)
    {
        std::vector<sim::SimFrame> requests;
        for (const sim::SimLogEntry& entry : rig.processor.RequestsSince(since))
            if (entry.valid && !IsStatusRequest(entry.request))
                requests.push_back(entry.request);
        return requests;
    }

    // A key as the toolkit gives it first, to the window with the focus; it rises to the panel.
    static void PressKey(wxWindow& focus, int keyCode, bool shift = false)
    {
        wxKeyEvent event(wxEVT_CHAR_HOOK);
        event.m_keyCode = keyCode;
        event.m_shiftDown = shift;
        event.SetEventObject(&focus);
        focus.GetEventHandler()->ProcessEvent(event);
    }

    SessionRig rig;
    CPanelHostRecorder host{rig.session->Batches()};
    wxFrame* frame = nullptr;
    wxPanel* tabHost = nullptr;
    COutputDlg* panel = nullptr;
};
