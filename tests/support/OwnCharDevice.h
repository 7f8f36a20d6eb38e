#pragma once
// A character device of the test's own (a pseudo-terminal), so that tests running in
// parallel never lock the same node.

#include <fcntl.h>
#include <stdlib.h>

#include <string>

#include "link/transport/UniqueFd.h"

struct OwnCharDevice {
    OwnCharDevice() : master(::posix_openpt(O_RDWR | O_NOCTTY))
    {
        if (master.IsValid() && ::grantpt(master.Get()) == 0 && ::unlockpt(master.Get()) == 0)
            path = ::ptsname(master.Get());
    }
    CUniqueFd master;
    std::string path;
};
