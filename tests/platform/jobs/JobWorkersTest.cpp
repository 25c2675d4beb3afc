/*
 * These tests cover spreading a range of indexes over worker threads in batches, and an array of
 * transforms with a fixed number of slots. ParallelFor returns only when its ranges are finished,
 * so the tests read the results straight afterwards without waiting.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/jobs/JobWorkers.h"
#include "platform/jobs/TransformAccessArray.h"
#include "platform/log/LogCapture.h"

namespace platform::jobs {
namespace {

TEST(JobWorkersTest, EveryIndexRunsOnceBeforeParallelForReturns) {
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        JobWorkers workers(threads);
        EXPECT_EQ(workers.threadCount(), threads);
        // The sizes cover no work, one index, one short of a batch of 64, and many batches: 2500
        // makes 39 full ones and a rest of 4.
        for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{63}, std::size_t{2500}}) {
            std::vector<std::atomic<int>> runs(count);
            // Three jobs on the same workers show that they can be reused; each index must end at
            // exactly 3.
            for (int job = 0; job < 3; ++job) {
                workers.ParallelFor(count, 64, [&](std::size_t begin, std::size_t end) {
                    for (std::size_t i = begin; i < end; ++i) runs[i].fetch_add(1);
                });
            }
            for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(runs[i].load(), 3) << count << " " << i;
        }
    }
}

TEST(JobWorkersTest, WorkForOneBatchRunsOnTheCaller) {
    JobWorkers workers(4);
    std::vector<std::thread::id> ran;
    // The unguarded push_back is sound only because the single batch runs on the calling thread,
    // which is what the test checks.
    workers.ParallelFor(64, 64, [&](std::size_t, std::size_t) { ran.push_back(std::this_thread::get_id()); });
    EXPECT_EQ(ran, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST(JobWorkersTest, AThrowingRangeIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    JobWorkers workers(4);
    std::atomic<int> done{0};
    workers.ParallelFor(100, 10, [&](std::size_t begin, std::size_t end) {
        if (begin == 50) throw std::runtime_error("bad range");
        done += static_cast<int>(end - begin);
    });
    // Ten ranges of 10 start at 0, 10 and so on up to 90. The one at 50 throws before adding,
    // which leaves 9 * 10 = 90.
    EXPECT_EQ(done.load(), 90);
    EXPECT_TRUE(log.ContainsSubstring("bad range"));
}

TEST(TransformAccessArrayTest, HoldsUpToItsCapacityAndSkipsDestroyedObjects) {
    Engine engine;
    TransformAccessArray array(2);
    auto a = engine.world().CreateGameObject("A");
    auto b = engine.world().CreateGameObject("B");
    EXPECT_EQ(array.Add(a), 0);
    EXPECT_EQ(array.Add(b), 1);
    // Both slots are taken, so the add is refused with -1 and the array does not grow.
    EXPECT_EQ(array.Add(a), -1);
    EXPECT_EQ(array.TransformAt(1), &b->transform());
    engine.world().Destroy(*b);
    engine.Step(0.016f);
    // Once the step has carried out the destroy, the slot reads as null but is still counted in
    // the length, so the indexes of other entries do not shift.
    EXPECT_EQ(array.TransformAt(1), nullptr);
    EXPECT_EQ(array.TransformAt(5), nullptr);
    EXPECT_EQ(array.length(), 2u);
}

}  // namespace
}  // namespace platform::jobs
