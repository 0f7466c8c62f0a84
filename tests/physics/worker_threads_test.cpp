// Work shared among kept threads: every task runs once, whatever the number
// of helpers and however often they are called on, and a task that throws
// is reported as the single-threaded loop would report it, once all have
// ended.
#include "physics/worker_threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(WorkerThreads, RunEveryTaskOnceWhateverTheHelpers)
{
    struct Case {
        std::size_t tasks;
        unsigned helpers;
    };
    for (const Case c : {Case{0, 3}, Case{1, 3}, Case{3, 0}, Case{7, 2}, Case{5, 15}, Case{200, 3}}) {
        WorkerThreads workers(c.helpers);
        std::vector<std::atomic<int>> runs(c.tasks);
        std::vector<std::thread::id> ranOn(c.tasks);
        workers.Run(c.tasks, [&](std::size_t k) {
            runs[k].fetch_add(1);
            ranOn[k] = std::this_thread::get_id();
        });
        for (std::size_t k = 0; k < c.tasks; ++k)
            EXPECT_EQ(runs[k].load(), 1) << c.tasks << " tasks, " << c.helpers << " helpers, task " << k;
        const std::set<std::thread::id> threads(ranOn.begin(), ranOn.end());
        EXPECT_LE(threads.size(), c.helpers + 1) << c.tasks << " tasks, " << c.helpers << " helpers";
    }
}

// Calls in quick succession, as a window's zoom steps come: a helper that
// wakes late for one call never runs a task of the next with the last one's
// work, nor misses one.
TEST(WorkerThreads, ServeCallAfterCallAndCallersInTurn)
{
    WorkerThreads workers(3);
    std::atomic<long> total{0};
    const auto calls = [&](long weight) {
        for (int call = 0; call < 2000; ++call) {
            const std::size_t tasks = std::size_t(call % 5);
            workers.Run(tasks, [&](std::size_t k) { total.fetch_add(weight * long(k + 1)); });
        }
    };
    std::thread other(calls, 1000);
    calls(1);
    other.join();
    // Each round of five calls adds (0 + 1 + 3 + 6 + 10) per weight.
    EXPECT_EQ(total.load(), 400 * 20 * 1001);
}

// A task may share work on the same threads: each caller works on its own
// call until it is done, so nothing waits for itself.
TEST(WorkerThreads, ServeACallFromOneOfTheirTasks)
{
    WorkerThreads workers(3);
    std::vector<std::atomic<int>> inner(4 * 6);
    workers.Run(4, [&](std::size_t outer) {
        workers.Run(6, [&](std::size_t k) { inner[outer * 6 + k].fetch_add(1); });
    });
    for (const std::atomic<int>& runs : inner)
        EXPECT_EQ(runs.load(), 1);
}

// Tasks that wait for one another finish only if they run at once: the
// helpers are there.
TEST(WorkerThreads, RunTasksAtOnce)
{
    WorkerThreads workers(2);
    std::atomic<int> arrived{0};
    workers.Run(3, [&](std::size_t) {
        arrived.fetch_add(1);
        while (arrived.load() < 3)
            std::this_thread::yield();
    });
    EXPECT_EQ(arrived.load(), 3);
}

TEST(WorkerThreads, ThrowTheFirstFailureByTaskAfterAllHaveRun)
{
    WorkerThreads workers(3);
    for (int round = 0; round < 2; ++round) { // and serve the next call as before
        std::atomic<int> finished{0};
        try {
            workers.Run(12, [&](std::size_t k) {
                if (k == 9 || k == 4)
                    throw std::runtime_error("task " + std::to_string(k));
                finished.fetch_add(1);
            });
            ADD_FAILURE() << "no failure reported";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), "task 4");
        }
        EXPECT_EQ(finished.load(), 10);
    }
}

} // namespace
