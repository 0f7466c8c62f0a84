#include "physics/worker_threads.h"

#include <algorithm>
#include <system_error>

WorkerThreads::WorkerThreads() : WorkerThreads(WorkingThreads() - 1) {}

WorkerThreads::WorkerThreads(unsigned helpers)
{
    try {
        for (unsigned i = 0; i < helpers; ++i)
            helpers_.emplace_back([this] { serve(); });
    } catch (const std::system_error&) {
        // No thread to be had: the calling thread and those started do it all.
    }
}

WorkerThreads::~WorkerThreads()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    helpers_.clear(); // joins them
}

void WorkerThreads::Run(std::size_t count, const std::function<void(std::size_t)>& task)
{
    const std::lock_guard turn(turn_);
    {
        std::unique_lock lock(mutex_);
        // A helper woken late for the last call may still be looking for
        // work in it.
        finished_.wait(lock, [this] { return busy_ == 0; });
        task_ = &task;
        count_ = count;
        next_ = 0;
        pending_ = count;
        failures_.assign(count, nullptr);
        ++generation_;
    }
    if (count > 1)
        wake_.notify_all();
    work(task, count);
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return pending_ == 0 && busy_ == 0; });
    task_ = nullptr;
    for (const std::exception_ptr& failure : failures_)
        if (failure)
            std::rethrow_exception(failure);
}

void WorkerThreads::serve()
{
    unsigned long served = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != served; });
        if (stopping_)
            return;
        served = generation_;
        if (next_ >= count_)
            continue;
        ++busy_;
        const std::function<void(std::size_t)>& task = *task_;
        const std::size_t count = count_;
        lock.unlock();
        work(task, count);
        lock.lock();
        if (--busy_ == 0)
            finished_.notify_all();
    }
}

// Takes the next task until none is left. The index is taken under the
// lock: a chart's tasks are few and long, and the lock keeps every count in
// one place.
void WorkerThreads::work(const std::function<void(std::size_t)>& task, std::size_t count)
{
    for (;;) {
        std::size_t k;
        {
            const std::lock_guard lock(mutex_);
            if (next_ >= count)
                return;
            k = next_++;
        }
        try {
            task(k);
        } catch (...) {
            failures_[k] = std::current_exception();
        }
        const std::lock_guard lock(mutex_);
        if (--pending_ == 0)
            finished_.notify_all();
    }
}

unsigned WorkingThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}
