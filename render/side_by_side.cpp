#include "render/side_by_side.h"

#include "physics/worker_threads.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

namespace {

// What the helpers share lives as long as the last of them.
struct Helpers {
    std::shared_ptr<TaskShare> share;
    std::atomic<int> unstarted; // helpers

    // Each helper wakes the next as it starts, so that the calling thread
    // pays for one wake-up, not for all of them.
    static void start(const std::shared_ptr<Helpers>& helpers)
    {
        if (helpers->unstarted.fetch_sub(1) > 0 && !helpers->share->AllTaken())
            QThreadPool::globalInstance()->start([helpers] {
                start(helpers);
                helpers->share->Work();
            });
    }
};

// What AtOnce's helper shares with its caller, as long as the later of them needs it.
struct Beside {
    const std::function<void()>* there;
    std::atomic<bool> taken{false}, done{false};
    std::exception_ptr failure;
};

} // namespace

void SideBySide(std::size_t count, int threads, const std::function<void(std::size_t)>& task)
{
    const int helpers = int(std::min<std::size_t>(std::size_t(std::max(threads, 1)), count)) - 1;
    if (helpers < 1) {
        for (std::size_t k = 0; k < count; ++k)
            task(k);
        return;
    }
    const auto shared = std::make_shared<Helpers>();
    shared->share = std::make_shared<TaskShare>(count, task);
    shared->unstarted = helpers;
    Helpers::start(shared);
    shared->share->Work();
    shared->share->Finish();
}

int SideBySideThreads()
{
    return std::min(int(WorkingThreads()), std::max(1, QThreadPool::globalInstance()->maxThreadCount()));
}

void AtOnce(const std::function<void()>& here, const std::function<void()>& there)
{
    const auto beside = std::make_shared<Beside>();
    beside->there = &there;
    QThreadPool::globalInstance()->start([beside] {
        if (beside->taken.exchange(true))
            return;
        try {
            (*beside->there)();
        } catch (...) {
            beside->failure = std::current_exception();
        }
        beside->done = true;
        beside->done.notify_all();
    });
    // Whatever here() does, there() has ended before this returns: it may
    // use what the caller holds.
    std::exception_ptr failure;
    try {
        here();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!beside->taken.exchange(true)) {
        if (failure)
            std::rethrow_exception(failure);
        there();
        return;
    }
    beside->done.wait(false);
    for (const std::exception_ptr& f : {failure, beside->failure})
        if (f)
            std::rethrow_exception(f);
}
