// The two locks of the program: distinct types, and g_csComm knows whether the calling
// thread holds it, which debug builds check before every modal loop.
#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <type_traits>

#include "model/ModelLock.h"
#include "model/SharedDefine.h"

namespace {

// The wrong lock for a scope does not compile.
static_assert(!std::is_constructible_v<CommLock, CModelMutex&>);
static_assert(!std::is_constructible_v<ModelLock, CCommMutex&>);

bool HeldOnAnotherThread()
{
    return std::async(std::launch::async, [] { return g_csComm.IsHeldByThisThread(); }).get();
}

TEST(CommLockTest, KnowsItsHolderAtEveryDepth)
{
    EXPECT_FALSE(g_csComm.IsHeldByThisThread());
    {
        CommLock outer(g_csComm);
        EXPECT_TRUE(g_csComm.IsHeldByThisThread());
        EXPECT_FALSE(HeldOnAnotherThread());
        {
            CommLock inner(g_csComm);
            EXPECT_TRUE(g_csComm.IsHeldByThisThread());
        }
        EXPECT_TRUE(g_csComm.IsHeldByThisThread()) << "the outer scope still holds it";
        // An image lock takes it once more and gives it back.
        {
            ImageLock image;
        }
        EXPECT_TRUE(g_csComm.IsHeldByThisThread());
    }
    EXPECT_FALSE(g_csComm.IsHeldByThisThread());
}

TEST(CommLockTest, AnotherThreadsHoldIsNotOurs)
{
    std::promise<void> taken, done;
    std::thread holder([&] {
        CommLock lock(g_csComm);
        taken.set_value();
        done.get_future().wait();
    });
    taken.get_future().wait();
    EXPECT_FALSE(g_csComm.IsHeldByThisThread());
    EXPECT_FALSE(g_csComm.try_lock()) << "the other thread holds it";
    done.set_value();
    holder.join();

    ASSERT_TRUE(g_csComm.try_lock());
    EXPECT_TRUE(g_csComm.IsHeldByThisThread());
    g_csComm.unlock();
    EXPECT_FALSE(g_csComm.IsHeldByThisThread());
}

TEST(CommLockDeathTest, DebugBuildsStopAModalLoopWhileItIsHeld)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    AssertNoCommLockHeld();  // not held: passes in every build
    EXPECT_DEBUG_DEATH(
        {
            CommLock lock(g_csComm);
            AssertNoCommLockHeld();
        },
        "IsHeldByThisThread");
}

}  // namespace
