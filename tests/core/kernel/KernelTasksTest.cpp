// The kernel's own task kinds: what each one asks of its service, and when it completes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/KernelTestSupport.h"
#include "core/kernel/RestartManager.h"
#include "core/kernel/SceneFixture.h"
#include "core/kernel/SceneModel.h"
#include "core/kernel/TaskEnableInactivityCheck.h"
#include "core/kernel/TaskEnterInitialScene.h"
#include "core/kernel/TaskEnterScene.h"
#include "core/kernel/TaskInitLocale.h"
#include "core/kernel/TaskRestart.h"
#include "core/kernel/TaskStartKernel.h"
#include "core/kernel/TaskStopKernel.h"
#include "core/kernel/TaskUnloadScene.h"
#include "core/kernel/rules/RulesTaskInitControllers.h"
#include "core/wiring/DIMessageBusInstaller.h"
#include "core/wiring/DITaskManagerInstaller.h"
#include "core/wiring/KernelComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel {
namespace {

using Json = nlohmann::ordered_json;
using LOAD_TYPE = SceneModel::LOAD_TYPE;

// Scenes "Start" (id 0, the initial scene, loaded at once), "Play" (id 1, loaded in the background) and
// "Extra" (additive, no controller). The kernel boots in Start with a one-task boot graph; `services` is the
// container the tasks are injected from.
class KernelTasksTest : public ::testing::Test {
  public:
    // Declared before the engine, so the fixture that wrote the scene files outlives the engine
    // that loads them.
    testing::SceneFixture files;
    platform::Engine engine;
    std::vector<std::string> trace;
    std::shared_ptr<platform::DiContainer> app = std::make_shared<platform::DiContainer>();
    // Holds a raw pointer to app, so app must outlive it; members are destroyed in reverse order,
    // which ensures that. Tests add their own bindings here, after app has been finalized.
    platform::DiContainer services{app.get()};
    std::shared_ptr<KernelSettings> settings = std::make_shared<KernelSettings>();
    platform::Ref<Kernel> kernel;
    platform::Ref<TaskManager> bootTasks;

    // The order matters: component types and scenes are registered first, then the application
    // container is filled, finalized and handed to the scene manager, then the kernel is built and
    // injected. Start is loaded before Initialize, which takes the active scene as the kernel's
    // current one.
    void SetUp() override {
        wiring::RegisterKernelComponents(engine.scenes().componentRegistry());
        for (const char* name : {"Start", "Play"}) {
            // This object name must equal the controller name passed to AddScene below, such as
            // "StartController", or the settings would point at an object the scene doesn't have.
            const std::string controller = std::string(name) + "Controller";
            files.WriteScene(
                name, Json{{"objects",
                            Json::array({{{"name", controller},
                                          {"components", Json::array({{{"type", "SceneController"}}})}}})}});
            engine.scenes().RegisterScene(name);
        }
        files.WriteScene("Extra", Json{{"objects", Json::array({{{"name", "ExtraObject"}}})}});
        engine.scenes().RegisterScene("Extra");
        AddScene("Start", 0, LOAD_TYPE::SYNC, "StartController");
        AddScene("Play", 1, LOAD_TYPE::ASYNC, "PlayController");
        AddScene("Extra", 2, LOAD_TYPE::ADDITIVE_SYNC, "");

        wiring::DIMessageBusInstaller busInstaller;
        wiring::DITaskManagerInstaller taskInstaller;
        taskInstaller.settings = std::make_shared<TaskManagerSettings>(0.016f, false);
        app->Install(static_cast<platform::Installer&>(busInstaller));
        app->Install(static_cast<platform::Installer&>(taskInstaller));
        app->Bind<KernelSettings>().FromInstance(settings);
        app->Finalize();
        engine.scenes().SetApplicationContainer(app);

        const auto kernelObject = engine.world().CreateGameObject("Kernel");
        // Entering Play replaces the Start scene. The kernel has to survive that, along with the
        // boot graph and the tasks placed under it.
        engine.world().DontDestroyOnLoad(*kernelObject);
        kernel = kernelObject->AddComponent<Kernel>();
        bootTasks = engine.world().CreateGameObject("BootTasks", kernelObject)->AddComponent<TaskManager>();
        const auto bootTask = engine.world()
                                  .CreateGameObject("BootTask", bootTasks->gameObject())
                                  ->AddComponent<testing::RecordingTask>();
        bootTask->trace = &trace;
        bootTask->isBoot = true;
        bootTasks->tasks.emplace_back(bootTask);
        // These components are created in code, so the test injects them itself, and does so
        // before Initialize starts to use them.
        app->Inject(kernel);
        app->Inject(bootTasks);
        app->Inject(bootTask);
        kernel->tasks = bootTasks;
        // Bound here and not in app, so a task gets the kernel only when it is injected from
        // services.
        services.Bind<Kernel>().FromInstance(kernel);

        engine.scenes().LoadScene("Start");
        kernel->Initialize();
        // The boot graph completes in the first frame and the kernel notices in the second, which
        // leaves one to spare. The trace is then cleared so that a test sees just its own events.
        Frames(3);
        trace.clear();
    }

    // Appends to the same settings object that app hands out, so the order of the calls is the
    // order of the kernel's scene list.
    void AddScene(const std::string& name, int id, LOAD_TYPE type, const std::string& controller) {
        auto scene = std::make_shared<SceneModel>();
        scene->sceneName = name;
        scene->id = id;
        scene->sceneControllerName = controller;
        scene->loadType = type;
        settings->scenes.push_back(scene);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.02f);
    }

    // A task of kind T on its own object under the kernel's (it survives scene changes), injected from
    // `from`.
    template <class T>
    platform::Ref<T> NewTask(platform::DiContainer& from) {
        // The temporary T exists only to supply the object's name. The template keyword is
        // required because the type of the expression before it depends on T.
        const auto task =
            engine.world().CreateGameObject(T().TypeName(), kernel->gameObject())->template AddComponent<T>();
        from.Inject(task);
        return task;
    }
    template <class T>
    platform::Ref<T> NewTask() {
        return NewTask<T>(services);
    }

    // The kernel has no current scene until it has found one in its settings, so null gets a
    // printable name.
    std::string CurrentScene() const {
        return kernel->currentScene ? kernel->currentScene->sceneName : "(none)";
    }
};

// No frame is stepped in this test, so whatever it sees happened inside the calls themselves.
TEST_F(KernelTasksTest, StopAndStartKernelTasksCallTheKernelAndCompleteAtOnce) {
    const auto stop = NewTask<TaskStopKernel>();
    // SetUp has already let the boot graph finish once; this starts it again, so that there is a
    // startup to stop.
    kernel->StartTasks();
    ASSERT_TRUE(kernel->isStartupRunning());
    stop->TryStart();
    EXPECT_TRUE(stop->IsCompleted());
    EXPECT_FALSE(kernel->isStartupRunning());
    EXPECT_EQ(trace.back(), "stop:BootTask");

    platform::LogCapture capture;
    const auto start = NewTask<TaskStartKernel>();
    start->TryStart();
    EXPECT_TRUE(start->IsCompleted());
    EXPECT_TRUE(capture.Contains("#Kernel# Starting kernel initial tasks."));
    // The manager notices finished tasks in its per-frame check, and no frame has passed since the
    // start.
    EXPECT_FALSE(bootTasks->bootCompleted()) << "the boot is not waited for";
}

TEST_F(KernelTasksTest, RestartManagerTasksSwitchItAndCompleteAtOnce) {
    testing::TaskRig graphs;
    const auto restartManager =
        engine.world().CreateGameObject("RestartManager")->AddComponent<RestartManager>();
    const auto restartGraph = engine.world().CreateGameObject("RestartTasks")->AddComponent<TaskManager>();
    const auto restarting =
        engine.world().CreateGameObject("Restarting")->AddComponent<testing::RecordingTask>();
    restarting->trace = &trace;
    restartGraph->tasks.emplace_back(restarting);
    restartManager->restartTasks = restartGraph;
    // Has to be bound before the tasks are made, because NewTask injects them as soon as it
    // creates them.
    services.Bind<RestartManager>().FromInstance(restartManager);

    // Moves the clock on, so that the equality below shows the touch time was taken when the check
    // was enabled and not when the manager was created.
    Frames(10);
    const auto enable = NewTask<TaskEnableInactivityCheck>();
    enable->TryStart();
    EXPECT_TRUE(enable->IsCompleted());
    EXPECT_FALSE(restartManager->isInactivityCheckDisabled());
    EXPECT_EQ(restartManager->lastTouchTime(), engine.clock().time());

    const auto restart = NewTask<TaskRestart>();
    restart->TryStart();
    EXPECT_TRUE(restart->IsCompleted());
    // The restart graph ran within TryStart: its recording task had already completed when the
    // call returned.
    EXPECT_EQ(trace.back(), "complete:Restarting");
    // The restart switches off the check that the enable task had switched on.
    EXPECT_TRUE(restartManager->isInactivityCheckDisabled());
}

// A task that lacks its service must still complete, since a graph waiting for it would otherwise
// never finish. The single error line is what tells the maintainer that the binding is absent.
TEST_F(KernelTasksTest, TasksWithoutTheirServiceLogAnErrorAndComplete) {
    platform::DiContainer empty;
    // Factories rather than finished tasks, so that each task is created in its own turn of the
    // loop.
    const std::vector<std::pair<const char*, std::function<platform::Ref<Task>()>>> rows = {
        {"TaskEnableInactivityCheck", [&] { return NewTask<TaskEnableInactivityCheck>(empty); }},
        {"TaskRestart", [&] { return NewTask<TaskRestart>(empty); }},
        {"TaskStartKernel", [&] { return NewTask<TaskStartKernel>(empty); }},
        {"TaskStopKernel", [&] { return NewTask<TaskStopKernel>(empty); }},
        {"TaskEnterScene", [&] { return NewTask<TaskEnterScene>(empty); }},
        {"TaskEnterInitialScene", [&] { return NewTask<TaskEnterInitialScene>(empty); }},
        {"TaskInitLocale", [&] { return NewTask<TaskInitLocale>(empty); }},
    };
    for (const auto& [name, make] : rows) {
        const auto task = make();
        // Starts after the task has been made and injected, so only the lines written by TryStart
        // are counted.
        platform::LogCapture capture;
        task->TryStart();
        EXPECT_TRUE(task->IsCompleted()) << name;
        EXPECT_EQ(capture.Count(platform::LogType::Error), 1) << name;
    }
    // The two scene tasks are among the rows, and neither moved the kernel.
    EXPECT_EQ(CurrentScene(), "Start");
}

TEST_F(KernelTasksTest, EnterSceneGoesByNameBeforeIdAndDoesNotWaitForTheChange) {
    struct Row {
        const char* sceneName;
        int sceneId;
        const char* entered;  // null: refused with an error line
    };
    // The first row shows that the name wins, since id 0 is Start. The second has no name and goes
    // by id. The third shows that an unknown name is refused and doesn't fall back on id 1, which
    // is listed as Play. The last has no name and an unknown id.
    for (const Row row :
         {Row{"Play", 0, "Play"}, Row{"", 1, "Play"}, Row{"Nowhere", 1, nullptr}, Row{"", 9, nullptr}}) {
        SCOPED_TRACE(std::string(row.sceneName) + "/" + std::to_string(row.sceneId));
        // A row that succeeds leaves the kernel in Play, so each row goes back to Start first. The
        // five frames let that change end, or the lock could refuse the row's own request.
        kernel->EnterScene(0);
        Frames(5);
        ASSERT_EQ(CurrentScene(), "Start");
        const auto task = NewTask<TaskEnterScene>();
        task->sceneName = row.sceneName;
        task->sceneId = row.sceneId;
        // Begins after the return to Start, so the count below belongs to this row's request
        // alone.
        platform::LogCapture capture;
        task->TryStart();
        EXPECT_TRUE(task->IsCompleted());
        if (row.entered) {
            EXPECT_TRUE(kernel->changingMainScene) << "Play loads in the background";
            Frames(5);
            EXPECT_EQ(CurrentScene(), row.entered);
        } else {
            EXPECT_FALSE(kernel->changingMainScene);
            EXPECT_EQ(capture.Count(platform::LogType::Error), 1);
        }
    }
}

// The kernel refuses a request made while a change holds the lock. The task therefore has to keep
// its request back until the lock is released, and then follow its own change to the end. The run
// goes from Start to Play and back to Start.
TEST_F(KernelTasksTest, EnterInitialSceneWaitsOutAChangeUnderWayAndCompletesWhenItsOwnEnds) {
    kernel->EnterScene(1);
    ASSERT_TRUE(kernel->enterMainSceneLocked);
    const auto task = NewTask<TaskEnterInitialScene>();
    platform::LogCapture capture;
    task->TryStart();
    // Limited to 20 frames, so a task that never completes fails the check below instead of
    // hanging the test.
    for (int frames = 0; !task->IsCompleted() && frames < 20; ++frames) {
        engine.Step(0.02f);
        // Checked after each step: the task must not report completion while the kernel still has
        // a change under way.
        EXPECT_FALSE(task->IsCompleted() && kernel->changingMainScene);
    }
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(CurrentScene(), "Start");
    // Had the second request replaced the first before Play was entered, the previous scene would
    // not be Play.
    EXPECT_EQ(kernel->previousScene->sceneName, "Play") << "the change under way ended first";
    // This is the line the kernel writes when it refuses a request, so its absence shows that the
    // task waited before asking.
    EXPECT_FALSE(capture.Contains("EnterScene ignored, already changing scene"));
}

TEST_F(KernelTasksTest, UnloadSceneCompletesOnceTheSceneIsGoneAndCleansUpAtTheEndOfTheFrame) {
    auto& scenes = engine.scenes();
    ASSERT_NE(scenes.LoadScene("Extra", platform::LoadSceneMode::Additive), nullptr);
    const auto task = NewTask<TaskUnloadScene>();
    task->sceneName = "Extra";
    // The counters run for the whole life of the scene manager, so the test compares differences
    // from these values and not absolute numbers.
    const int collections = scenes.collectGarbageCount();
    const int releases = scenes.releaseUnusedAssetsCount();
    task->TryStart();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(scenes.IsSceneLoaded("Extra"));
    EXPECT_EQ(scenes.collectGarbageCount(), collections) << "not waited for";
    // The clean-up is tied to the end of a frame, so one step is enough to bring both counters up
    // by one.
    engine.Step(0.02f);
    EXPECT_EQ(scenes.collectGarbageCount(), collections + 1);
    EXPECT_EQ(scenes.releaseUnusedAssetsCount(), releases + 1);

    // A reset before the end of the frame cancels the clean-up; a scene that is not loaded is no error.
    ASSERT_NE(scenes.LoadScene("Extra", platform::LoadSceneMode::Additive), nullptr);
    task->TryStart();
    // The scene is already gone at this point; what the stop takes back is the clean-up still
    // waiting for the end of the frame.
    task->StopTask();
    platform::LogCapture capture;
    // The scene is no longer loaded, so this run finds nothing to unload and still completes.
    task->TryStart();
    EXPECT_TRUE(task->IsCompleted());
    engine.Step(0.02f);
    // Still one more than at the start: neither the stopped run nor the one with nothing to unload
    // added a collection.
    EXPECT_EQ(scenes.collectGarbageCount(), collections + 1);
    EXPECT_TRUE(capture.Entries().empty());
}

// The forced language counts in a development build alone; otherwise, or when it is DISABLED, the
// device language decides. The rows turn Spanish into Spanish, Japanese and Spanish again. The
// memory of having run belongs to the task object, which is why a new task in each row chooses
// afresh.
TEST_F(KernelTasksTest, InitLocaleForcesTheLanguageInDebugBuildsOnlyAndRunsOncePerApplicationRun) {
    struct Row {
        bool debugBuild;
        LANGUAGE_CODE forced;
        platform::LanguageCode expected;
    };
    const auto tables =
        std::make_shared<platform::Localization>(std::filesystem::path(SALON_ASSETS_DIR) / "localization");
    // Bound before the first NewTask, because the tasks receive the tables when they are injected.
    services.Bind<platform::Localization>().FromInstance(tables);
    for (const Row row : {Row{false, LANGUAGE_CODE::JA, platform::LanguageCode::ES},
                          Row{true, LANGUAGE_CODE::JA, platform::LanguageCode::JA},
                          Row{true, LANGUAGE_CODE::DISABLED, platform::LanguageCode::ES}}) {
        engine.application().build().isDevelopmentBuild = row.debugBuild;
        settings->forcedLanguage = row.forced;
        tables->SetDeviceLanguage(platform::SystemLanguage::Spanish);
        const auto task = NewTask<TaskInitLocale>();
        task->TryStart();
        EXPECT_TRUE(task->IsCompleted());
        EXPECT_EQ(tables->CurrentLanguage(), row.expected) << "debug " << row.debugBuild;

        // Both inputs change, so a run that chose again would end in English. Keeping the row's
        // language shows that the second run applied nothing.
        tables->SetDeviceLanguage(platform::SystemLanguage::English);
        settings->forcedLanguage = LANGUAGE_CODE::DISABLED;
        task->WaitDependencies();  // a second run of its graph
        EXPECT_TRUE(task->IsCompleted());
        EXPECT_EQ(tables->CurrentLanguage(), row.expected) << "kept from the first run";
    }

    platform::LogCapture capture;
    tables->SetDeviceLanguage(platform::SystemLanguage::German);  // the tables have no German file
    NewTask<TaskInitLocale>()->TryStart();
    EXPECT_TRUE(capture.Contains("Local localization loading failed"));
    // A language without a file is reported as a failed load, not through the separate line for
    // exceptions.
    EXPECT_FALSE(capture.ContainsSubstring("Local localization loading exception: "));
}

// The graph is never run here: the test loads the scene and reads back what the file put into the
// components.
TEST_F(KernelTasksTest, SceneFilesConfigureTheKernelTasks) {
    files.WriteScene(
        "Graph",
        Json{
            {"objects",
             Json::array(
                 {{{"name", "Graph"},
                   {"components",
                    Json::array({
                        {{"type", "TaskEnterScene"}, {"fields", {{"sceneId", 4}, {"sceneName", "Play"}}}},
                        {{"type", "TaskUnloadScene"}, {"fields", {{"sceneName", "Extra"}, {"isBoot", true}}}},
                        {{"type", "kernel.TaskInitControllers"}},
                    })}}})}});
    engine.scenes().RegisterScene("Graph");
    platform::LogCapture capture;
    // Loaded beside Start, so the scene the kernel booted in stays in place.
    ASSERT_NE(engine.scenes().LoadScene("Graph", platform::LoadSceneMode::Additive), nullptr);
    const auto object = engine.world().Find("Graph");
    ASSERT_NE(object, nullptr);
    const auto enter = object->GetComponent<TaskEnterScene>();
    ASSERT_NE(enter, nullptr);
    EXPECT_EQ(enter->sceneId, 4);
    EXPECT_EQ(enter->sceneName, "Play");
    const auto unload = object->GetComponent<TaskUnloadScene>();
    ASSERT_NE(unload, nullptr);
    EXPECT_EQ(unload->sceneName, "Extra");
    EXPECT_TRUE(unload->isBoot);
    // The file names this type with a "kernel." prefix, while the class itself lives in the rules
    // namespace.
    EXPECT_NE(object->GetComponent<rules::TaskInitControllers>(), nullptr);
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
}

}  // namespace
}  // namespace core::kernel
