// A chart's painting shared with the thread pool: every task runs once, and
// a failure (a task that cannot get its memory) is reported only once no
// thread works on the caller's data any more.
#include "render/side_by_side.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(SideBySide, RunsEveryTaskOnce)
{
    for (const int threads : {1, 2, 4, 16}) {
        std::vector<std::atomic<int>> runs(37);
        SideBySide(runs.size(), threads, [&](std::size_t k) { runs[k].fetch_add(1); });
        for (const std::atomic<int>& r : runs)
            EXPECT_EQ(r.load(), 1) << threads << " threads";
    }
}

TEST(SideBySide, ThrowsTheFirstFailureByTaskOnceAllHaveEnded)
{
    std::atomic<int> ended{0};
    try {
        SideBySide(16, 4, [&](std::size_t k) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            if (k == 3 || k == 11)
                throw std::runtime_error("task " + std::to_string(k));
            ended.fetch_add(1);
        });
        ADD_FAILURE() << "no failure reported";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "task 3");
    }
    EXPECT_EQ(ended.load(), 14);
}

// Whichever of the two fails, the other has ended when the failure arrives.
TEST(AtOnce, ThrowsOnlyOnceBothHaveEnded)
{
    struct Case {
        bool hereFails, thereFails;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        std::atomic<bool> hereEnded{false}, thereEnded{false};
        try {
            AtOnce(
                [&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    hereEnded = true;
                    if (c.hereFails)
                        throw std::runtime_error("here");
                },
                [&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    thereEnded = true;
                    if (c.thereFails)
                        throw std::runtime_error("there");
                });
            ADD_FAILURE() << "no failure reported";
        } catch (const std::runtime_error& failure) {
            EXPECT_STREQ(failure.what(), c.hereFails ? "here" : "there");
        }
        EXPECT_TRUE(hereEnded.load());
        EXPECT_TRUE(thereEnded.load());
    }
}

} // namespace
