#pragma once
// Runs one asynchronous Asio operation to its end or its time-out: on a time-out the
// operation is cancelled and its handler still runs (with operation_aborted) before
// this returns, so nothing refers to the caller's locals afterwards.

#include <asio.hpp>
#include <chrono>

template <class Cancel>
void RunWithTimeout(asio::io_context& io, std::chrono::milliseconds timeout, const bool& done, Cancel cancel)
{
    io.restart();
    io.run_for(timeout);
    if (done)
        return;
    cancel();
    io.restart();
    io.run();
}
