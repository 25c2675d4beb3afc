/*
 * Runs coroutine tasks on a real engine and moves time by hand, one frame per step, so resumption
 * is checked to the exact frame. Task bodies append entries such as "seen@4" to a shared trace,
 * which the tests compare for both order and frame number. The tests cover results passed between
 * tasks, reused waits, failures that travel from task to task, and what becomes of running tasks
 * when their runner stops or goes away.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/routines/TaskRunner.h"

namespace platform {
namespace {

struct TaskRunnerTest : ::testing::Test {
    Engine engine;
    // Must follow engine, whose routines it takes: members are built in declaration order and
    // destroyed in reverse. The name "Tests" reappears in the failure log line.
    std::shared_ptr<TaskRunner> runner = std::make_shared<TaskRunner>(engine.routines(), "Tests");
    std::vector<std::string> trace;

    void Mark(const std::string& what) {
        trace.push_back(what + "@" + std::to_string(engine.clock().frameCount()));
    }
    // 16 ms frames: a 5 ms timer is due in the frame after it began.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.016f);
    }
};

TEST_F(TaskRunnerTest, TimerWaitsResumeOnTheMainThreadAndAwaitingTasksGetTheResult) {
    const auto inner = runner->Run<int>([this](TaskOperation<int>& self) -> Routine {
        Mark("inner starts");
        // Two 16 ms frames make 32 ms, short of 40; the third makes 48, so the body goes on in
        // frame 3.
        co_await Delay(40);
        Mark("inner done");
        self.Complete(42);
    });
    const auto outer = runner->Run<std::string>([this, inner](TaskOperation<std::string>& self) -> Routine {
        co_await inner;
        Mark("outer resumed");
        self.Complete("got " + std::to_string(inner->Get()));
    });
    // Run executes a body up to its first wait at once, so the entry carries frame 0 before any
    // step.
    EXPECT_EQ(trace, (std::vector<std::string>{"inner starts@0"}));
    Frames(2);
    EXPECT_FALSE(inner->isDone());  // 32 ms
    Frames(1);
    ASSERT_TRUE(outer->isDone());
    EXPECT_FALSE(outer->failed());
    EXPECT_EQ(outer->value(), "got 42");
    EXPECT_EQ(trace, (std::vector<std::string>{"inner starts@0", "inner done@3", "outer resumed@3"}));
    EXPECT_EQ(runner->runningCount(), 0u);
}

TEST_F(TaskRunnerTest, ATaskPollsWithOneReusedTenthOfASecondWaitThenWaitsForTheEndOfTheFrame) {
    bool flag = false;
    const auto task = runner->Run([this, &flag](TaskOperation<void>&) -> Routine {
        // One wait object serves every round; each co_await counts its 0.1 s afresh from that
        // moment.
        const WaitForSeconds poll(0.1);
        while (!flag) co_await poll;
        Mark("seen");
        co_await WaitForEndOfFrame{};
        Mark("end of frame");
    });
    // 1/16 s frames (exact in binary): polls are due at 0.125 s (frame 2), then at 0.25 s (frame 4).
    for (int frame = 1; frame <= 3; ++frame) {
        engine.Step(0.0625f);
        if (frame == 2) flag = true;  // set after the frame-2 poll has looked
    }
    // The flag has been true since frame 2, but the next look is only due in frame 4.
    EXPECT_TRUE(trace.empty());
    engine.Step(0.0625f);
    EXPECT_TRUE(task->isDone());
    EXPECT_EQ(trace, (std::vector<std::string>{"seen@4", "end of frame@4"}));
}

TEST_F(TaskRunnerTest, ABodyThatEndsWithoutCompletingCompletesItsTask) {
    const auto task = runner->Run([](TaskOperation<void>&) -> Routine { co_await NextFrame{}; });
    EXPECT_FALSE(task->isDone());
    Frames(1);
    EXPECT_TRUE(task->isDone());
    EXPECT_FALSE(task->failed());
}

TEST_F(TaskRunnerTest, AFailingStepFailsItsTaskAndEveryTaskThatHandsTheFailureOn) {
    LogCapture log;
    const auto step = runner->Run<int>([](TaskOperation<int>&) -> Routine {
        co_await Delay(5);
        throw std::runtime_error("scene file unreadable");
    });
    const auto caller = runner->Run<int>([this, step](TaskOperation<int>& self) -> Routine {
        co_await step;
        // Throws the step's error again inside this body, so the task fails with the same text and
        // never reaches Mark.
        step->ThrowIfFailed();
        Mark("went on");
        self.Complete(1);
    });
    Frames(2);
    ASSERT_TRUE(step->failed());
    EXPECT_EQ(step->ErrorText(), "scene file unreadable");
    ASSERT_TRUE(caller->isDone());
    EXPECT_TRUE(caller->failed());
    EXPECT_EQ(caller->ErrorText(), "scene file unreadable");
    EXPECT_THROW((void)caller->Get(), std::runtime_error);
    EXPECT_TRUE(trace.empty());
    // One error for each failed task: step and caller.
    EXPECT_EQ(log.Count(LogType::Error), 2);
    EXPECT_TRUE(log.ContainsSubstring("#Task# A task of Tests failed: scene file unreadable"));
}

TEST_F(TaskRunnerTest, StoppingOrDroppingTheRunnerFailsTheTasksStillRunning) {
    const auto stopped = runner->Run([](TaskOperation<void>&) -> Routine { co_await Delay(1000); });
    // Takes effect at once; no frame has to pass before the task reads as failed.
    runner->StopAll();
    EXPECT_TRUE(stopped->failed());
    EXPECT_EQ(stopped->ErrorText(), "stopped");

    const auto dropped = runner->Run([](TaskOperation<void>&) -> Routine { co_await Delay(1000); });
    runner.reset();
    EXPECT_TRUE(dropped->failed());
    Frames(1);  // nothing of the dropped runner resumes
}

}  // namespace
}  // namespace platform
