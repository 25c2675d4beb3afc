/*
 * Drives a kernel through startup, scene changes, refusals and restarts, and reads the outcome
 * from a shared trace, the log and the engine's counters. The main scenes are written for the
 * test: their enter task completes at once, while their exit task waits, so a change can be frozen
 * before it loads anything. The fixture wires the kernel but leaves Initialize to the tests,
 * because the scene loaded before that call decides where the kernel starts. A change then moves
 * on as frames are stepped, through exit, loading and enter, and holds a lock against other
 * requests for the first two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/kernel/ILoadingScreen.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/KernelTestSupport.h"
#include "core/kernel/SceneController.h"
#include "core/kernel/SceneFixture.h"
#include "core/wiring/DIMessageBusInstaller.h"
#include "core/wiring/DITaskManagerInstaller.h"
#include "core/wiring/KernelComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::kernel {
namespace {

using testing::RecordingTask;
using Json = nlohmann::ordered_json;
using Strings = std::vector<std::string>;
using LOAD_TYPE = SceneModel::LOAD_TYPE;

// A scene whose controller (named <name>Controller) has one enter and one exit task. The exit task
// completes only when the test says so, so a change can be held in its exit phase.
Json ControlledScene(const std::string& name) {
    // For scene Alpha and role "Exit" this gives an object AlphaExit with a task manager and a
    // child AlphaExitTask. The manager's container path points at its own object, so it gathers
    // its tasks from its children. The child's name is what appears in the trace.
    auto manager = [&](const std::string& role, bool completeOnStart) {
        return Json{
            {"name", name + role},
            {"components", Json::array({{{"type", "TaskManager"},
                                         {"id", role},
                                         {"fields", {{"taskContainer", {{"path", name + role}}}}}}})},
            {"children",
             Json::array({{{"name", name + role + "Task"},
                           {"components",
                            Json::array({{{"type", "RecordingTask"},
                                          {"fields",
                                           {{"isBoot", true}, {"completeOnStart", completeOnStart}}}}})}}})}};
    };
    // The controller's two references name the ids "Enter" and "Exit" of the managers, not their
    // object names, so the same ids can be used in each scene.
    return Json{
        {"context", {{"installers", Json::array()}}},
        {"objects",
         Json::array({
             {{"name", name + "Controller"},
              {"components",
               Json::array(
                   {{{"type", "SceneController"},
                     {"fields", {{"enterTasks", {{"ref", "Enter"}}}, {"exitTasks", {{"ref", "Exit"}}}}}}})}},
             manager("Enter", true),
             manager("Exit", false),
         })}};
}

// Becomes visible at once but never tells the kernel so, which lets a test hold the change at the
// point where it waits for the screen.
class FakeLoadingScreen : public ILoadingScreen {
  public:
    bool visible = false;
    // Keeps the values in the order they arrive, so that the last one can be checked.
    std::vector<float> progress;
    int shows = 0;
    int hides = 0;
    bool IsVisible() const override { return visible; }
    void Show() override {
        ++shows;
        visible = true;
    }
    void Hide() override {
        ++hides;
        visible = false;
    }
    void SetProgress(float value) override { progress.push_back(value); }
};

// Prepares a wired kernel that has not been initialized. Each test first loads the scene it wants
// to start in, then calls Initialize, or uses BootInAlpha for both.
class KernelTest : public ::testing::Test {
  public:
    testing::SceneFixture files;
    platform::Engine engine;
    std::vector<std::string> trace;
    std::shared_ptr<platform::DiContainer> app = std::make_shared<platform::DiContainer>();
    std::shared_ptr<KernelSettings> settings = std::make_shared<KernelSettings>();
    platform::Ref<Kernel> kernel;
    platform::Ref<TaskManager> bootTasks;
    platform::Ref<RecordingTask> bootTask;

    void SetUp() override {
        auto& registry = engine.scenes().componentRegistry();
        wiring::RegisterKernelComponents(registry);
        platform::ComponentRegistry::Entry entry;
        // Tasks that come from scene files are created by the engine, so this is where they get
        // the fixture's trace; without it their events would not reach the tests. The lambda
        // captures the fixture, which owns the engine and so outlives the registry.
        entry.create = [this] {
            auto task = std::make_shared<RecordingTask>();
            task->trace = &trace;
            return task;
        };
        // Passes the scene file's fields to the task, among them isBoot and completeOnStart, which
        // tell the enter tasks from the exit tasks. The cast to a reference throws if the
        // component is of another type.
        entry.configure = [](platform::Component& component, platform::SceneFieldReader& fields) {
            dynamic_cast<RecordingTask&>(component).Describe(fields);
        };
        registry.Register("RecordingTask", std::move(entry));

        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            files.WriteScene(name, ControlledScene(name));
            engine.scenes().RegisterScene(name);
        }
        files.WriteScene("Side", Json{{"objects", Json::array({{{"name", "SideObject"}}})}});
        engine.scenes().RegisterScene("Side");
        files.WriteScene("Lobby", Json{{"objects", Json::array({{{"name", "LobbyObject"}}})}});
        engine.scenes().RegisterScene("Lobby");  // loadable, but not in the kernel's list
        engine.scenes().RegisterScene("Ghost");  // registered, but there is no file

        // These ids are the ones the tests pass to EnterScene. Alpha and Gamma load at once, Beta
        // in the background, and Side is added beside the main scene.
        AddScene("Alpha", 1, LOAD_TYPE::SYNC);
        AddScene("Beta", 2, LOAD_TYPE::ASYNC);
        AddScene("Side", 3, LOAD_TYPE::ADDITIVE_SYNC, "");
        AddScene("Ghost", 4, LOAD_TYPE::SYNC);
        AddScene("Gamma", 5, LOAD_TYPE::SYNC);
        // Makes Alpha the initial scene, which the kernel treats differently: a change to it runs
        // no enter tasks.
        settings->initialSceneId = 1;

        wiring::DIMessageBusInstaller busInstaller;
        wiring::DITaskManagerInstaller taskInstaller;
        taskInstaller.settings = std::make_shared<TaskManagerSettings>(0.016f, false);
        app->Install(static_cast<platform::Installer&>(busInstaller));
        app->Install(static_cast<platform::Installer&>(taskInstaller));
        app->Bind<KernelSettings>().FromInstance(settings);
        app->Finalize();
        engine.scenes().SetApplicationContainer(app);

        const auto kernelObject = engine.world().CreateGameObject("Kernel");
        // Main changes replace the loaded scene, so the kernel and the boot graph below it must
        // not belong to one.
        engine.world().DontDestroyOnLoad(*kernelObject);
        kernel = kernelObject->AddComponent<Kernel>();
        bootTasks = engine.world().CreateGameObject("BootTasks", kernelObject)->AddComponent<TaskManager>();
        bootTask = engine.world()
                       .CreateGameObject("BootTask", bootTasks->gameObject())
                       ->AddComponent<RecordingTask>();
        // Created in code and not through the registry, so it needs its trace set by hand.
        bootTask->trace = &trace;
        bootTask->isBoot = true;
        bootTasks->tasks.emplace_back(bootTask);
        app->Inject(kernel);
        app->Inject(bootTasks);
        app->Inject(bootTask);
        // The kernel starts this graph from Initialize, so it has to be set before a test makes
        // that call.
        kernel->tasks = bootTasks;
    }

    // The "-" default stands for the usual name, such as "BetaController" for Beta. It can't be
    // the empty string, because Side passes that to say that it has no controller.
    void AddScene(const std::string& name, int id, LOAD_TYPE type, const std::string& controller = "-") {
        auto scene = std::make_shared<SceneModel>();
        scene->sceneName = name;
        scene->id = id;
        scene->sceneControllerName = controller == "-" ? name + "Controller" : controller;
        scene->loadType = type;
        settings->scenes.push_back(scene);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }

    // Boots in Alpha and lets its enter tasks finish.
    void BootInAlpha() {
        // Must come before Initialize, which looks up the active scene in the settings.
        engine.scenes().LoadScene("Alpha");
        kernel->Initialize();
        // The boot completes in the first frame, the kernel starts Alpha's enter tasks in the
        // second, and the third lets their manager see that they are done.
        Frames(3);
        trace.clear();
    }

    // Picks the entries of one kind, in order and without the prefix: for "start", the entry
    // "start:BetaEnterTask" gives "BetaEnterTask". Searching backwards from position 0 can match
    // only at the very beginning, so this is a prefix test.
    Strings Only(const std::string& kind) const {
        Strings out;
        for (const auto& entry : trace) {
            if (entry.rfind(kind + ":", 0) == 0) out.push_back(entry.substr(kind.size() + 1));
        }
        return out;
    }

    // Gives null when no such object is loaded, so a test that uses the result directly must first
    // have the right scene in place.
    platform::Ref<RecordingTask> TaskNamed(const std::string& name) {
        const auto object = engine.world().Find(name);
        return object ? object->GetComponent<RecordingTask>() : nullptr;
    }
};

TEST_F(KernelTest, StartupRunsBootTasksThenStartsTheCurrentScenesEnterTasks) {
    engine.scenes().LoadScene("Alpha");
    platform::LogCapture capture;
    kernel->Initialize();
    EXPECT_EQ(engine.application().targetFrameRate(), 60);
    ASSERT_NE(kernel->currentScene, nullptr);
    EXPECT_EQ(kernel->currentScene->sceneName, "Alpha");
    // All three events happen inside Initialize, before a frame is stepped. The stop comes first
    // because starting the graph resets its tasks.
    EXPECT_EQ(trace, (Strings{"stop:BootTask", "start:BootTask", "complete:BootTask"}));
    EXPECT_TRUE(capture.Contains("#Kernel# Kernel initialized. Start tasks can now be started."));
    EXPECT_TRUE(capture.Contains("#Kernel# Starting kernel initial tasks."));

    trace.clear();
    engine.Step(0.02f);  // boot completes in the manager's check; the kernel sees it next frame
    EXPECT_TRUE(trace.empty());
    engine.Step(0.02f);
    EXPECT_EQ(trace, (Strings{"stop:AlphaEnterTask", "start:AlphaEnterTask", "complete:AlphaEnterTask"}));
    EXPECT_FALSE(kernel->isStartupRunning());
}

// Lobby can be loaded but is not listed in the settings, so the kernel has no model for it. That
// costs the entering of the scene, not the boot.
TEST_F(KernelTest, UnlistedStartSceneWarnsAndStillRunsTheBootTasks) {
    engine.scenes().LoadScene("Lobby");
    platform::LogCapture capture;
    kernel->Initialize();
    Frames(3);
    EXPECT_EQ(kernel->currentScene, nullptr);
    EXPECT_TRUE(
        capture.Contains("The initial scene isn't defined in KernelSettings. Add it to fix the error."));
    EXPECT_TRUE(capture.ContainsSubstring("Unable to enter current scene from kernel: "));
    EXPECT_TRUE(bootTasks->bootCompleted());
}

TEST_F(KernelTest, UnknownSceneIdIsRefusedAndChangesNothing) {
    BootInAlpha();
    platform::LogCapture capture;
    kernel->EnterScene(9);
    EXPECT_TRUE(capture.Contains("The scene doesn't exist, id: 9"));
    EXPECT_EQ(capture.Count(platform::LogType::Error), 1);
    EXPECT_FALSE(kernel->changingMainScene);
    EXPECT_EQ(kernel->currentScene->sceneName, "Alpha");
}

TEST_F(KernelTest, MainChangeExitsLoadsAndEntersInOrder) {
    BootInAlpha();
    // Kept for comparison, because the kernel moves this model to previousScene as soon as the
    // change is requested.
    const auto alpha = kernel->currentScene;
    const int released = engine.scenes().releaseUnusedAssetsCount();
    kernel->EnterScene(2);
    EXPECT_TRUE(kernel->changingMainScene);
    EXPECT_TRUE(kernel->enterMainSceneLocked);
    EXPECT_EQ(kernel->previousScene, alpha);
    // The current scene is already the target although Beta isn't loaded yet, so during a change
    // it can differ from the engine's active scene.
    EXPECT_EQ(kernel->currentScene->sceneName, "Beta");
    EXPECT_EQ(alpha->loadProgress, 0.0f);

    Frames(5);  // the exit task holds the change
    EXPECT_EQ(engine.scenes().activeSceneName(), "Alpha");
    // Unused assets are released only after the exit step, so the count can't have moved yet.
    EXPECT_EQ(engine.scenes().releaseUnusedAssetsCount(), released);
    TaskNamed("AlphaExitTask")->Complete();

    // Recorded frame by frame, because the value is back at 0 once the change has ended.
    std::vector<float> progress;
    for (int i = 0; i < 10 && kernel->changingMainScene; ++i) {
        engine.Step(0.02f);
        progress.push_back(kernel->currentScene->loadProgress);
    }
    EXPECT_FALSE(kernel->changingMainScene);
    EXPECT_FALSE(kernel->enterMainSceneLocked);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Beta");
    EXPECT_EQ(engine.scenes().releaseUnusedAssetsCount(), released + 1);
    EXPECT_EQ(engine.scenes().collectGarbageCount(), 1);
    EXPECT_EQ(kernel->currentScene->loadProgress, 0.0f) << "progress is reset after the change";
    // The search compares floats exactly, which works because 0.5 has an exact binary form.
    EXPECT_NE(std::find(progress.begin(), progress.end(), 0.5f), progress.end())
        << "the engine's progress is copied";
    // Shows the order of the steps: nothing of Beta starts before Alpha's exit task.
    EXPECT_EQ(Only("start"), (Strings{"AlphaExitTask", "BetaEnterTask"}));
}

// The exit task is never completed here, so the change to Beta still holds the lock when the
// second request comes. The refusal leaves Beta as the target.
TEST_F(KernelTest, RequestDuringALockedChangeIsRefused) {
    BootInAlpha();
    kernel->EnterScene(2);
    platform::LogCapture capture;
    kernel->EnterScene(5);
    EXPECT_TRUE(capture.Contains("EnterScene ignored, already changing scene"));
    EXPECT_EQ(kernel->currentScene->sceneName, "Beta");
}

TEST_F(KernelTest, RequestDuringTheEnterPhaseReplacesTheChange) {
    BootInAlpha();
    // Hold Beta's enter phase: its enter task never completes on its own.
    kernel->EnterScene(2);
    TaskNamed("AlphaExitTask")->Complete();
    for (int i = 0; i < 10 && engine.scenes().activeSceneName() != "Beta"; ++i) engine.Step(0.02f);
    const auto betaEnter = TaskNamed("BetaEnterTask");
    ASSERT_NE(betaEnter, nullptr);
    // Beta is active now, and this further frame takes the kernel past loading, where it gives up
    // the lock.
    engine.Step(0.02f);
    ASSERT_FALSE(kernel->enterMainSceneLocked);

    platform::LogCapture capture;
    kernel->EnterScene(5);
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
    // The replaced change counts as having reached Beta, so Beta is the scene being left.
    EXPECT_EQ(kernel->previousScene->sceneName, "Beta");
    EXPECT_EQ(kernel->currentScene->sceneName, "Gamma");
    // Beta's own exit task now holds the new change, just as Alpha's held the first.
    TaskNamed("BetaExitTask")->Complete();
    Frames(6);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Gamma");
    EXPECT_FALSE(kernel->changingMainScene);
}

// Starts in Beta so that the initial scene, Alpha, can be the target of a change.
TEST_F(KernelTest, EnteringTheInitialSceneRunsTheExitStepButNeverItsEnterTasks) {
    engine.scenes().LoadScene("Beta");
    kernel->Initialize();
    Frames(3);
    trace.clear();
    kernel->EnterScene(1);
    TaskNamed("BetaExitTask")->Complete();
    Frames(6);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Alpha");
    EXPECT_FALSE(kernel->changingMainScene);
    // AlphaEnterTask is absent although Alpha was loaded, and the change ended without it.
    EXPECT_EQ(Only("start"), Strings{"BetaExitTask"});
}

TEST_F(KernelTest, AlreadyLoadedSceneSkipsLoading) {
    BootInAlpha();
    engine.scenes().LoadScene("Gamma", platform::LoadSceneMode::Additive);
    // Kept so that the check below can compare identity; a reload would have created another
    // object under the same name.
    const auto gammaController = engine.world().Find("GammaController");
    kernel->EnterScene(5);
    TaskNamed("AlphaExitTask")->Complete();
    Frames(4);
    EXPECT_FALSE(kernel->changingMainScene);
    EXPECT_EQ(engine.world().Find("GammaController"), gammaController)
        << "the loaded scene was kept, not reloaded";
    // Alpha stays because no load took place that would have replaced it.
    EXPECT_TRUE(engine.scenes().IsSceneLoaded("Alpha"));
    EXPECT_EQ(Only("start"), (Strings{"AlphaExitTask", "GammaEnterTask"}));
}

// Such a scene is no main change: it needs neither the lock nor an exit step, and it leaves the
// current scene alone. It loads synchronously, so the checks need no frames.
TEST_F(KernelTest, AdditiveSceneWithoutControllerLoadsBesideEvenWhileLocked) {
    BootInAlpha();
    kernel->EnterScene(2);
    ASSERT_TRUE(kernel->enterMainSceneLocked);
    platform::LogCapture capture;
    kernel->EnterScene(3);
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
    EXPECT_TRUE(engine.scenes().IsSceneLoaded("Side"));
    EXPECT_EQ(kernel->currentScene->sceneName, "Beta");
    // Stays at 1 after loading, whereas a main change sets its scene's progress back to 0.
    EXPECT_EQ(settings->GetSceneById(3)->loadProgress, 1.0f);
}

TEST_F(KernelTest, UnusableEntriesAreRefusedWithoutLocking) {
    BootInAlpha();
    platform::LogCapture capture;
    // Picks the overload that takes a scene, since nullptr doesn't convert to an integer id. It
    // accounts for one of the two errors below.
    kernel->EnterScene(nullptr);
    kernel->EnterScene(4);  // listed and registered, but the engine has no file for it
    EXPECT_EQ(capture.Count(platform::LogType::Error), 2);
    EXPECT_TRUE(capture.Contains("#Kernel# EnterScene ignored, the scene can't be loaded: Ghost"));
    EXPECT_FALSE(kernel->changingMainScene);
    EXPECT_FALSE(kernel->enterMainSceneLocked);
    EXPECT_EQ(kernel->currentScene->sceneName, "Alpha");
    // Shows that the refusals left no lock behind.
    kernel->EnterScene(5);  // still usable
    EXPECT_TRUE(kernel->changingMainScene);
}

// Lobby is unlisted, so there is no current scene and no exit task for the test to complete. The
// change runs through on frames alone.
TEST_F(KernelTest, MainChangeWithoutACurrentSceneSkipsTheExitStep) {
    engine.scenes().LoadScene("Lobby");
    kernel->Initialize();
    Frames(3);
    kernel->EnterScene(5);
    Frames(4);
    EXPECT_FALSE(kernel->changingMainScene);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Gamma");
    EXPECT_EQ(kernel->previousScene, nullptr);
}

TEST_F(KernelTest, LoadingScreenIsShownFedAndHidden) {
    BootInAlpha();
    // Lets the exit step pass by itself, so that the loading screen is the one thing that can hold
    // the change.
    TaskNamed("AlphaExitTask")->completeOnStart = true;
    const auto screen = std::make_shared<FakeLoadingScreen>();
    kernel->EnterScene(2, screen);
    EXPECT_EQ(screen->shows, 1);
    Frames(5);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Alpha") << "waits until the screen reports it is shown";
    // The fake has been visible since Show, but this call is what the kernel waits for.
    kernel->MarksLoadingScreenAsShown();
    for (int i = 0; i < 12 && kernel->changingMainScene; ++i) engine.Step(0.02f);
    EXPECT_FALSE(kernel->changingMainScene);
    EXPECT_EQ(engine.scenes().activeSceneName(), "Beta");
    ASSERT_FALSE(screen->progress.empty());
    // The screen ends on a full bar: the later reset of the scene's own progress to 0 isn't passed
    // on to it.
    EXPECT_EQ(screen->progress.back(), 1.0f);
    EXPECT_EQ(screen->hides, 1);
}

TEST_F(KernelTest, RestartSceneDuringALockedChangeReleasesTheLock) {
    BootInAlpha();
    kernel->EnterScene(2);
    ASSERT_TRUE(kernel->enterMainSceneLocked);
    platform::LogCapture capture;
    // Back to Alpha: still loaded and the initial scene, so the new change has nothing to wait for.
    kernel->RestartScene();
    // No frame is stepped after the restart, so the change back to Alpha has to end, and release
    // the lock, within that one call.
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
    EXPECT_EQ(kernel->currentScene->sceneName, "Alpha");
    EXPECT_FALSE(kernel->changingMainScene);
    EXPECT_FALSE(kernel->enterMainSceneLocked);
    kernel->EnterScene(5);
    EXPECT_TRUE(kernel->changingMainScene) << "later requests are accepted again";
}

TEST_F(KernelTest, StopTasksStopsStartupAndTheSceneManagers) {
    engine.scenes().LoadScene("Alpha");
    // Keeps the boot graph unfinished, so that the startup is still running when it is stopped.
    bootTask->completeOnStart = false;
    kernel->Initialize();
    Frames(2);
    ASSERT_TRUE(kernel->isStartupRunning());
    trace.clear();
    kernel->StopTasks();
    EXPECT_FALSE(kernel->isStartupRunning());
    EXPECT_EQ(Only("stop"), Strings{"BootTask"}) << "the scene's managers have not gathered tasks yet";
    // Completing the task would let an unstopped boot graph finish. The frames after it give the
    // kernel time to react if it were still listening.
    bootTask->Complete();
    Frames(3);
    EXPECT_TRUE(Only("start").empty()) << "the scene is not entered after a stop";
}

}  // namespace
}  // namespace core::kernel
