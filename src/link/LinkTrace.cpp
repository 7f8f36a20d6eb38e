/*
 * Holds one atomic sink pointer, loaded once per trace line so the test and the call see the same
 * value.
 */
#include "link/LinkTrace.h"

#ifndef NDEBUG

#include <atomic>

namespace {

std::atomic<LinkTraceSink> g_traceSink{nullptr};

}  // namespace

void SetLinkTraceSink(LinkTraceSink sink)
{
    g_traceSink = sink;
}

void LinkTrace(const char* line)
{
    if (LinkTraceSink sink = g_traceSink.load())
        sink(line);
}

#endif
