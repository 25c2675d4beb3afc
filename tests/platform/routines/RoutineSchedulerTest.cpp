/*
 * Runs coroutines on components and checks in which frame, and in which order, each one continues.
 * Starting a routine runs its body at once up to the first wait; after that, engine steps of a
 * chosen length decide when it goes on. Tests note the frame number at each point reached and
 * compare the whole trace, so both early and late resumption show up. The later tests cover how
 * routines end: by handle, with their host, by deactivation, or by an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/routines/RoutineScheduler.h"

namespace platform {
namespace {

// Adds nothing of its own; routines need a component to run on.
class Host : public Component {};

struct Fixture : ::testing::Test {
    Engine engine;
    Ref<GameObject> object = engine.world().CreateGameObject("Host");
    Ref<Host> host = object->AddComponent<Host>();
    std::vector<std::string> trace;

    long long frame() const { return engine.clock().frameCount(); }
    // Tags the text with the current frame. Frame 0 is the time before the first engine step.
    void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(frame())); }
};

using RoutineTest = Fixture;

// Keeps `t` by reference across the wait, so the fixture has to outlive the routine; `seconds` is
// copied into the coroutine.
Routine WaitSeconds(RoutineTest& t, double seconds) {
    t.Mark("begin");
    co_await WaitForSeconds(seconds);
    t.Mark("end");
}

TEST_F(RoutineTest, RunsSynchronouslyUntilFirstWait) {
    const auto handle = host->StartRoutine(WaitSeconds(*this, 1.0));
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0"}));
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitForSecondsResumesOnFirstFrameReachingStartPlusN) {
    struct Case {
        double seconds;
        float delta;
        long long resumeFrame;
    };
    const std::vector<Case> cases = {
        {0.0, 0.1f, 1},                       // never in the frame it began, even for 0
        {-1.0, 0.1f, 1},    {0.25, 0.1f, 3},  // 0.3 is the first frame time >= 0.25
        {0.3, 0.1f, 3},                       // exactly reaching start + N counts
        {1.0, 0.1f, 10},                      // accumulated float deltas still reach 1.0 on frame 10
        {0.016, 0.016f, 1},
    };
    for (const auto& c : cases) {
        // Each row gets its own engine so that frames and time start from zero.
        Engine local;
        auto owner = local.world().CreateGameObject("Host")->AddComponent<Host>();
        long long resumedAt = -1;
        owner->StartRoutine([&, seconds = c.seconds]() -> Routine {
            co_await WaitForSeconds(seconds);
            resumedAt = local.clock().frameCount();
        });
        // Stops at the resuming frame, or after 20 frames if the routine never resumes, which
        // leaves -1 to fail the comparison.
        for (int i = 0; i < 20 && resumedAt < 0; ++i) local.Step(c.delta);
        EXPECT_EQ(resumedAt, c.resumeFrame) << "wait " << c.seconds << " delta " << c.delta;
    }
}

TEST_F(RoutineTest, WaitForSecondsZeroStartedDuringAFrameResumesNextFrame) {
    class Starter : public Component {
      public:
        std::vector<long long>* resumed = nullptr;
        void Update() override {
            // Starts one routine, from inside frame 2. Even a wait of zero must then end in frame
            // 3, never later in the same frame.
            if (GetWorld()->clock().frameCount() != 2) return;
            StartRoutine([this]() -> Routine {
                co_await WaitForSeconds(0);
                resumed->push_back(GetWorld()->clock().frameCount());
            });
        }
    };
    std::vector<long long> resumed;
    object->AddComponent<Starter>()->resumed = &resumed;
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_EQ(resumed, (std::vector<long long>{3}));
}

// At half scale each step of 0.1 adds 0.05 of scaled time, so one second takes 20 frames. The
// realtime wait counts the unscaled deltas passed to Step, not the wall clock, and takes 10.
TEST_F(RoutineTest, TimedWaitUsesScaledTimeAndRealtimeWaitIgnoresScale) {
    engine.SetTimeScale(0.5f);
    long long scaled = -1;
    long long real = -1;
    host->StartRoutine([&]() -> Routine {
        co_await WaitForSeconds(1.0);
        scaled = frame();
    });
    host->StartRoutine([&]() -> Routine {
        co_await WaitForSecondsRealtime(1.0);
        real = frame();
    });
    for (int i = 0; i < 25; ++i) engine.Step(0.1f);
    EXPECT_EQ(real, 10);
    EXPECT_EQ(scaled, 20);
}

TEST_F(RoutineTest, OneWaitObjectCanBeAwaitedRepeatedly) {
    std::vector<long long> polls;
    host->StartRoutine([&]() -> Routine {
        // Each await measures from the moment it begins, so one object gives frames 2, 4 and 6 and
        // does not count as finished after its first use.
        WaitForSeconds poll(0.2);
        for (int i = 0; i < 3; ++i) {
            co_await poll;
            polls.push_back(frame());
        }
    });
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_EQ(polls, (std::vector<long long>{2, 4, 6}));
}

TEST_F(RoutineTest, NextFrameUntilAndWhileResumeFromTheNextFrameOn) {
    bool flag = true;
    std::vector<std::string> seen;
    host->StartRoutine([&]() -> Routine {
        co_await NextFrame{};
        seen.push_back("next@" + std::to_string(frame()));
        co_await WaitUntil([&] { return frame() >= 4; });
        seen.push_back("until@" + std::to_string(frame()));
        co_await WaitWhile([&] { return flag; });  // already holds: still waits one frame
        seen.push_back("while@" + std::to_string(frame()));
    });
    // Cleared before the first step, so the last condition already holds when it is first awaited
    // in frame 4, and the routine still goes on only in frame 5.
    flag = false;
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);
    EXPECT_EQ(seen, (std::vector<std::string>{"next@1", "until@4", "while@5"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    class Late : public Component {
      public:
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late"); }
    };
    std::vector<std::string> log;
    object->AddComponent<Late>()->log = &log;
    host->StartRoutine([&]() -> Routine {
        // Moves the routine into frame 1, so that what follows can be compared with that frame's
        // LateUpdate.
        co_await NextFrame{};
        log.push_back("routine");
        co_await WaitForEndOfFrame{};
        log.push_back("end-of-frame");
        co_await WaitForEndOfFrame{};  // awaited during that pass: the next frame's end
        log.push_back("end-of-frame2");
    });
    engine.Step(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"routine", "late", "end-of-frame"}));
    engine.Step(0.1f);
    EXPECT_EQ(log.back(), "end-of-frame2");
}

// With `frames` at zero it never suspends and ends inside the call that started it.
Routine Inner(RoutineTest& t, int frames) {
    t.Mark("inner-begin");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    t.Mark("inner-end");
}

TEST_F(RoutineTest, WaiterOfNestedRoutineResumesInTheFrameItEnds) {
    host->StartRoutine([this]() -> Routine {
        Mark("outer-begin");
        // The inner routine begins at once in frame 0 and ends in frame 2, and the outer one
        // continues in that same frame instead of the one after.
        co_await Inner(*this, 2);
        Mark("outer-after");
        co_await Inner(*this, 0);  // ends at once: the waiter goes on without a frame passing
        Mark("outer-end");
    });
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"outer-begin@0", "inner-begin@0", "inner-end@2", "outer-after@2",
                                        "inner-begin@2", "inner-end@2", "outer-end@2"}));
}

TEST_F(RoutineTest, AwaitingAHandleWaitsForThatRoutine) {
    const auto worker = host->StartRoutine(WaitSeconds(*this, 0.3));
    // The handle is captured by copy, so the routine has its own way to refer to the worker.
    host->StartRoutine([&, worker]() -> Routine {
        co_await worker;
        Mark("joined");
    });
    for (int i = 0; i < 5; ++i) engine.Step(0.1f);
    // The worker is due at 0.3, in frame 3, and the routine waiting on it joins in that same
    // frame.
    EXPECT_EQ(trace, (std::vector<std::string>{"begin@0", "end@3", "joined@3"}));
}

TEST_F(RoutineTest, AwaitsAsyncOperationUntilDone) {
    auto operation = std::make_shared<AsyncOperation>();
    std::vector<float> progress;
    host->StartRoutine([&]() -> Routine {
        co_await operation;
        progress.push_back(operation->progress());
    });
    engine.Step(0.1f);
    // Progress alone does not wake the waiter; only finishing does.
    operation->SetProgress(0.5f);
    engine.Step(0.1f);
    EXPECT_TRUE(progress.empty());
    operation->Finish();
    engine.Step(0.1f);
    // Finishing also sets the progress to 1, although 0.5 was the last value reported.
    EXPECT_EQ(progress, (std::vector<float>{1.0f}));
}

TEST_F(RoutineTest, StopByHandleEndsOnlyThatRoutine) {
    int ticksA = 0;
    int ticksB = 0;
    // Captures nothing and takes its counter as a parameter, so the coroutine depends only on the
    // caller's variable.
    auto loop = [](int& ticks) -> Routine {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    const auto a = host->StartRoutine(loop(ticksA));
    const auto b = host->StartRoutine(loop(ticksB));
    engine.Step(0.1f);
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
    engine.Step(0.1f);
    // Starting counts once and the first step once more; the second step comes after the stop. The
    // other routine runs through both steps and reaches 3.
    EXPECT_EQ(ticksA, 2);
    EXPECT_EQ(ticksB, 3);
    host->StopAllRoutines();
    engine.Step(0.1f);
    EXPECT_EQ(ticksB, 3);
    EXPECT_FALSE(b.IsRunning());
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, RoutinesDueInOnePassResumeInStartOrderWhateverTheyWaitOn) {
    // All four are due in frame 3; the later-started timer runs out first but still resumes last.
    auto resume = [this](const char* name, auto wait) {
        (void)host->StartRoutine([this, name, wait]() -> Routine {
            co_await wait;
            Mark(name);
        });
    };
    resume("scaled", WaitForSeconds(0.3));
    resume("until", WaitUntil([this] { return frame() >= 3; }));
    resume("real", WaitForSecondsRealtime(0.3));
    // At 0.2 this timer is still short, so it comes due in frame 3 like the others.
    resume("shorter", WaitForSeconds(0.25));
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    EXPECT_EQ(trace, (std::vector<std::string>{"scaled@3", "until@3", "real@3", "shorter@3"}));
}

TEST_F(RoutineTest, ARoutineStoppedWhileItWaitsOnATimerNeverResumes) {
    int resumed = 0;
    auto wait = [&resumed](double seconds) -> Routine {
        co_await WaitForSeconds(seconds);
        ++resumed;
    };
    std::vector<RoutineHandle> stopped;
    // These share their due time with the one kept below, so stopped timers are still around it
    // when frame 5 comes. They must neither resume nor hold the running counts above zero.
    for (int i = 0; i < 200; ++i) stopped.push_back(host->StartRoutine(wait(0.5)));
    for (const auto& handle : stopped) handle.Stop();
    const auto kept = host->StartRoutine(wait(0.5));
    for (int i = 0; i < 10; ++i) engine.Step(0.1f);
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(kept.IsRunning());
    EXPECT_EQ(engine.routines().runningCount(), 0u);
    EXPECT_EQ(host->runningRoutineCount(), 0u);
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    RoutineHandle self;
    int after = 0;
    self = host->StartRoutine([&]() -> Routine {
        // This wait is needed before `self` is used: the body runs inside StartRoutine up to here,
        // before the handle has been assigned.
        co_await NextFrame{};
        self.Stop();
        ++after;  // the current step finishes
        co_await NextFrame{};
        ++after;
    });
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    // The stop lets the code up to the next wait finish, so the first increment happens and the
    // second never does.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, DestroyingTheHostDestroysItsRoutineFrames) {
    struct Guard {
        bool* destroyed;
        ~Guard() { *destroyed = true; }
    };
    class Owner : public Component {
      public:
        int* resumed = nullptr;
        bool* frameGone = nullptr;
        void Start() override {
            StartRoutine([this]() -> Routine {
                // Lives in the coroutine's frame, so its destructor tells when that frame is
                // destroyed, even though the body never reaches its end.
                Guard guard{frameGone};
                co_await WaitForSeconds(1.0);
                ++*resumed;  // touches `this`: must never run once the host is gone
            });
        }
    };
    int resumed = 0;
    bool frameGone = false;
    auto victim = engine.world().CreateGameObject("Victim");
    auto owner = victim->AddComponent<Owner>();
    // Set before the first engine step, because Start runs there and hands these pointers to the
    // routine.
    owner->resumed = &resumed;
    owner->frameGone = &frameGone;
    engine.Step(0.5f);
    engine.world().Destroy(*victim);
    EXPECT_FALSE(frameGone);  // destroy is deferred to the end of the frame
    // Time reaches 1.1 here, before the wait that began at 0.5 is due at 1.5. The steps after it
    // run well past that point, so a surviving routine would show up in `resumed`.
    engine.Step(0.6f);
    EXPECT_TRUE(frameGone);
    for (int i = 0; i < 3; ++i) engine.Step(1.0f);
    EXPECT_EQ(resumed, 0);
}

TEST_F(RoutineTest, DeactivatingTheHostStopsRoutinesButDisablingDoesNot) {
    int ticks = 0;
    auto loop = [&]() -> Routine {
        while (true) {
            ++ticks;
            co_await NextFrame{};
        }
    };
    const auto handle = host->StartRoutine(loop);
    host->SetEnabled(false);
    engine.Step(0.1f);
    // One tick from starting and one from the step, so the disabled host's routine went on.
    EXPECT_EQ(ticks, 2);
    object->SetActive(false);
    // Deactivation stops the routine at once, before another step.
    EXPECT_FALSE(handle.IsRunning());
    engine.Step(0.1f);
    EXPECT_EQ(ticks, 2);

    LogCapture log;
    // An inactive host refuses new routines: the handle is not running, one error is logged and
    // the body is not entered.
    EXPECT_FALSE(host->StartRoutine(loop).IsRunning());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, RoutineOnDetachedObjectDoesNotStart) {
    LogCapture log;
    const auto owner = GameObject::CreateDetached("Template");
    auto detached = owner->AddComponent<Host>();
    // The coroutine object is created, but its body never begins, which is why the trace stays
    // empty.
    EXPECT_FALSE(detached->StartRoutine(WaitSeconds(*this, 1)).IsRunning());
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(RoutineTest, EscapingExceptionIsLoggedAndEndsOnlyThatRoutine) {
    LogCapture log;
    int survivorTicks = 0;
    const auto failing = host->StartRoutine([]() -> Routine {
        // Puts the throw into a later frame, so it happens while the scheduler resumes routines
        // and not inside StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    });
    host->StartRoutine([&]() -> Routine {
        while (true) {
            ++survivorTicks;
            co_await NextFrame{};
        }
    });
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_FALSE(failing.IsRunning());
    // One tick at the start and one in each of the two steps, including the step in which the
    // other routine failed.
    EXPECT_EQ(survivorTicks, 3);
    ASSERT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_TRUE(log.ContainsSubstring("boom"));
}

TEST_F(RoutineTest, NestedExceptionIsRethrownAtTheWaitersAwait) {
    LogCapture log;
    std::string caught;
    host->StartRoutine([&]() -> Routine {
        try {
            co_await []() -> Routine {
                co_await NextFrame{};
                throw std::runtime_error("inner failed");
            }();
        } catch (const std::exception& error) {
            caught = error.what();
        }
        // Waits once more after the catch, to show that the outer routine is still scheduled
        // normally.
        co_await NextFrame{};
        caught += " and went on";
    });
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    EXPECT_EQ(caught, "inner failed and went on");
    // The waiter handled the exception, so it must not be logged as one that escaped.
    EXPECT_EQ(log.Count(LogType::Exception), 0);
}

TEST_F(RoutineTest, LambdaCapturesOutliveTheStartCall) {
    int result = 0;
    {
        std::string payload = "kept alive";
        // A coroutine lambda reads its captures from the lambda object, not from its own frame.
        // That temporary ends with this statement, so the routine can use `payload` a frame later
        // only if StartRoutine keeps the lambda. The text has 10 characters, which gives the
        // result below.
        host->StartRoutine([payload, &result]() -> Routine {
            co_await NextFrame{};
            result = static_cast<int>(payload.size());
        });
    }
    engine.Step(0.1f);
    EXPECT_EQ(result, 10);
}

}  // namespace
}  // namespace platform
