/*
 * Range tests applied before a processor or system-block value is stored or shown; a negative
 * number arriving as unsigned is huge and fails.
 */
#include "editing/MasterStatus.h"

bool IsShowableMasterVolume(std::uintptr_t volume)
{
    static_assert(MASTER_VOLUME_MIN == 0, "an unsigned value starts at the range");
    return volume <= std::uintptr_t(MASTER_VOLUME_MAX);
}

bool IsShowableMasterMute(std::uintptr_t state)
{
    return state == MASTER_MUTED || state == MASTER_SOUND_ON;
}

bool IsShowableInputSource(std::uintptr_t source)
{
    return source < INPUT_SOURCE_COUNT;
}
