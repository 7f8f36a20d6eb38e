#pragma once
// The link session with a Wi-Fi or COM link in place of USB, wired as the view wires it,
// against the simulated processor behind a local TCP socket or a pseudo-terminal. Real
// sockets and terminals run in real time, so this rig runs on the real clock: Drive
// waits for posted messages and hands them to the handlers as the view's message map
// does, the test's thread playing the user-interface thread.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/SteadyClock.h"
#include "support/SessionTestRig.h"

// The session's HID backend holds no processor: this rig's link is not USB.
struct StreamLinkRig : LinkSessionRig<CSteadyClock> {
    // The link's own handlers of messages the session does not handle.
    std::function<void(const PostedMessage&)> linkHandler;

    explicit StreamLinkRig(int connectType) : LinkSessionRig(false, [](long) { return true; })
    {
        g_nConnectType = connectType;
    }

    void Deliver()
    {
        while (const std::optional<PostedMessage> post = NextPost()) {
            handled.push_back(post->message);
            if (!DispatchToSession(*session, *post) && linkHandler)
                linkHandler(*post);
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
};
