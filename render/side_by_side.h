#pragma once

#include <cstddef>
#include <functional>

// Calls task(k) for each k below count, on this thread and at most
// threads - 1 of the global thread pool's, taking the tasks as the tracing's
// workers take theirs (a TaskShare: each thread the next k not yet taken,
// no spinning, no helper touching the caller's data once all are taken),
// and returns once every call has returned, throwing the first exception
// by k. With threads of 1 (or a count of 1) everything runs here, in order.
void SideBySide(std::size_t count, int threads, const std::function<void(std::size_t)>& task);

// The threads worth sharing a chart's work among, this one included: as
// many as the tracing takes (WorkingThreads), if the pool has them.
int SideBySideThreads();

// Runs here() on this thread and, at the same time, there() on one of the
// pool's; returns once both have returned. If no thread of the pool has
// taken there() up by the time here() returns, it runs here after it. Only
// here() may use what belongs to this thread alone (a painter, its fonts).
// Either's exception is thrown here once both have ended.
void AtOnce(const std::function<void()>& here, const std::function<void()>& there);
