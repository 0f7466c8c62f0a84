#include "physics/worker_threads.h"

#include <algorithm>
#include <system_error>

TaskShare::TaskShare(std::size_t count, const std::function<void(std::size_t)>& task)
    : task_(task), count_(count), failures_(count)
{
}

void TaskShare::Work()
{
    for (std::size_t k; (k = next_.fetch_add(1)) < count_;) {
        try {
            task_(k);
        } catch (...) {
            failures_[k] = std::current_exception();
        }
        if (done_.fetch_add(1) + 1 == count_)
            done_.notify_all();
    }
}

void TaskShare::Finish()
{
    for (std::size_t d = done_.load(); d < count_; d = done_.load())
        done_.wait(d);
    for (const std::exception_ptr& failure : failures_)
        if (failure)
            std::rethrow_exception(failure);
}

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
    const auto share = std::make_shared<TaskShare>(count, task);
    if (count > 1 && !helpers_.empty()) {
        {
            const std::lock_guard lock(mutex_);
            current_ = share;
            ++generation_;
        }
        wake_.notify_all();
    }
    share->Work();
    share->Finish();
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
        const std::shared_ptr<TaskShare> share = current_;
        lock.unlock();
        share->Work();
        lock.lock();
    }
}

unsigned WorkingThreads()
{
    return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}
