#pragma once
// Stands in for the user-interface thread's queue of the device monitor: notices the
// monitor's thread hands over wait here until the test's thread runs them.

#include <functional>
#include <mutex>
#include <vector>

#include "link/transport/UdevHidMonitor.h"

class QueueDispatcher {
public:
    CUdevHidMonitor::Dispatcher Get()
    {
        return [this](std::function<void()> call) {
            std::lock_guard lock(m_mutex);
            m_calls.push_back(std::move(call));
        };
    }
    // Runs every call queued so far, on the calling thread; returns how many ran.
    std::size_t RunAll()
    {
        std::vector<std::function<void()>> calls;
        {
            std::lock_guard lock(m_mutex);
            calls.swap(m_calls);
        }
        for (const auto& call : calls)
            call();
        return calls.size();
    }

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_calls;
};
