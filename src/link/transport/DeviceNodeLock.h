#pragma once
// The exclusive hold on one HID device node. The HID library opens devices shared, so
// every copy of the program takes an advisory lock on the node before it opens the
// device: while one copy holds it, the lock (and so the open) fails in every other.

#include <string>

#include "link/transport/UniqueFd.h"

class CDeviceNodeLock {
public:
    // Locks the character device at path without waiting; false when the path is no
    // character device or another open description holds the lock.
    bool Acquire(const std::string& path);
    bool IsHeld() const { return m_fd.IsValid(); }
    // The locked node, open for reading; -1 when nothing is held.
    int Fd() const { return m_fd.Get(); }

private:
    CUniqueFd m_fd;  // the lock lasts as long as this descriptor is open
};
