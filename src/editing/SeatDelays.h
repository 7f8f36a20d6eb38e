#pragma once
// The listening positions' delays as the main view and the delay manager read and step
// them: four positions (front left, front centre, front right, rear centre) with six
// delays each and the current position, all in g_SeatTable. The current position is
// limited to 0..3 wherever it is read, so a table from a file or the processor that holds
// a larger one shows the last position. Standard C++ only; user-interface thread.

#include <string>

constexpr int SEAT_CHANNELS = 6;
constexpr int SEAT_MAX_DELAY = 960;  // samples at 48 kHz: 20 ms

// The current position, limited to 0..3.
int CurrentListeningPosition();
// Stores p (0..3) as the current position; another value changes nothing.
void StoreListeningPosition(int p);
// Delay ch (0..5) of position p (0..3), as stored; 0 outside the table.
int SeatDelay(int p, int ch);
void StoreSeatDelay(int p, int ch, int samples);

// One step of a held step button: by 1 while the button's repeat count is 10 or less, by
// 20 up to 20, by 30 beyond, limited to 0..960.
int StepSize(int repeatCount);
int SteppedSeatDelay(int samples, int repeatCount, bool up);

// The position's name in the language; empty for a position outside 0..3.
std::string ListeningPositionName(int p, bool chinese);
