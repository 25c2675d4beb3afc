/*
 * Drives a real engine one Step at a time and compares the calls it makes into game code with an
 * expected trace. Small components, tickables, listeners and frame hooks append a label to a
 * shared vector, so one comparison checks which calls happened, how often and in what order. Tests
 * usually clear the trace after setup, because waking a component already records. The later tests
 * cover exceptions thrown by game code, teardown, and how the container and the world hand out the
 * engine's subsystems.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/AudioLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Engine.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace platform {
namespace {

using Trace = std::vector<std::string>;

// Appends "label.callback" to the trace for each callback it overrides, which lets several
// recorders share one vector and still be told apart. It keeps a bare pointer, so the vector must
// live until the component has recorded its OnDisable and OnDestroy.
class Recorder : public Component {
  public:
    Recorder(Trace& t, std::string l) : trace(&t), label(std::move(l)) {}
    Trace* trace;
    std::string label;

    void Record(const std::string& what) { trace->push_back(label + "." + what); }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Record("Quit"); }
};

// Tickable counterpart of the recorder. The engine does not keep it alive, so a test must hold the
// shared pointer for as long as ticks are expected.
class TraceTickable : public ITickable {
  public:
    explicit TraceTickable(Trace& trace, std::string label) : trace_(trace), label_(std::move(label)) {}
    void Tick() override { trace_.push_back(label_ + ".Tick"); }

  private:
    Trace& trace_;
    std::string label_;
};

// Overrides pause and quit but not focus, so a focus change leaves no listener entry in the trace.
class TraceListener : public IApplicationListener {
  public:
    explicit TraceListener(Trace& trace) : trace_(trace) {}
    void OnApplicationPause(bool paused) override {
        trace_.push_back(paused ? "listener.Pause" : "listener.Resume");
    }
    void OnApplicationQuit() override { trace_.push_back("listener.Quit"); }

  private:
    Trace& trace_;
};

struct EngineTest : ::testing::Test {
    Trace trace;  // outlives the engine, whose teardown still records
    Engine engine;

    // The arguments go on to the Recorder constructor. On an active object Awake and OnEnable are
    // recorded before this returns; on an inactive one they wait for its activation.
    Ref<Recorder> AddRecorder(const Ref<GameObject>& object, std::string label) {
        return object->AddComponent<Recorder>(trace, std::move(label));
    }
};

TEST_F(EngineTest, OneFrameRunsItsStepsInTheDocumentedOrder) {
    auto object = engine.world().CreateGameObject("A");
    auto a = AddRecorder(object, "a");
    auto b = AddRecorder(engine.world().CreateGameObject("B"), "b");
    auto tickable = std::make_shared<TraceTickable>(trace, "container");
    engine.AddTickable(tickable);
    // The returned subscriptions must be kept in variables, since a hook ends when its
    // subscription is destroyed.
    const auto inputHook = engine.AddFrameHook(FramePhase::Input, [&] { trace.push_back("input"); });
    const auto tweensHook = engine.AddFrameHook(FramePhase::Tweens, [&] { trace.push_back("tweens"); });
    // Two suspensions place the routine at two points of the same frame: it resumes after the
    // tickables and before the tweens, then again once LateUpdate is over.
    a->StartRoutine([&]() -> Routine {
        co_await NextFrame{};
        trace.push_back("routine");
        co_await WaitForEndOfFrame{};
        trace.push_back("endOfFrame");
    });
    // Destruction is deferred: b still gets Start, Update and LateUpdate in the coming frame, and
    // its OnDisable and OnDestroy close that frame.
    engine.world().Destroy(*b);
    // Drops the Awake and OnEnable entries made during setup.
    trace.clear();

    engine.Step(0.02f);

    EXPECT_EQ(trace,
              (Trace{"input", "a.Start", "b.Start", "a.Update", "b.Update", "container.Tick", "routine",
                     "tweens", "a.LateUpdate", "b.LateUpdate", "endOfFrame", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(EngineTest, AFrameHookMayEndItselfAndAddHooksWhileItRuns) {
    Subscription self;
    std::vector<Subscription> added;
    const std::string label = "self";  // copied into the hook, read after it ends itself
    // Everything but the label is captured by reference. The label lives inside the callable
    // itself, so reading it after Unsubscribe and after the list has grown checks that the running
    // callable is still intact.
    self = engine.AddFrameHook(FramePhase::Input, [&, label] {
        self.Unsubscribe();
        // Enough hooks to move the list while this one still runs.
        for (int i = 0; i < 16; ++i)
            added.push_back(engine.AddFrameHook(FramePhase::Input, [&] { trace.push_back("added"); }));
        trace.push_back(label);
    });
    // Registered before the step, so it belongs to the first frame, unlike the hooks that are
    // added while the phase runs.
    const Subscription late = engine.AddFrameHook(FramePhase::Input, [&] { trace.push_back("late"); });

    engine.Step(0.02f);
    EXPECT_EQ(trace, (Trace{"self", "late"}));  // the hooks added wait for the next frame
    trace.clear();
    engine.Step(0.02f);
    // The late hook is older than the sixteen added ones and therefore still runs ahead of them.
    EXPECT_EQ(trace.front(), "late");
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "added"), 16);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "self"), 0);
}

TEST_F(EngineTest, ComponentLifecycleFollowsActivityAndEnabledFlag) {
    auto object = engine.world().CreateGameObject("A");
    object->SetActive(false);
    auto recorder = AddRecorder(object, "r");
    EXPECT_TRUE(trace.empty());  // inactive objects do not wake their components
    object->SetActive(true);
    EXPECT_EQ(trace, (Trace{"r.Awake", "r.OnEnable"}));
    trace.clear();

    // Disabled before its first frame, the component has not had Start yet. Start stays pending
    // until it is enabled again.
    recorder->SetEnabled(false);
    engine.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"r.OnDisable"}));  // no Start or Update while disabled
    trace.clear();

    recorder->SetEnabled(true);
    // Two frames show that Start comes once, ahead of the first Update, while Update and
    // LateUpdate repeat.
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(trace,
              (Trace{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(EngineTest, ComponentAddedDuringAFrameStartsInTheNextFrame) {
    class Spawner : public Component {
      public:
        EngineTest* test = nullptr;
        void Update() override {
            // The frame count already reads 1 during the first step, so exactly one recorder is
            // spawned, from inside the update pass.
            if (GetWorld()->clock().frameCount() == 1) test->AddRecorder(gameObject(), "late");
        }
    };
    engine.world().CreateGameObject("A")->AddComponent<Spawner>()->test = this;
    engine.Step(0.1f);
    // Waking happens at once, even in the middle of the pass, but Start, Update and LateUpdate are
    // held back until the next step.
    EXPECT_EQ(trace, (Trace{"late.Awake", "late.OnEnable"}));
    engine.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(EngineTest, UpdateOrderStaysTheRegistrationOrderAcrossDestroys) {
    auto a = AddRecorder(engine.world().CreateGameObject("A"), "a");
    auto b = AddRecorder(engine.world().CreateGameObject("B"), "b");
    AddRecorder(engine.world().CreateGameObject("C"), "c");
    engine.Step(0.1f);
    engine.world().Destroy(*b);
    engine.Step(0.1f);  // b still updates in the frame of its destroy
    // Added to the first object but registered last, so d runs after c: the order follows
    // registration, not the owning object. The gap left by b must not move c ahead of a either.
    AddRecorder(a->gameObject(), "d");
    trace.clear();
    engine.Step(0.1f);
    engine.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"d.Start", "a.Update", "c.Update", "d.Update", "a.LateUpdate", "c.LateUpdate",
                            "d.LateUpdate", "a.Update", "c.Update", "d.Update", "a.LateUpdate",
                            "c.LateUpdate", "d.LateUpdate"}));
}

// Mixes components that override only one of the frame callbacks with full recorders, to check
// that leaving some out of a pass does not disturb the sequence of the others.
TEST_F(EngineTest, PassesSkipComponentsWithoutThatCallAndKeepTheOrderOfTheRest) {
    class StartOnly : public Component {
      public:
        Trace* trace = nullptr;
        void Start() override { trace->push_back("s.Start"); }
    };
    class LateOnly : public Component {
      public:
        Trace* trace = nullptr;
        void LateUpdate() override { trace->push_back("l.LateUpdate"); }
    };
    auto a = AddRecorder(engine.world().CreateGameObject("A"), "a");
    auto quiet = engine.world().CreateGameObject("Quiet")->AddComponent<StartOnly>();
    quiet->trace = &trace;
    engine.world().CreateGameObject("Late")->AddComponent<LateOnly>()->trace = &trace;
    // Woken while the start passes find nothing to start, then activated frames later.
    auto pooled = engine.world().CreateGameObject("Pooled");
    // Deactivated before the recorder is added, so p is registered without being woken.
    pooled->SetActive(false);
    AddRecorder(pooled, "p");
    // Several frames pass while p sleeps, so its Start has to be picked up long after the other
    // components had theirs.
    engine.Step(0.1f);
    engine.Step(0.1f);
    engine.Step(0.1f);
    trace.clear();

    pooled->SetActive(true);
    engine.Step(0.1f);
    // Although p wakes late, it keeps its registration place: after a in the update pass and after
    // l in the late pass.
    EXPECT_EQ(trace, (Trace{"p.Awake", "p.OnEnable", "p.Start", "a.Update", "p.Update", "a.LateUpdate",
                            "l.LateUpdate", "p.LateUpdate"}));

    // One that left the passes may be disabled, enabled and destroyed like any other.
    quiet->SetEnabled(false);
    quiet->SetEnabled(true);
    engine.world().Destroy(*quiet);
    engine.world().Destroy(*a);
    // Carries out both pending destroys, so the next trace must hold nothing from s or a.
    engine.Step(0.1f);
    trace.clear();
    // The object is active by now, so q wakes immediately and starts in the next step, behind p in
    // both passes.
    AddRecorder(pooled, "q");
    engine.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"q.Awake", "q.OnEnable", "q.Start", "p.Update", "q.Update", "l.LateUpdate",
                            "p.LateUpdate", "q.LateUpdate"}));
}

TEST_F(EngineTest, ClocksAdvanceByTheGivenDeltas) {
    EXPECT_EQ(engine.clock().frameCount(), 0);
    EXPECT_EQ(engine.clock().time(), 0.0f);
    // The first argument is the game delta, which the time scale multiplies; the second is the
    // real delta, which it leaves alone. Game time becomes 0.5 * 1 + 0.5 * 2 = 1.5, while real
    // time becomes 0.25 + 0.25 = 0.5.
    engine.Step(0.5f, 0.25f);
    engine.SetTimeScale(2.0f);
    engine.Step(0.5f, 0.25f);
    EXPECT_EQ(engine.clock().frameCount(), 2);
    EXPECT_FLOAT_EQ(engine.clock().time(), 1.5f);
    EXPECT_FLOAT_EQ(engine.clock().deltaTime(), 1.0f);
    EXPECT_FLOAT_EQ(engine.clock().realtimeSinceStartup(), 0.5f);
    EXPECT_FLOAT_EQ(engine.clock().unscaledDeltaTime(), 0.25f);
    // A negative scale is clamped to zero, so game time can stop but not run backwards.
    engine.SetTimeScale(-1.0f);
    EXPECT_EQ(engine.clock().timeScale(), 0.0f);
}

TEST_F(EngineTest, TickablesRunInRegistrationOrderAndExpiredOnesDropOut) {
    auto first = std::make_shared<TraceTickable>(trace, "first");
    auto second = std::make_shared<TraceTickable>(trace, "second");
    auto third = std::make_shared<TraceTickable>(trace, "third");
    engine.AddTickable(first);
    engine.AddTickable(second);
    engine.AddTickable(third);
    engine.Step(0.1f);
    // Two ways out of the list: the first tickable is removed by address while still alive, the
    // second goes because its last owner lets go. Only the third ticks in the second frame.
    engine.RemoveTickable(first.get());
    second.reset();
    engine.Step(0.1f);
    EXPECT_EQ(trace, (Trace{"first.Tick", "second.Tick", "third.Tick", "third.Tick"}));
}

TEST_F(EngineTest, ApplicationCallbacksReachEnabledComponentsThenListenersOnChange) {
    auto active = AddRecorder(engine.world().CreateGameObject("A"), "a");
    auto disabled = AddRecorder(engine.world().CreateGameObject("B"), "b");
    // Disabled before the trace is cleared, so b must leave no entry at all, not even for Quit.
    disabled->SetEnabled(false);
    auto listener = std::make_shared<TraceListener>(trace);
    engine.application().AddApplicationListener(listener);
    trace.clear();

    engine.application().SetPaused(true);
    engine.application().SetPaused(true);  // no change, no call
    engine.application().SetFocus(false);
    engine.application().SetPaused(false);
    // Quitting is reported once; the repeated call must add nothing to the trace.
    engine.application().Quit();
    engine.application().Quit();

    EXPECT_TRUE(engine.application().isQuitting());
    EXPECT_FALSE(engine.application().isPaused());
    EXPECT_FALSE(engine.application().isFocused());
    EXPECT_EQ(trace, (Trace{"a.Pause", "listener.Pause", "a.Blur", "a.Resume", "listener.Resume", "a.Quit",
                            "listener.Quit"}));
}

TEST_F(EngineTest, BuildFlagsAreSettableAtRunTime) {
    EXPECT_TRUE(engine.application().build().isRelease());
    EXPECT_EQ(engine.application().build().platform, "ANDROID");
    // Writes through the reference that build() returns, so the next query already sees the
    // change.
    engine.application().build().isDevelopmentBuild = true;
    EXPECT_FALSE(engine.application().build().isRelease());
}

// Throws what it is given from every boundary the engine calls game code through.
class Thrower : public Component, public ITickable, public IApplicationListener {
  public:
    explicit Thrower(std::function<void()> raise) : raise_(std::move(raise)) {}
    void Tick() override { raise_(); }
    // This one override serves both base classes, so a single pause reaches it twice: once as a
    // component and once as a listener.
    void OnApplicationPause(bool) override { raise_(); }

  protected:
    void Start() override { raise_(); }
    void Update() override { raise_(); }
    void LateUpdate() override { raise_(); }

  private:
    std::function<void()> raise_;
};

TEST_F(EngineTest, WhateverGameCodeThrowsIsLoggedWithItsTypeAndTheFrameGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"standard exception", [] { throw std::runtime_error("update failed"); },
         "std::runtime_error: update failed"},
        {"non-standard value", [] { throw 42; }, "int"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Trace seen;  // outlives the engine, whose teardown still records
        Engine local;
        LogCapture log;
        auto thrower = local.world().CreateGameObject("Bad")->AddComponent<Thrower>(row.raise);
        // The world's component doubles as tickable and listener, so both registrations take weak
        // references to the same object and add no owner.
        local.AddTickable(thrower.weak());
        local.application().AddApplicationListener(thrower.weak());
        const auto throwingHook = local.AddFrameHook(FramePhase::Input, row.raise);
        // Created after the thrower, so it comes later in each pass and its entries show that the
        // pass continued beyond the exception.
        local.world().CreateGameObject("Good")->AddComponent<Recorder>(seen, "good");

        local.Step(0.1f);
        local.application().SetPaused(true);  // the component callback and the listener
        // Frame hook, Start, Update, tick, LateUpdate; then pause on the component and on the listener.
        const auto& lines = log.Entries();
        // The step accounts for five exceptions and the pause for two. A smaller count would mean
        // that one failure had kept a later call from being made.
        EXPECT_EQ(log.Count(LogType::Exception), 7);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const auto& line) { return line.message.ends_with(row.logged); }),
                  7);
        // The log line names the class, the method and the object, which is what makes a failing
        // component findable.
        EXPECT_TRUE(log.ContainsSubstring(std::string("Thrower.Update on 'Bad' threw ") + row.logged))
            << ::testing::PrintToString(log.Messages());
        EXPECT_NE(std::find(seen.begin(), seen.end(), "good.LateUpdate"), seen.end());
        EXPECT_NE(std::find(seen.begin(), seen.end(), "good.Pause"), seen.end());
    }
}

TEST_F(EngineTest, FrameHooksRunWhileTheirSubscriptionLasts) {
    // Hides the fixture's trace. It is declared before the subscriptions, so they end first and no
    // hook is left holding a reference to a destroyed vector.
    Trace trace;
    Subscription second;
    Subscription first = engine.AddFrameHook(FramePhase::Input, [&] {
        trace.push_back("first");
        second.Unsubscribe();  // ended in the same phase: its owner may be gone, so it must not run
    });
    second = engine.AddFrameHook(FramePhase::Input, [&] { trace.push_back("second"); });
    {
        // Ends with this block, before any frame has run, so its hook must not record anything.
        const Subscription dropped =
            engine.AddFrameHook(FramePhase::Input, [&] { trace.push_back("dropped"); });
    }
    engine.Step(0.1f);
    first.Unsubscribe();
    engine.Step(0.1f);
    // The single entry comes from the first step; by the second one all three hooks have ended.
    EXPECT_EQ(trace, (Trace{"first"}));

    // A subscription may outlive its engine. It then reports itself inactive, and ending it must
    // not touch the destroyed engine.
    Subscription outliving;
    {
        Engine scoped;
        outliving = scoped.AddFrameHook(FramePhase::Tweens, [] {});
    }
    EXPECT_FALSE(outliving.IsActive());
    outliving.Unsubscribe();
}

TEST_F(EngineTest, TearDownDestroysEveryLiveObject) {
    Trace local;
    {
        Engine scoped;
        scoped.world().CreateGameObject("A")->AddComponent<Recorder>(local, "a");
    }
    // No frame was stepped, so there is no Start, yet the teardown still sends OnDisable before
    // OnDestroy.
    EXPECT_EQ(local, (Trace{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

// Installers and injected objects take the subsystems from the application container, not the engine.
TEST_F(EngineTest, TheApplicationContainerHandsOutTheEnginesSubsystems) {
    DiContainer app;
    // The scene manager supplies a function that fills a container with the engine's bindings. It
    // has to run before Finalize, and resolving comes after that.
    engine.scenes().applicationContainerSetup()(app);
    app.Finalize();
    // Addresses are compared because the container must hand out the engine's own instances; a
    // copy would have separate state.
    EXPECT_EQ(app.Resolve<Clock>().get(), &engine.clock());
    EXPECT_EQ(app.Resolve<RoutineScheduler>().get(), &engine.routines());
    EXPECT_EQ(app.Resolve<World>().get(), &engine.world());
    EXPECT_EQ(app.Resolve<SceneManager>().get(), &engine.scenes());
    EXPECT_EQ(app.Resolve<ApplicationState>().get(), &engine.application());
    EXPECT_EQ(app.Resolve<Input>().get(), &engine.input());
    EXPECT_EQ(app.Resolve<GestureRecognizer>().get(), &engine.gestures());
    EXPECT_EQ(app.Resolve<Screen>().get(), &engine.screen());
    EXPECT_EQ(app.Resolve<tween::TweenManager>().get(), &engine.tweens());
    // The engine itself implements the frame hook interface, so this resolves to the engine and
    // not to one of its subsystems.
    EXPECT_EQ(app.Resolve<IFrameHooks>().get(), &engine);
    const auto library = app.Resolve<audio::AudioLibrary>();
    EXPECT_EQ(library.get(), &engine.audio());
    EXPECT_NE(library->FindClip("ui_button_click"), nullptr);
}

// Components made without a container (from templates, in tests) find the engine's services through
// their world.
TEST_F(EngineTest, TheWorldLendsItsComponentsTheEnginesServices) {
    const World& world = engine.world();
    // The clock comes as a reference, the other services as pointers, hence the different
    // comparisons.
    EXPECT_EQ(&world.clock(), &engine.clock());
    EXPECT_EQ(world.screen(), &engine.screen());
    EXPECT_EQ(world.input(), &engine.input());
    EXPECT_EQ(world.gestures(), &engine.gestures());
    EXPECT_EQ(world.tweens(), &engine.tweens());
    EXPECT_EQ(world.frameHooks(), &engine);
    EXPECT_EQ(world.scenes(), &engine.scenes());
    EXPECT_EQ(world.application(), &engine.application());
    EXPECT_EQ(world.audio(), &engine.audio());
}

// A source finds its authored clip and mixer group in the library of the container that injects it; one
// no container injects has no library to look in and says so. Playback keeps real time.
TEST_F(EngineTest, AnAudioSourceLooksItsNamesUpInTheInjectingContainersLibrary) {
    LogCapture log;
    DiContainer app;
    engine.scenes().applicationContainerSetup()(app);
    app.Finalize();
    // The blueprint lives outside the world and carries only names. The copies made from it have
    // to turn those names into a clip and a mixer group.
    const auto blueprint = GameObject::CreateDetached("Speaker");
    const auto source = blueprint->AddComponent<audio::AudioSource>();
    source->clipName = "ui_button_click";
    source->mixerName = "Effects";

    // The callback passes the copy's component to the container, and that injection is what gives
    // the source a library to search.
    const auto injected = engine.world().Instantiate(*blueprint, {}, [&](Component& c) { app.Inject(&c); });
    const auto heard = injected->GetComponent<audio::AudioSource>();
    // Stops the test here on a failed lookup, since the next lines dereference all three.
    ASSERT_TRUE(heard && heard->clip && heard->outputAudioMixerGroup);
    EXPECT_EQ(heard->clip->name(), "ui_button_click");
    EXPECT_EQ(heard->outputAudioMixerGroup->name, "Effects");

    // Instantiated without a callback, so nothing is injected: the clip stays null and the log
    // names the copy, "(Clone)" suffix included.
    const auto plain = engine.world().Instantiate(*blueprint)->GetComponent<audio::AudioSource>();
    EXPECT_EQ(plain->clip, nullptr);
    EXPECT_TRUE(log.Contains("#Audio# AudioSource on Speaker(Clone): no audio clip named ui_button_click"));

    // With the scale at zero the game delta is 0.05 * 0 = 0, so the expected 0.1 can only come
    // from the real delta.
    engine.SetTimeScale(0);
    heard->Play();
    engine.Step(0.05f, 0.1f);
    EXPECT_FLOAT_EQ(heard->time(), 0.1f);
}

}  // namespace
}  // namespace platform
