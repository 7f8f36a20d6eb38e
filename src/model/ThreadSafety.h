// The annotations of clang's thread-safety analysis: which object is a lock, which state
// each lock guards, and what a function needs held or takes. Clang checks them at compile
// time when -Wthread-safety is on (the THREAD_SAFETY_ANALYSIS build); every other compiler
// sees nothing.
#pragma once

#if defined(__clang__)
#define THREAD_ANNOTATION(x) __attribute__((x))
#else
#define THREAD_ANNOTATION(x)
#endif

// A type whose objects are locks.
#define CAPABILITY(name) THREAD_ANNOTATION(capability(name))
// A type that holds a lock for its own lifetime.
#define SCOPED_CAPABILITY THREAD_ANNOTATION(scoped_lockable)
// State read or written only with the lock held.
#define GUARDED_BY(lock) THREAD_ANNOTATION(guarded_by(lock))
// The pointer's target is read or written only with the lock held.
#define PT_GUARDED_BY(lock) THREAD_ANNOTATION(pt_guarded_by(lock))
// The lock is taken only after the named ones, never before them (the lock order).
#define ACQUIRED_AFTER(...) THREAD_ANNOTATION(acquired_after(__VA_ARGS__))
// The function needs the lock held by its caller.
#define REQUIRES(...) THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
// The function takes the lock itself, so its caller must not hold it.
#define EXCLUDES(...) THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
// The function takes the lock and leaves it held.
#define ACQUIRE(...) THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
// The function gives up a lock its caller held.
#define RELEASE(...) THREAD_ANNOTATION(release_capability(__VA_ARGS__))
// The function takes the lock when it returns the given value.
#define TRY_ACQUIRE(...) THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
// The function returns a reference to the lock.
#define RETURN_CAPABILITY(lock) THREAD_ANNOTATION(lock_returned(lock))
// The function is outside the analysis; say why wherever it is used.
#define NO_THREAD_SAFETY_ANALYSIS THREAD_ANNOTATION(no_thread_safety_analysis)
