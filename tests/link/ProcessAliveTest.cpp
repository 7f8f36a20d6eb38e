/*
 * Checks which process ids count as running, using real processes: this one, init and a forked
 * child.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "link/transport/ProcessAlive.h"

namespace {

TEST(ProcessAlive, RunningProcessesAreAliveAndEndedOnesAreNot)
{
    EXPECT_TRUE(IsProcessAlive(CurrentProcessId()));
    EXPECT_TRUE(IsProcessAlive(1)) << "init runs as another user: still alive";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        ::_exit(0);
    // An exited child keeps its id until waitpid collects it, so the check must come after.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(IsProcessAlive(child));
}

TEST(ProcessAlive, IdsThatNameGroupsOrNothingAreNotAlive)
{
    // 1L << 40 cut to 32 bits would be 0, which kill() takes as the caller's own group.
    for (const long id : {0L, -1L, -static_cast<long>(::getpid()), 1L << 40})
        EXPECT_FALSE(IsProcessAlive(id)) << id;
}

}  // namespace
