// Work shared among threads: every task runs once whatever the number of
// threads, and a task that throws is reported as the single-threaded loop
// would report it, once all have ended.
#include "physics/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(SideBySide, RunsEveryTaskOnceWhateverTheThreads)
{
    struct Case {
        std::size_t tasks;
        unsigned threads;
    };
    for (const Case c : {Case{0, 4}, Case{1, 4}, Case{3, 1}, Case{7, 3}, Case{5, 16}, Case{200, 4}, Case{9, 0}}) {
        std::vector<std::atomic<int>> runs(c.tasks);
        std::vector<std::thread::id> ranOn(c.tasks);
        SideBySide(c.tasks, c.threads, [&](std::size_t k) {
            runs[k].fetch_add(1);
            ranOn[k] = std::this_thread::get_id();
        });
        for (std::size_t k = 0; k < c.tasks; ++k)
            EXPECT_EQ(runs[k].load(), 1) << c.tasks << " tasks on " << c.threads << " threads, task " << k;
        const std::set<std::thread::id> threads(ranOn.begin(), ranOn.end());
        EXPECT_LE(threads.size(), std::max(c.threads, 1u)) << c.tasks << " tasks on " << c.threads << " threads";
    }
}

// Tasks that wait for one another finish only if they run at once: the
// threads asked for are there.
TEST(SideBySide, RunsTasksAtOnce)
{
    std::atomic<int> arrived{0};
    SideBySide(3, 3, [&](std::size_t) {
        arrived.fetch_add(1);
        while (arrived.load() < 3)
            std::this_thread::yield();
    });
    EXPECT_EQ(arrived.load(), 3);
}

TEST(SideBySide, ThrowsTheFirstFailureByTaskAfterAllHaveRun)
{
    std::atomic<int> finished{0};
    try {
        SideBySide(12, 4, [&](std::size_t k) {
            if (k == 9 || k == 4)
                throw std::runtime_error("task " + std::to_string(k));
            finished.fetch_add(1);
        });
        FAIL() << "no failure reported";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "task 4");
    }
    EXPECT_EQ(finished.load(), 10);
}

} // namespace
