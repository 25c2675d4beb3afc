/*
 * Drives a RestartManager through touches, pauses, server time and bus messages, and judges it by
 * how often its two task graphs started. Game time moves with engine steps, while time in the
 * background is read from a fake server clock, so the two can be moved apart. A test sets up the
 * manager, steps frames or toggles the application's pause, then counts start entries in the trace
 * both graphs share. The inactivity check has to be switched on first, and the expected times
 * assume limits of 60 seconds with default-built KernelSettings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/collections/ITimeProvider.h"
#include "core/kernel/ITutorialState.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/KernelTestSupport.h"
#include "core/kernel/RestartManager.h"
#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "core/messaging/SyncErrorEvent.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"

namespace core::kernel {
namespace {

struct FakeServerClock : collections::ITimeProvider {
    int now = 1'700'000'000;
    int Time() const override { return now; }
};

struct FakeTutorial : ITutorialState {
    bool running = false;
    bool IsTutorialRunning() const override { return running; }
};

// A restart manager with a one-task restart graph ("Restarting") and a one-task inactivity graph
// ("IdleReaction"); the trace tells how often each graph started.
struct RestartRig {
    // Declared first, so destroyed last. Its own bus serves the two task managers, while the
    // manager under test listens on the controller below.
    testing::TaskRig rig;
    std::shared_ptr<messaging::MessageBusController> bus =
        std::make_shared<messaging::MessageBusController>(std::make_shared<messaging::MessageBus>());
    std::shared_ptr<KernelSettings> kernelSettings = std::make_shared<KernelSettings>();
    std::shared_ptr<FakeServerClock> serverClock = std::make_shared<FakeServerClock>();
    std::shared_ptr<FakeTutorial> user = std::make_shared<FakeTutorial>();
    platform::Ref<RestartManager> manager;

    RestartRig() {
        manager = rig.engine.world().CreateGameObject("RestartManager")->AddComponent<RestartManager>();
        const auto restartTasks = rig.NewManager("RestartTasks");
        rig.NewTask("Restarting", restartTasks);
        const auto inactivityTasks = rig.NewManager("InactivityTasks");
        rig.NewTask("IdleReaction", inactivityTasks);
        manager->restartTasks = restartTasks;
        manager->inactivityTasks = inactivityTasks;
        manager->SetMessageBus(bus);
        manager->SetKernelSettings(kernelSettings);
        manager->SetServerTime(serverClock);
        manager->SetUser(user);
    }

    platform::Input& input() { return rig.engine.input(); }
    float now() const { return rig.engine.clock().time(); }
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) rig.engine.Step(1.0f);
    }
    int Starts(const std::string& task) const {
        const auto starts = rig.Only("start");
        return static_cast<int>(std::count(starts.begin(), starts.end(), task));
    }
    int restarts() const { return Starts("Restarting"); }
    int idleReactions() const { return Starts("IdleReaction"); }

    // One-second frames until the inactivity graph starts; answers the game time it started at (-1: never).
    float SecondsUntilIdleReaction(int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            rig.engine.Step(1.0f);
            // The whole trace is counted, so a start from earlier in the test would end the search
            // after one frame; clear the trace before a second search.
            if (idleReactions() > 0) return now();
        }
        return -1.0f;
    }

    // Into the background and back after `seconds` of server time.
    void AwayFor(int seconds) {
        // The engine is not stepped in between, so game time stands still while server time jumps.
        // Whatever the return triggers has to happen inside the second SetPaused call to be seen
        // by the checks.
        rig.engine.application().SetPaused(true);
        serverClock->now += seconds;
        rig.engine.application().SetPaused(false);
    }
};

// The leading :: is needed: inside core::kernel a plain testing would find core::kernel::testing
// and not GoogleTest's namespace.
class RestartManagerTest : public ::testing::Test, protected RestartRig {};

TEST_F(RestartManagerTest, AHeldFingerNeitherResetsNorFiresAndItsReleaseCountsAsATouch) {
    manager->SetInactivityCheckDisabled(false);
    input().BeginTouch(0, {10, 10});
    rig.engine.Step(0.0f);  // the press, at game time 0
    // 69 s is already past the 60 s limit, so a count of zero shows that the held finger blocks
    // the reaction. The release is stamped at 70, which puts the reaction at 70 + 60 = 130.
    Seconds(69);
    EXPECT_EQ(idleReactions(), 0) << "held for 69 s";
    EXPECT_EQ(manager->lastTouchTime(), 0.0f) << "holding does not reset the idle clock";
    input().EndTouch(0);
    rig.engine.Step(1.0f);
    EXPECT_EQ(manager->lastTouchTime(), 70.0f);
    EXPECT_EQ(SecondsUntilIdleReaction(100), 130.0f);
    EXPECT_TRUE(manager->isInactivityCheckDisabled());
}

TEST_F(RestartManagerTest, APressOrReleaseOfTheMouseResetsTheIdleClock) {
    manager->SetInactivityCheckDisabled(false);
    Seconds(50);
    input().PressMouseButton(0);
    input().ReleaseMouseButton(0);
    // Press and release fall into the same frame. It ends at 51 s, which becomes the new touch
    // time, so the reaction moves from 60 to 51 + 60 = 111.
    rig.engine.Step(1.0f);
    EXPECT_EQ(SecondsUntilIdleReaction(100), 111.0f);
}

TEST_F(RestartManagerTest, ARunningTutorialHoldsTheGraphThatFiresOnTheFirstFrameAfter) {
    manager->SetInactivityCheckDisabled(false);
    user->running = true;
    Seconds(100);
    EXPECT_EQ(idleReactions(), 0);
    user->running = false;
    // The idle clock kept running for the 100 s, so the limit is long passed and the frame at 101
    // s fires at once.
    rig.engine.Step(1.0f);
    EXPECT_EQ(idleReactions(), 1) << "the idle time gathered during the tutorial";
}

TEST_F(RestartManagerTest, FiresOnceAndThenWaitsToBeSwitchedOnAgain) {
    manager->SetInactivityCheckDisabled(false);
    ASSERT_EQ(SecondsUntilIdleReaction(100), 60.0f);
    Seconds(200);
    EXPECT_EQ(idleReactions(), 1);

    // As a store purchase result does: switching on starts the idle clock afresh.
    manager->SetInactivityCheckDisabled(false);
    EXPECT_EQ(manager->lastTouchTime(), now());
    const float switchedOn = now();
    // Without this the first reaction would still be counted, and the search would end after 1 s
    // instead of 60.
    rig.trace.clear();
    EXPECT_EQ(SecondsUntilIdleReaction(100) - switchedOn, 60.0f);
}

TEST_F(RestartManagerTest, TheInactivityCheckNeedsItsSwitchTheAccountRecordAndTheSettings) {
    struct Row {
        const char* name;
        bool switchedOn;
        bool withUser;
        bool withSettings;
    };
    for (const Row row : {Row{"starts off", false, true, true}, Row{"no account record", true, false, true},
                          Row{"no kernel settings", true, true, false}}) {
        // A fresh rig per row, since the setters below change the manager for good. The 120 frames
        // are twice the limit, so a reaction would have shown.
        RestartRig local;
        if (!row.withUser) local.manager->SetUser(nullptr);
        if (!row.withSettings) local.manager->SetKernelSettings(nullptr);
        if (row.switchedOn) local.manager->SetInactivityCheckDisabled(false);
        local.Seconds(120);
        EXPECT_EQ(local.idleReactions(), 0) << row.name;
    }
}

TEST_F(RestartManagerTest, ReturningAfterMaxMinimizedDurationRestarts) {
    struct Row {
        const char* name;
        int awaySeconds;
        bool checkDisabled;  // as during a store attempt
        bool restarts;
    };
    for (const Row row : {Row{"exactly the limit", 60, false, true}, Row{"a second less", 59, false, false},
                          Row{"in the store", 600, true, false}}) {
        SCOPED_TRACE(row.name);
        RestartRig local;
        local.manager->SetInactivityCheckDisabled(false);
        // Moves game time to 5 while the touch time is still 0, so the later comparison with now()
        // proves that the return stamped a new touch.
        local.rig.engine.Step(5.0f);
        local.manager->SetMinimizedCheckDisabled(row.checkDisabled);
        local.AwayFor(row.awaySeconds);
        EXPECT_EQ(local.restarts(), row.restarts ? 1 : 0);
        if (row.restarts) {
            EXPECT_TRUE(local.manager->isInactivityCheckDisabled());
        } else {
            EXPECT_EQ(local.manager->lastTouchTime(), local.now()) << "time away never counts as inactivity";
        }
    }
}

TEST_F(RestartManagerTest, WithoutAServerClockNothingIsStampedOrMeasured) {
    // The pause happens with no clock to read, so pauseTime stays at its default value. The clock
    // given back afterwards must not turn the hour into a restart.
    manager->SetServerTime(nullptr);
    rig.engine.application().SetPaused(true);
    manager->SetServerTime(serverClock);
    serverClock->now += 3600;
    rig.engine.application().SetPaused(false);
    EXPECT_EQ(manager->pauseTime(), platform::DateTime());
    EXPECT_EQ(restarts(), 0) << "a return with no recorded pause is not measured";
}

TEST_F(RestartManagerTest, ASyncErrorRestartsWhateverItsCodeUntilTheManagerIsDestroyed) {
    platform::DiContainer container;
    container.Bind<messaging::IMessageBusGlobalSubscriber>().FromInstance(bus);
    container.Bind<KernelSettings>().FromInstance(kernelSettings);
    container.Inject(manager);
    container.Inject(manager);  // a second injection keeps one subscription

    manager->SetMinimizedCheckDisabled(true);
    manager->SetInactivityCheckDisabled(false);
    const float touch = manager->lastTouchTime();
    platform::LogCapture capture;
    bus->Notify(messaging::SyncErrorEvent(7));
    // Two live subscriptions would run the graph twice. The restart goes ahead although the
    // minimized check is disabled; it enables that check again and switches the inactivity check
    // off.
    EXPECT_EQ(restarts(), 1);
    EXPECT_TRUE(capture.Contains("Sync Error event received"));
    EXPECT_FALSE(manager->isMinimizedCheckDisabled());
    EXPECT_TRUE(manager->isInactivityCheckDisabled());
    EXPECT_EQ(manager->lastTouchTime(), touch);

    // The trace belongs to the rig, so the count can still be read once the manager is gone. It
    // stays at 1 because the second message no longer reaches a manager.
    rig.engine.world().Destroy(*manager->gameObject());
    rig.engine.Step(0.1f);
    bus->Notify(messaging::SyncErrorEvent(7));
    EXPECT_EQ(restarts(), 1);
}

}  // namespace
}  // namespace core::kernel
