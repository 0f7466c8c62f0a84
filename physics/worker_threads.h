#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads that wait between calls for work to share, so that work of a few
// hundred microseconds (a window's zoom step traces its loci in that) does
// not pay for starting and ending threads each time.
class WorkerThreads {
public:
    // WorkingThreads() - 1 helpers by default: with the calling thread, as
    // many threads as are worth using.
    WorkerThreads();
    explicit WorkerThreads(unsigned helpers);
    ~WorkerThreads();
    WorkerThreads(const WorkerThreads&) = delete;
    WorkerThreads& operator=(const WorkerThreads&) = delete;

    // Runs task(k) for every k below count, on the calling thread and the
    // helpers, each taking the next k not yet taken, and returns once all
    // are done. What a task leaves it leaves at its own k, so the result is
    // the same whoever ran which task. The first exception by k is thrown
    // here once every task has ended. Calls from several threads take turns;
    // a task must not call Run of the same workers (it would wait for itself).
    void Run(std::size_t count, const std::function<void(std::size_t)>& task);

private:
    void serve();
    void work(const std::function<void(std::size_t)>& task, std::size_t count);

    std::mutex turn_; // one Run at a time
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    unsigned long generation_ = 0; // counts the calls of Run
    const std::function<void(std::size_t)>* task_ = nullptr;
    std::size_t count_ = 0, next_ = 0, pending_ = 0;
    unsigned busy_ = 0; // helpers at work on the current call
    bool stopping_ = false;
    std::vector<std::exception_ptr> failures_;
    std::vector<std::jthread> helpers_;
};

// The threads worth using for a few independent pieces of work on this
// machine: all its cores, but no more than four, beyond which waking them
// costs more than they save on a chart's work.
unsigned WorkingThreads();
