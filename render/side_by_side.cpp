#include "render/side_by_side.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// What the helpers share lives as long as the last of them.
struct Shared {
    const std::function<void(std::size_t)>* task;
    std::size_t count;
    std::atomic<std::size_t> next{0}, done{0};
    std::atomic<int> unstarted; // helpers

    // Each helper wakes the next as it starts, so that the calling thread
    // pays for one wake-up, not for all of them.
    static void startHelper(const std::shared_ptr<Shared>& shared)
    {
        if (shared->unstarted.fetch_sub(1) > 0 && shared->next.load() < shared->count)
            QThreadPool::globalInstance()->start([shared] {
                startHelper(shared);
                shared->work();
            });
    }
    // Takes tasks until none is left.
    void work()
    {
        for (std::size_t k; (k = next.fetch_add(1)) < count;) {
            (*task)(k);
            if (done.fetch_add(1) + 1 == count)
                done.notify_all();
        }
    }
};

// What AtOnce's helper shares with its caller, as long as the later of them needs it.
struct Beside {
    const std::function<void()>* there;
    std::atomic<bool> taken{false}, done{false};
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
    const auto shared = std::make_shared<Shared>();
    shared->task = &task;
    shared->count = count;
    shared->unstarted = helpers;
    Shared::startHelper(shared);
    shared->work();
    for (std::size_t d = shared->done.load(); d < count; d = shared->done.load())
        shared->done.wait(d);
}

int SideBySideThreads()
{
    return std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, 4);
}

void AtOnce(const std::function<void()>& here, const std::function<void()>& there)
{
    const auto beside = std::make_shared<Beside>();
    beside->there = &there;
    QThreadPool::globalInstance()->start([beside] {
        if (beside->taken.exchange(true))
            return;
        (*beside->there)();
        beside->done = true;
        beside->done.notify_all();
    });
    here();
    if (!beside->taken.exchange(true)) {
        there();
        return;
    }
    beside->done.wait(false);
}
