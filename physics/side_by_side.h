#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

// Runs task(k) for every k below count, on this thread and up to threads - 1
// others, each taking the next k not yet taken, and returns once all are
// done. What a task leaves it leaves at its own k, so the result is the same
// whatever the number of threads and whoever ran which task. The first
// exception by k is thrown here, once every task has ended.
//
// The threads live for one call: a chart's loci take a millisecond or so
// between them, and starting a thread costs tens of microseconds.
template <class Task>
void SideBySide(std::size_t count, unsigned threads, const Task& task)
{
    std::vector<std::exception_ptr> failures(count);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            try {
                task(k);
            } catch (...) {
                failures[k] = std::current_exception();
            }
        }
    };
    {
        const std::size_t helpers = std::min<std::size_t>(std::max(threads, 1u), count) - (count > 0 ? 1 : 0);
        std::vector<std::jthread> others;
        others.reserve(helpers);
        try {
            for (std::size_t i = 0; i < helpers; ++i)
                others.emplace_back(work);
        } catch (const std::system_error&) {
            // No thread to be had: this one and those started do it all.
        }
        work();
    }
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);
}

// The threads worth using for a few independent pieces of work on this
// machine: all its cores, but no more than four, beyond which starting
// them costs more than they save on a chart's work.
inline unsigned WorkingThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}
