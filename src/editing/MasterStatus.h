#pragma once
// Which of the processor's own status values the master section can show. A value that
// no control can show (a volume outside the slider's range, an input source with no row
// in the list, a mute state other than muted or sound on) is not taken: nothing is
// stored and no control changes. Standard C++ only.

#include <cstdint>

constexpr int MASTER_VOLUME_MIN = 0;
constexpr int MASTER_VOLUME_MAX = 60;
constexpr int INPUT_SOURCE_COUNT = 6;  // the rows of the input-source list
constexpr int MASTER_MUTED = 0;
constexpr int MASTER_SOUND_ON = 1;

// The values as the status messages carry them.
bool IsShowableMasterVolume(std::uintptr_t volume);
bool IsShowableMasterMute(std::uintptr_t state);
bool IsShowableInputSource(std::uintptr_t source);
