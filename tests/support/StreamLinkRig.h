#pragma once
// The link session with a Wi-Fi or COM link in place of USB, wired as the view wires it,
// against the simulated processor behind a local TCP socket or a pseudo-terminal. Real
// sockets and terminals run in real time, so this rig runs on the real clock: Drive
// waits for posted messages and hands them to the handlers as the view's message map
// does, the test's thread playing the user-interface thread.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "link/SteadyClock.h"
#include "support/SessionTestRig.h"

struct StreamLinkRig {
    CSteadyClock clock;
    sim::CSimProcessor processor{clock};
    sim::CSimHidBackend noHid;  // holds no processor: this rig's link is not USB
    CMemorySettingsStore settings;
    CSettingsClaimStore claims{settings, 4242, [](long) { return true; }};
    CPostRecorder posts{&clock};
    CScreenRecorder screen{clock};
    CBarRecorder popupBar;
    std::vector<std::string> messages;
    CKTVCommand command;
    CCommThread comm{clock, command};
    std::unique_ptr<CKTV_Data> data;
    std::unique_ptr<CLinkSession> session;
    // The link's own handlers of messages the session does not handle.
    std::function<void(const PostedMessage&)> linkHandler;

    std::size_t delivered = 0;
    std::vector<unsigned> handled;

    explicit StreamLinkRig(int connectType)
    {
        ResetProgramState();
        SeedProcessorWithProgramState(processor);
        data = std::make_unique<CKTV_Data>();
        data->LoadFromImage(g_CurImage, 0);
        command.SetOwner(&posts);
        g_pDisplayProgress = &popupBar;
        session = std::make_unique<CLinkSession>(command, comm, *data, noHid, claims, screen,
                                                 [this](const std::string& text) { messages.push_back(text); });
        g_nConnectType = connectType;
    }
    ~StreamLinkRig()
    {
        comm.StopCommThread(CLOSE_LINK);
        session.reset();
        ResetProgramState();
    }

    void Deliver()
    {
        for (;;) {
            const std::vector<PostedMessage> all = posts.Posts();
            if (delivered >= all.size())
                return;
            const PostedMessage post = all[delivered++];
            handled.push_back(post.message);
            if (!DispatchToSession(*session, post) && linkHandler)
                linkHandler(post);
        }
    }

    // Handles posted messages as they come until done() holds (true) or the limit has
    // passed (false).
    bool Drive(const std::function<bool()>& done, IClock::Duration limit)
    {
        const IClock::TimePoint end = clock.Now() + limit;
        for (;;) {
            Deliver();
            if (done())
                return true;
            if (clock.Now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    int Count(unsigned message) const
    {
        int n = 0;
        for (const unsigned m : handled)
            n += m == message;
        return n;
    }
    bool Handled(unsigned message) const { return Count(message) > 0; }

    std::vector<sim::SimFrame> Requests()
    {
        std::vector<sim::SimFrame> requests;
        for (const sim::SimLogEntry& entry : processor.Log())
            if (entry.valid && !IsStatusRequest(entry.request))
                requests.push_back(entry.request);
        return requests;
    }
};
