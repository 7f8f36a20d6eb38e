#include "link/transport/ProcessAlive.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <limits>

long CurrentProcessId()
{
    return static_cast<long>(::getpid());
}

bool IsProcessAlive(long processId)
{
    // 0 and negative ids address process groups: never probe with them.
    if (processId <= 0 || processId > std::numeric_limits<pid_t>::max())
        return false;
    if (::kill(static_cast<pid_t>(processId), 0) == 0)
        return true;
    // It exists but belongs to someone else.
    return errno == EPERM;
}
