#include "link/transport/DeviceNodeLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

bool CDeviceNodeLock::Acquire(const std::string& path)
{
    m_fd.Reset();
    // Non-blocking so that a path naming a FIFO cannot stall the open.
    CUniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.IsValid())
        return false;
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0 || !S_ISCHR(status.st_mode))
        return false;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    m_fd = std::move(fd);
    return true;
}
