/*
 * Checks that a wait task counts scaled game time, frame by frame, and completes on the first
 * frame that reaches its duration. For 0.25 s at 0.1 s per frame that is the third frame.
 */
#include <gtest/gtest.h>

#include "core/kernel/KernelTestSupport.h"
#include "core/kernel/TaskWait.h"

namespace core::kernel {
namespace {

TEST(TaskWaitTest, CompletesAfterItsScaledWaitAndNeverInsideDoStart) {
    struct Row {
        float seconds;
        int framesUntilDone;  // frames of 0.1 s of scaled time
    };
    for (const Row row : {Row{0.0f, 1}, Row{0.25f, 3}, Row{1.0f, 10}}) {
        testing::TaskRig rig;
        // At half speed a 0.2 s step counts as 0.1 s. Counting unscaled time would finish the 1 s
        // row in 5 frames instead of 10.
        rig.engine.SetTimeScale(0.5f);
        const auto task = rig.engine.world().CreateGameObject("Wait")->AddComponent<TaskWait>();
        task->secondsToWait = row.seconds;
        task->SetSettings(rig.settings);
        task->TryStart();
        EXPECT_FALSE(task->IsCompleted()) << row.seconds;
        int frames = 0;
        // The cap of 50 turns a task that never completes into a failed expectation instead of a
        // hang.
        while (!task->IsCompleted() && frames < 50) {
            rig.engine.Step(0.2f);  // 0.1 s of scaled time
            ++frames;
        }
        EXPECT_EQ(frames, row.framesUntilDone) << row.seconds;
    }
}

}  // namespace
}  // namespace core::kernel
