#pragma once
// The link's diagnostic trace: a line for each USB step (interface opened or closed, report
// sent, report read, reply accepted, reply time-out) in debug builds only. Release builds
// (NDEBUG) compile every call away, and nothing the link does depends on the lines. A debug
// build hands each line to the sink set here, on the thread that took the step; without a
// sink the lines go nowhere. Set the sink before the link's threads run.

using LinkTraceSink = void (*)(const char* line);

#ifdef NDEBUG
inline void SetLinkTraceSink(LinkTraceSink) {}
inline void LinkTrace(const char*) {}
#else
void SetLinkTraceSink(LinkTraceSink sink);
void LinkTrace(const char* line);
#endif
