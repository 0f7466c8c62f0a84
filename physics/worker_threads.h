#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Tasks 0 .. count - 1 shared among threads, each taking the next not yet
// taken. A thread that comes after all are taken finds nothing to do and
// touches nothing of the caller's: what the threads share is held by a
// shared_ptr each. What a task leaves it leaves at its own k, so the result
// is the same whoever ran which task.
class TaskShare {
public:
    TaskShare(std::size_t count, const std::function<void(std::size_t)>& task);

    // Takes tasks until none is left; a task's exception is kept for Finish.
    void Work();
    // Waits (without spinning) until every task has ended, then throws the
    // first exception by k, if any.
    void Finish();
    bool AllTaken() const { return next_.load() >= count_; }

private:
    const std::function<void(std::size_t)>& task_;
    const std::size_t count_;
    std::atomic<std::size_t> next_{0}, done_{0};
    std::vector<std::exception_ptr> failures_;
};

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

    // Runs task(k) for every k below count on the calling thread and the
    // helpers (a TaskShare), and returns once all are done, throwing the
    // first exception by k. Calls may come from several threads, and from
    // a task: each caller works on its own call until it is done.
    void Run(std::size_t count, const std::function<void(std::size_t)>& task);

private:
    void serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    unsigned long generation_ = 0; // counts the calls of Run
    std::shared_ptr<TaskShare> current_;
    bool stopping_ = false;
    std::vector<std::jthread> helpers_;
};

// The threads worth using for a few independent pieces of work on this
// machine: all its cores, but no more than four, beyond which waking them
// costs more than they save on a chart's work.
unsigned WorkingThreads();
