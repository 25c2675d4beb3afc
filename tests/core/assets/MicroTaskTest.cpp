/*
 * Checks small tasks that run an action and its follow-ups in order, in three forms: at once on
 * the caller, as an engine routine spread over frames, and on a worker thread whose results return
 * through a main-thread queue. A failure skips the follow-ups, and where it ends up depends on the
 * form and on whether a failure action was given. Tasks are built first, extended with Then and
 * started with Run; routine and worker tests then step the engine to let the work finish. Finished
 * tasks release their actions, so a second Run does nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/assets/MainThreadQueue.h"
#include "core/assets/MicroTaskFactory.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"

namespace core {
namespace {

// Gives "?" for an error that is not derived from std::exception, such as a thrown int, so such
// errors do not escape from the failure actions that call this.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

TEST(MicroTaskTest, ChainRunsInOrderAndAFailureStopsItAndReachesTheErrorActionOnce) {
    std::vector<std::string> trace;
    const auto good = MicroTaskFactory::CreateMicroTask(
        [&] { trace.push_back("a"); }, [&](const std::exception_ptr&) { trace.push_back("error"); });
    // Then can be chained, and its actions run in the order they were added, after the task's own
    // action.
    good->Then([&] { trace.push_back("b"); }).Then([&] { trace.push_back("c"); });
    good->Run();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "c"}));

    trace.clear();
    const auto failing = MicroTaskFactory::CreateMicroTask(
        [&] {
            trace.push_back("a");
            throw std::runtime_error("broken");
        },
        [&](const std::exception_ptr& error) { trace.push_back("error " + MessageOf(error)); });
    // This follow-up must leave no trace, because the first action throws before its turn comes.
    failing->Then([&] { trace.push_back("b"); });
    failing->Run();
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "error broken"}));

    // Finished tasks hold nothing: running them again does nothing.
    EXPECT_FALSE(good->HoldsActions());
    EXPECT_FALSE(failing->HoldsActions());
    trace.clear();
    good->Run();
    failing->Run();
    EXPECT_TRUE(trace.empty());
}

TEST(MicroTaskTest, WithoutAFailureActionAFailureEndsInTaskFailedForTheCaller) {
    const auto task = MicroTaskFactory::CreateMicroTask([] { throw std::logic_error("inner"); });
    // The original error is replaced on its way out. A logic_error is not a runtime_error, so if
    // "inner" came through unchanged, the handler below would not catch it.
    try {
        task->Run();
        FAIL() << "no error reached the caller";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "task failed");
    }
    EXPECT_TRUE(task->HoldsActions()) << "a failure action that raises skips the release";
}

// A component with no behaviour of its own, on which the engine runs the routines.
struct RoutineHost : platform::Component {};

struct RoutineMicroTaskTest : ::testing::Test {
    platform::Engine engine;
    platform::Ref<RoutineHost> host = engine.world().CreateGameObject("Host")->AddComponent<RoutineHost>();
    std::vector<std::string> trace;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1f);
    }
};

TEST_F(RoutineMicroTaskTest, FollowUpsRunWhenTheRoutineEnds) {
    const auto task =
        MicroTaskFactory::CreateRoutineMicroTask(host, [&](MicroTask::ErrorAction) -> platform::Routine {
            // A coroutine lambda reads its captures from the lambda object and not from its own
            // frame, so that object has to stay alive until the routine has ended.
            trace.push_back("work starts");
            co_await platform::NextFrame{};
            trace.push_back("work ends");
        });
    task->Then([&] { trace.push_back("then"); });
    task->Run();
    // Run carries the routine up to its first co_await before it returns, so the first entry is
    // there without any frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"work starts"}));
    Frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"work starts", "work ends", "then"}));
    EXPECT_FALSE(task->HoldsActions());
}

TEST_F(RoutineMicroTaskTest, AReportedFailureMarksTheTaskAndSkipsTheFollowUps) {
    const auto task = MicroTaskFactory::CreateRoutineMicroTask(
        host,
        [&](MicroTask::ErrorAction fail) -> platform::Routine {
            co_await platform::NextFrame{};
            // Reporting a failure does not stop the routine. The failure action runs at once,
            // inside this call, and the next line still executes, which gives the order "error
            // download broke", "work goes on". The follow-up is skipped because the task is marked
            // as failed.
            fail(std::make_exception_ptr(std::runtime_error("download broke")));
            trace.push_back("work goes on");
        },
        [&](const std::exception_ptr& error) { trace.push_back("error " + MessageOf(error)); });
    task->Then([&] { trace.push_back("then"); });
    task->Run();
    Frames(2);
    EXPECT_TRUE(task->fail());
    EXPECT_EQ(trace, (std::vector<std::string>{"error download broke", "work goes on"}));
}

TEST_F(RoutineMicroTaskTest, AnErrorThrownByTheRoutineEndsItThroughTheEngine) {
    platform::LogCapture log;
    const auto task = MicroTaskFactory::CreateRoutineMicroTask(
        host,
        [&](MicroTask::ErrorAction) -> platform::Routine {
            co_await platform::NextFrame{};
            // Unlike a failure passed to the error action, a thrown error bypasses the task's
            // failure action. The engine ends the routine and logs the error, so the trace stays
            // empty.
            throw std::runtime_error("crash");
        },
        [&](const std::exception_ptr&) { trace.push_back("error"); });
    task->Then([&] { trace.push_back("then"); });
    task->Run();
    Frames(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.ContainsSubstring("crash"));

    // The default failure action raises "task failed" inside the routine, which ends it the same way.
    log.Clear();
    const auto defaulted =
        MicroTaskFactory::CreateRoutineMicroTask(host, [](MicroTask::ErrorAction fail) -> platform::Routine {
            fail(std::make_exception_ptr(std::runtime_error("x")));
            // Makes the lambda a coroutine. It has no co_await, so Run reaches the failure without
            // a frame, and the checks below need no step.
            co_return;
        });
    defaulted->Then([&] { trace.push_back("then"); });
    defaulted->Run();
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.ContainsSubstring("task failed"));
}

TEST_F(RoutineMicroTaskTest, AHostThatIsGoneGoesToTheFailureAction) {
    platform::Ref<platform::Component> gone;
    {
        const auto object = engine.world().CreateGameObject("Temporary");
        gone = object->AddComponent<RoutineHost>();
        // The frame after the destroy lets it take effect, so that "gone" refers to a component
        // that no longer exists.
        engine.world().Destroy(*object);
        Frames(1);
    }
    const auto task = MicroTaskFactory::CreateRoutineMicroTask(
        gone, [](MicroTask::ErrorAction) -> platform::Routine { co_return; },
        [&](const std::exception_ptr& error) { trace.push_back(MessageOf(error)); });
    // The failure action is called during Run itself, so no frame is stepped before the check.
    task->Run();
    EXPECT_EQ(trace, (std::vector<std::string>{"the component to run the routine on is gone"}));
}

struct AsyncMicroTaskTest : ::testing::Test {
    platform::Engine engine;
    std::shared_ptr<MainThreadQueue> queue = std::make_shared<MainThreadQueue>(engine);
    const std::thread::id mainThread = std::this_thread::get_id();

    // Frames until the worker has ended and its results were drained.
    void FramesUntilDone() {
        // The number of rounds is limited so that a stuck worker cannot hang the test: 500 rounds
        // of at least 2 ms wait about a second or somewhat more. Running out of rounds raises
        // nothing here, so the checks after the call have to notice it.
        for (int i = 0; i < 500 && queue->runningWorkers() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine.Step(0.016f);
        }
        // The last worker can end between a step and the next look at the count, so one more frame
        // is needed to drain what it queued.
        engine.Step(0.016f);
    }
};

TEST_F(AsyncMicroTaskTest, TheChainRunsOnItsOwnThreadAndIsReleasedOnTheMainThread) {
    // The worker fills this vector without a lock, so it must not be read before FramesUntilDone
    // has returned.
    std::vector<std::thread::id> ran;
    bool errorCalled = false;
    const auto task = MicroTaskFactory::CreateAsyncMicroTask(
        queue, [&] { ran.push_back(std::this_thread::get_id()); },
        [&](const std::exception_ptr&) { errorCalled = true; });
    task->Then([&] { ran.push_back(std::this_thread::get_id()); });
    task->Run();
    FramesUntilDone();
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_NE(ran[0], mainThread);
    EXPECT_EQ(ran[0], ran[1]) << "the follow-up runs on the same worker";
    EXPECT_FALSE(errorCalled);
    EXPECT_FALSE(task->HoldsActions());
}

TEST_F(AsyncMicroTaskTest, AnErrorOnTheWorkerReachesTheFailureActionOnTheMainThread) {
    std::vector<std::thread::id> errorThreads;
    std::string message;
    bool followUp = false;
    const auto task = MicroTaskFactory::CreateAsyncMicroTask(
        queue, [] { throw std::runtime_error("worker broke"); },
        [&](const std::exception_ptr& error) {
            // Recording the thread on each call lets the test check both that the action ran once
            // and that it ran on the main thread.
            errorThreads.push_back(std::this_thread::get_id());
            message = MessageOf(error);
        });
    task->Then([&] { followUp = true; });
    task->Run();
    FramesUntilDone();
    ASSERT_EQ(errorThreads.size(), 1u);
    EXPECT_EQ(errorThreads[0], mainThread);
    EXPECT_EQ(message, "worker broke");
    EXPECT_FALSE(followUp);
}

TEST_F(AsyncMicroTaskTest, TheDefaultFailureOnTheWorkerIsLoggedAndTheProcessGoesOn) {
    platform::LogCapture log;
    // An int is not a std::exception, so the worker has to catch every type: an exception that
    // leaves a std::thread's function ends the whole process.
    const auto task = MicroTaskFactory::CreateAsyncMicroTask(queue, [] { throw 42; });
    task->Run();
    FramesUntilDone();
    EXPECT_TRUE(log.ContainsSubstring(": task failed"));
}

TEST_F(AsyncMicroTaskTest, WithoutAQueueNothingRuns) {
    platform::LogCapture log;
    bool ran = false;
    // An empty weak_ptr stands for a queue that is already gone. The task then logs one error and
    // does not fall back to running the action on the caller's thread.
    const auto task =
        MicroTaskFactory::CreateAsyncMicroTask(std::weak_ptr<MainThreadQueue>(), [&] { ran = true; });
    task->Run();
    EXPECT_FALSE(ran);
    EXPECT_EQ(log.Count(platform::LogType::Error), 1);
}

}  // namespace
}  // namespace core
