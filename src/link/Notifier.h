#pragma once
// The link's only way to reach the user-interface thread: a posted window message.
// Post never blocks and never calls into a window; the receiver handles the message
// later on its own thread.

#include <cstdint>

using WPARAM_T = std::uintptr_t;
using LPARAM_T = std::intptr_t;

class INotifier {
public:
    virtual ~INotifier() = default;
    virtual void Post(unsigned message, WPARAM_T wParam, LPARAM_T lParam) = 0;
};
