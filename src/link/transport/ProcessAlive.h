#pragma once
// Which processes run, for claims that name their owner by process id.

// This process's id.
long CurrentProcessId();

// true when a process with this id runs (ids of 0 and below name none).
bool IsProcessAlive(long processId);
