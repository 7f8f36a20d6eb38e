/*
 * Counts the holders under one mutex, so that initialising and freeing the library cannot overlap
 * between threads.
 */
#include "link/transport/HidApiLibrary.h"

#include <hidapi/hidapi.h>

#include <mutex>

namespace {

std::mutex g_libraryMutex;
int g_holders = 0;
bool g_initialised = false;

}  // namespace

CHidApiLibrary::CHidApiLibrary()
{
    std::lock_guard lock(g_libraryMutex);
    // Only the step from 0 to 1 calls hid_init; later holders share its result, even a failure,
    // until the count is back at 0.
    if (g_holders++ == 0)
        g_initialised = hid_init() == 0;
    m_ready = g_initialised;
}

CHidApiLibrary::~CHidApiLibrary()
{
    std::lock_guard lock(g_libraryMutex);
    if (--g_holders == 0 && g_initialised) {
        hid_exit();
        g_initialised = false;
    }
}
