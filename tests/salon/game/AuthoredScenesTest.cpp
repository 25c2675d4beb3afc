// The authored boot and game scenes under assets/: the kernel and its installers come from the boot
// scene's data, the boot graph completes and scene 1 is entered; the restart and inactivity graphs take
// the game back to the boot scene and boot it again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "LocalGameRig.h"
#include "core/kernel/GameSettings.h"
#include "core/kernel/ITutorialState.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/RestartManager.h"
#include "core/kernel/SceneController.h"
#include "core/kernel/SceneModel.h"
#include "core/kernel/Task.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskManagerSettings.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/LoginErrorEvent.h"
#include "core/messaging/SyncErrorEvent.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/NewVersionPopup.h"
#include "core/wiring/KernelComponents.h"
#include "data/account/UserModel.h"
#include "data/splash/LoginErrorPopup.h"
#include "platform/assets/Resources.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/outside/ScriptedAdNetworkSdk.h"
#include "platform/outside/ScriptedStoreSdk.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/scenes/SceneManager.h"
#include "platform/ui/Text.h"
#include "salon/game/wiring/GameComponents.h"
#include "salon/rules/cutscenes/CutSceneController.h"
#include "salon/rules/cutscenes/ICutSceneSystem.h"
#include "salon/ui/dialog/DialogPopup.h"
#include "salon/ui/splash/VeskoSplashScreen.h"
#include "services/purchases/GachaSpinSystem.h"
#include "services/purchases/IInAppSystem.h"
#include "services/purchases/IInGameSystem.h"
#include "services/purchases/INativeInAppSystem.h"
#include "services/video/VideoAdSystem.h"

namespace {

using core::kernel::Kernel;

// How many times the SDK was asked for an operation.
int CallsOf(const platform::outside::SdkCallLog& log, const std::string& operation) {
    // The comparison is on the whole operation name, so one that merely contains the asked text
    // does not count, and an operation that was never called gives 0.
    int count = 0;
    for (const auto& call : log.Calls()) count += call.operation == operation ? 1 : 0;
    return count;
}

// A user for RestartManager::SetUser that reports no running tutorial; the inactivity test hands
// it over in place of an account record.
struct NoTutorial : core::kernel::ITutorialState {
    bool IsTutorialRunning() const override { return false; }
};

// The boot scene logs in to the game's local server and saves into the rig's data folder.
class AuthoredScenesTest : public ::testing::Test {
  public:
    // Members are built in declaration order and destroyed in reverse, so the capture exists
    // before the rig and the engine start and is still there while they shut down.
    platform::LogCapture capture;
    // Declared before the engine so that the local server and the data folder outlive the scenes
    // that use them.
    gametest::LocalGameRig rig;
    platform::Engine engine;
    std::shared_ptr<platform::fsm::MachineLibrary> machines =
        std::make_shared<platform::fsm::MachineLibrary>();
    // Null until a test resolves it from the application container. The helpers below dereference
    // it, so the boot scene has to be loaded and the kernel resolved before they are called.
    platform::Ref<Kernel> kernel;

    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a
        // server that did not start.
        ASSERT_TRUE(rig.started);
        // This must precede the first LoadScene, because the boot graph loads and saves the game
        // on its own once it is running.
        engine.application().SetPersistentDataPath(rig.options.dataDir);
        // Both registrations have to be done before a scene is loaded, since the authored scenes
        // get their components through this registry.
        core::wiring::RegisterKernelComponents(engine.scenes().componentRegistry());
        rig.connection.Registration()(engine.scenes().componentRegistry(), machines);
        // This makes the names known to the scene manager; loading is left to the tests and to the
        // kernel.
        engine.scenes().RegisterScene("Boot");
        engine.scenes().RegisterScene("Game");
        engine.scenes().RegisterScene("Salon_CITY_01");  // the current city, loaded with the game scene
    }

    // The server answers in real time: each frame leaves it a millisecond.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000, float delta = 1.0f / 60.0f) {
        // The condition is tested before each step, so one that already holds costs no frame. With
        // the defaults the limit is 3000 frames of 1/60 s, which is 50 s of game time and at least
        // 3 s of real time.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine.Step(delta);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The condition is asked once more because the loop stops on the frame count without
        // testing it after the last step. It can therefore be called again after it has held, and
        // must not have side effects that matter.
        return done();
    }

    // Gives null when there is no current scene or its controller is not in the world, as can
    // happen during a scene change. Pollers therefore check the result before asking whether the
    // tasks are complete, and fetch it anew on each frame.
    platform::Ref<core::kernel::TaskManager> EnterTasksOfCurrentScene() const {
        const auto controller =
            kernel->currentScene ? kernel->currentScene->sceneController(engine.world()) : nullptr;
        return controller ? controller->enterTasks : nullptr;
    }

    // As the game's front end does: boot, wait for the boot scene's enter tasks, ask for scene 1.
    void BootAndEnterGame() {
        // The helper returns void because gtest's fatal assertions can be used only in functions
        // that do.
        ASSERT_NE(engine.scenes().LoadScene("Boot"), nullptr);
        ASSERT_NE(engine.scenes().applicationContainer(), nullptr);
        kernel = engine.scenes().applicationContainer()->Resolve<Kernel>();
        ASSERT_NE(kernel, nullptr);
        // Two separate graphs have to finish: the kernel's own boot tasks and the enter tasks of
        // the boot scene's controller.
        ASSERT_TRUE(RunUntil([&] {
            const auto enter = EnterTasksOfCurrentScene();
            return kernel->tasks.Get()->bootCompleted() && enter && enter->bootCompleted();
        }));
        kernel->EnterScene(1);
        // The change runs over later frames, so the poll needs several signs together: no change
        // under way, scene 1 current rather than boot scene 0, and the new scene's enter tasks
        // complete. The last matters to the restart tests, as that graph switches the inactivity
        // check on.
        ASSERT_TRUE(RunUntil([&] {
            const auto enter = EnterTasksOfCurrentScene();
            return !kernel->changingMainScene && kernel->currentScene->id == 1 && enter &&
                   enter->bootCompleted();
        }));
    }

    // Back in the boot scene with the kernel booted again and the boot scene's enter tasks done.
    bool BackInBootScene() const {
        // The boot scene has id 0. While the game scene is still current its id is 1, so a poll
        // begun right after a restart was asked for cannot end on the state from before it. The
        // null test comes before the id is read.
        if (kernel->changingMainScene || !kernel->currentScene || kernel->currentScene->id != 0) return false;
        const auto enter = EnterTasksOfCurrentScene();
        return kernel->tasks.Get()->bootCompleted() && enter && enter->bootCompleted();
    }
};

// Follows a new account from loading the boot scene to the first cut-scene. Everything up to the
// first error count is checked without stepping the engine, so loading the scene must by itself
// build the container and start the kernel.
TEST_F(AuthoredScenesTest, BootSceneBuildsTheApplicationContainerAndStartsTheKernel) {
    ASSERT_NE(engine.scenes().LoadScene("Boot"), nullptr);
    const auto app = engine.scenes().applicationContainer();
    ASSERT_NE(app, nullptr);
    kernel = app->Resolve<Kernel>();
    ASSERT_NE(kernel, nullptr);
    // The container is also bound inside itself under an id, and that handle must lead back to the
    // same container, not to a second one.
    EXPECT_EQ(app->TryResolve<platform::ContainerHandle>("MainContainer")->Get(), app);
    EXPECT_NE(app->TryResolve<core::messaging::IMessageBusGlobalSubscriber>(), nullptr);
    EXPECT_NE(app->TryResolve<core::kernel::TaskManagerSettings>(), nullptr);
    EXPECT_NE(app->TryResolve<core::kernel::RestartManager>(), nullptr);
    ASSERT_NE(app->TryResolve<core::kernel::KernelSettings>(), nullptr);
    EXPECT_EQ(app->TryResolve<core::kernel::KernelSettings>()->scenes.size(), 2u);
    EXPECT_TRUE(capture.Contains("#Kernel# Starting kernel initial tasks."))
        << "the container initialised the kernel";
    ASSERT_NE(kernel->currentScene, nullptr);
    EXPECT_EQ(kernel->currentScene->sceneName, "Boot");
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);

    const auto boot = kernel->tasks.Get();
    ASSERT_NE(boot, nullptr);
    // The same number as the entries in the expected map of the next test; adding or removing a
    // boot task means changing both.
    EXPECT_EQ(boot->tasks.size(), 21u);
    // The result is dropped on purpose of the next line, which asks the same question and reports
    // a timeout without ending the test.
    RunUntil([&] { return boot->bootCompleted(); });
    EXPECT_TRUE(boot->bootCompleted());
    // At 1/60 s a frame the wait takes about 30 frames, so a boot that finished in fewer would
    // have skipped it.
    EXPECT_GE(engine.clock().time(), 0.5f) << "the boot graph holds a half-second wait";

    // The store and the video ads are bound application-wide and started once the player is logged in.
    EXPECT_NE(app->TryResolveRef<services::purchases::INativeInAppSystem>(), nullptr);
    EXPECT_NE(app->TryResolveRef<services::purchases::IInAppSystem>(), nullptr);
    EXPECT_NE(app->TryResolve<services::purchases::IInGameSystem>(), nullptr);
    EXPECT_NE(app->TryResolve<services::purchases::GachaSpinSystem>(), nullptr);
    EXPECT_NE(app->TryResolve<services::video::VideoAdSystem>(), nullptr);
    EXPECT_TRUE(capture.Contains("#InApp# Initialize"));
    const auto store = app->Resolve<platform::outside::ScriptedStoreSdk>();
    ASSERT_FALSE(store->log.Calls().empty());
    // Taking the first entry also proves the order: initialisation, with the whole product list,
    // comes before any other call to the store.
    EXPECT_EQ(store->log.Texts().front(),
              "Initialize product=salon.gems.small product=salon.gems.large product=salon.starter "
              "product=advanced_pack product=no_ads");
    const auto ads = app->Resolve<platform::outside::ScriptedAdNetworkSdk>();
    EXPECT_EQ(ads->HandlerCount(), 1);
    EXPECT_EQ(CallsOf(ads->log, "Init"), 1);
    const auto user = app->Resolve<data::account::UserModel>();
    // With an empty id the text searched for below would no longer prove that a login had taken
    // place.
    ASSERT_FALSE(user->id_user.empty());
    const auto adCalls = ads->log.Texts();
    EXPECT_NE(std::ranges::find(adCalls, "SetUserId id=" + user->id_user), adCalls.end())
        << "the ads start after the login";

    const auto bootEnter = EnterTasksOfCurrentScene();
    RunUntil([&] { return bootEnter->bootCompleted(); });
    ASSERT_TRUE(bootEnter->bootCompleted());

    kernel->EnterScene(1);
    // Unlike BootAndEnterGame, this waits just for the change to end. The later check on gameEnter
    // thus requires the enter tasks to be complete by the time changingMainScene is cleared.
    RunUntil([&] { return !kernel->changingMainScene; });
    EXPECT_EQ(engine.scenes().activeSceneName(), "Game");
    EXPECT_EQ(kernel->currentScene->id, 1);
    const auto gameEnter = EnterTasksOfCurrentScene();
    ASSERT_NE(gameEnter, nullptr);
    EXPECT_TRUE(gameEnter->bootCompleted());
    EXPECT_NE(engine.world().Find("Kernel"), nullptr) << "the kernel survives the change";
    // A new account opens on the first chapter's cut-scene, its first line on screen.
    const auto game = engine.scenes().GetSceneByName("Game")->container();
    // The cut-scene system is resolved from the game scene's own container, not from the
    // application-wide one used above.
    const auto cutScenes = game->TryResolve<salon::rules::ICutSceneSystem>();
    ASSERT_NE(cutScenes, nullptr);
    // The popup may be found before its background button is set, so both are awaited. A timeout
    // shows up in the assertions that follow.
    RunUntil([&] {
        const auto popup = engine.world().FindObjectOfType<salon::ui::dialog::DialogPopup>();
        return popup && popup.Get()->backgroundButton;
    });
    ASSERT_TRUE(cutScenes->IsAnyCutScenePlaying());
    EXPECT_EQ(cutScenes->CurrentCutScene()->Id(), "MAIN_CHAPTER_1");
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
    // A new account has no save anywhere yet.
    std::string warnings;
    // The messages are joined so that a wrong count prints which warnings were logged.
    for (const auto& line : capture.Entries())
        if (line.type == platform::LogType::Warning) warnings += line.message + "\n";
    EXPECT_EQ(capture.Count(platform::LogType::Warning), 2) << warnings;
    EXPECT_FALSE(capture.ContainsSubstring("#CUTSCENES#"));
    EXPECT_TRUE(capture.Contains("#Save# Local load failed. Trying to load from remote."));
    EXPECT_TRUE(capture.Contains("Remote load failed with error NO_REMOTE_SAVE"));
}

// Reads the graph straight after loading, before any frame, and compares it by task name. The
// order of tasks in the scene does not matter, since the map sorts them, but the order within each
// dependency list does.
TEST_F(AuthoredScenesTest, TheBootGraphRunsTheStartUpTasksInTheirOrder) {
    ASSERT_NE(engine.scenes().LoadScene("Boot"), nullptr);
    kernel = engine.scenes().applicationContainer()->Resolve<Kernel>();
    using Names = std::vector<std::string>;
    std::map<std::string, Names> graph;
    for (const auto& task : kernel->tasks.Get()->tasks) {
        Names dependencies;
        for (const auto& dependency : task->dependencies) dependencies.push_back(dependency->name());
        graph[task->name()] = dependencies;
    }
    // Only direct dependencies are listed. TaskBootDone reaches TaskSaveGame through
    // TaskLoadBundles and its chain, yet the store and video ad tasks branch off TaskSaveGame
    // beside that chain, so it has to name them itself or it could complete before them.
    const std::map<std::string, Names> expected{
        {"TaskPrepare", {}},
        {"TaskInitLocale", {"TaskPrepare"}},
        {"TaskConsentForm", {"TaskPrepare"}},
        {"TaskIDFATracking", {"TaskConsentForm"}},
        {"TaskInitAnalytics", {"TaskIDFATracking"}},
        {"TaskInitializeAttribution", {"TaskInitAnalytics"}},
        {"TaskStartAttribution", {"TaskInitializeAttribution"}},
        {"TaskTestAdNetworkIntegration", {"TaskConsentForm"}},
        {"TaskStartServices", {"TaskPrepare", "TaskStartAttribution"}},
        {"TaskAuthenticate", {"TaskStartServices"}},
        {"TaskLoginOrRegister", {"TaskAuthenticate"}},
        {"TaskLoadGame", {"TaskLoginOrRegister"}},
        {"TaskSaveGame", {"TaskLoadGame"}},
        {"TaskInitNativeInApps", {"TaskSaveGame"}},
        {"TaskInitVideoAds", {"TaskSaveGame"}},
        {"TaskTrackAppLaunch", {"TaskSaveGame"}},
        {"TaskInitControllers", {"TaskTrackAppLaunch"}},
        {"TaskInitRegionChat", {"TaskInitControllers"}},
        {"TaskLoadBundles", {"TaskInitRegionChat"}},
        {"TaskSplashWait", {"TaskPrepare"}},
        {"TaskBootDone",
         {"TaskLoadBundles", "TaskTestAdNetworkIntegration", "TaskInitLocale", "TaskSplashWait",
          "TaskInitNativeInApps", "TaskInitVideoAds"}},
    };
    EXPECT_EQ(graph, expected);

    // The boot scene's own graphs: the splash task on entering, the splash hidden on leaving.
    const auto controller = kernel->currentScene->sceneController(engine.world());
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(RunUntil([&] { return controller->enterTasks.Get()->bootCompleted(); }));
    // The exit graph is started by hand, with no scene change, and the task names are read
    // afterwards.
    controller->exitTasks.Get()->StartTasks();
    Names enter, exit;
    for (const auto& task : controller->enterTasks.Get()->tasks) enter.push_back(task->name());
    for (const auto& task : controller->exitTasks.Get()->tasks) exit.push_back(task->name());
    EXPECT_EQ(enter, (Names{"TaskSetBootContext", "TaskVeskoRefreshSplashScreen"}));
    EXPECT_EQ(exit, (Names{"TaskHideSplashScreen", "TaskLeaveBoot"}));
}

TEST_F(AuthoredScenesTest, ARefusedLoginShowsTheAuthoredPopupsOverTheSplash) {
    ASSERT_NE(engine.scenes().LoadScene("Boot"), nullptr);
    kernel = engine.scenes().applicationContainer()->Resolve<Kernel>();
    // No restart has happened here; the helper serves as the wait for the first boot, whose end
    // state is the same.
    ASSERT_TRUE(RunUntil([&] { return BackInBootScene(); }));
    const auto bus =
        engine.scenes().applicationContainer()->Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    // The argument true includes inactive objects. The popup is inactive until an error arrives,
    // as checked below, and would not be found otherwise.
    const auto errorPopup = engine.world().FindObjectOfType<data::splash::LoginErrorPopup>(true);
    const auto versionPopup = engine.world().FindObjectOfType<core::ui::NewVersionPopup>(true);
    ASSERT_NE(errorPopup, nullptr);
    ASSERT_NE(versionPopup, nullptr);
    EXPECT_FALSE(errorPopup->gameObject()->activeSelf());

    // The second number is the one shown to the player: 3 here ends up in the label as "Error
    // code: 3".
    bus->Notify(core::messaging::LoginErrorEvent(1, 3));
    RunUntil([&] { return errorPopup->IsVisible; });
    EXPECT_TRUE(errorPopup->IsVisible);
    EXPECT_EQ(errorPopup->errorCodeLabel_->text, "Error code: 3");
    // A text still starting with "UI_" would be the localisation key itself, not its translation.
    EXPECT_FALSE(errorPopup->errorMessageLabel_->text.starts_with("UI_")) << "localised";
    EXPECT_GT(errorPopup->SortingOrder(),
              engine.world().FindObjectOfType<salon::ui::splash::VeskoSplashScreen>()->SortingOrder());

    // Code 12 brings up the new version popup, where code 3 brought up the general one. The first
    // popup is not closed in between.
    bus->Notify(core::messaging::LoginErrorEvent(1, 12));
    RunUntil([&] { return versionPopup->IsVisible; });
    ASSERT_TRUE(versionPopup->IsVisible);
    // The click handler is invoked directly, without simulated input. The comparison with a
    // one-element list means that exactly one address was opened in the whole test.
    versionPopup->downloadButton_->onClick.Invoke();
    EXPECT_EQ(
        engine.application().openedUrls(),
        std::vector<std::string>{
            engine.scenes().applicationContainer()->Resolve<core::kernel::GameSettings>()->URL_GOOGLE_PLAY});
    EXPECT_EQ(capture.Count(platform::LogType::Error), 0);
}

TEST_F(AuthoredScenesTest, ASyncErrorRestartsIntoTheBootSceneAndTheGameCanBeEnteredAgain) {
    BootAndEnterGame();
    const auto restart = engine.scenes().applicationContainer()->Resolve<core::kernel::RestartManager>();
    EXPECT_FALSE(restart->isInactivityCheckDisabled())
        << "the game scene's enter graph switches the check on";
    // Taken before the log is cleared and used just in the failure message. After the clear, every
    // log count below concerns the restart and what follows it.
    const int bootsBefore = capture.Count("#Kernel# Starting kernel initial tasks.");
    capture.Clear();

    const auto bus =
        engine.scenes().applicationContainer()->Resolve<core::messaging::IMessageBusGlobalSubscriber>();
    // The log line is checked with no frame in between, so the subscriber must react inside
    // Notify; the restart itself then runs over the following frames.
    bus->Notify(core::messaging::SyncErrorEvent(42));
    EXPECT_TRUE(capture.Contains("Sync Error event received"));
    ASSERT_TRUE(RunUntil([&] { return BackInBootScene(); }));
    EXPECT_FALSE(engine.scenes().IsSceneLoaded("Game"));
    EXPECT_EQ(engine.scenes().activeSceneName(), "Boot");
    EXPECT_EQ(capture.Count("#Kernel# Starting kernel initial tasks."), 1)
        << "after " << bootsBefore << " before";
    // The check is off again in the boot scene, although the game scene had switched it on.
    EXPECT_TRUE(restart->isInactivityCheckDisabled());
    EXPECT_TRUE(restart->restartTasks.Get()->bootCompleted());
    EXPECT_EQ(capture.Count(platform::LogType::Error), 1) << "only the sync error line";
    // The first boot of a new account warns about missing saves; this one finds the local file
    // written earlier and has nothing to warn about.
    EXPECT_EQ(capture.Count(platform::LogType::Warning), 0);
    EXPECT_TRUE(capture.ContainsSubstring("#Save# Loaded save data from local file "))
        << "the boot graph logs in and loads again";
    // The restart stops the video ads, so the boot graph starts them afresh with one set of handlers.
    const auto ads =
        engine.scenes().applicationContainer()->Resolve<platform::outside::ScriptedAdNetworkSdk>();
    // Clearing the capture does not touch the SDK's own call log, so this covers the whole test:
    // one Init for the first boot and one for the restart.
    EXPECT_EQ(CallsOf(ads->log, "Init"), 2);
    EXPECT_EQ(ads->HandlerCount(), 1);

    kernel->EnterScene(1);
    ASSERT_TRUE(RunUntil([&] { return !kernel->changingMainScene && kernel->currentScene->id == 1; }));
    EXPECT_EQ(engine.scenes().activeSceneName(), "Game");
    // Still the single sync error since the clear, so entering the game a second time added none.
    EXPECT_EQ(capture.Count(platform::LogType::Error), 1);
}

TEST_F(AuthoredScenesTest, AMinuteWithoutATouchInTheGameRestartsIt) {
    BootAndEnterGame();
    const auto restart = engine.scenes().applicationContainer()->Resolve<core::kernel::RestartManager>();
    // Nothing binds the account record yet; without it the check stays idle.
    restart->SetUser(std::make_shared<NoTutorial>());
    // Taken before the touch, so the expected time includes the two frames that carry it.
    const float idleFrom = engine.clock().time();
    engine.input().BeginTouch(0, {10, 10});
    engine.Step(0.5f);
    engine.input().EndTouch(0);
    // Half-second frames keep the test short: 200 of them allow 100 s of game time, well above the
    // 61 s needed.
    ASSERT_TRUE(RunUntil([&] { return restart->inactivityTasks.Get()->bootCompleted(); }, 200, 0.5f));
    // The touch is seen at 0.5 s and its release at 1.0 s; a full minute of idling from there
    // gives 61.0 s.
    EXPECT_GE(engine.clock().time() - idleFrom, 61.0f)
        << "the release at the second frame restarts the idle clock";
    ASSERT_TRUE(RunUntil([&] { return BackInBootScene(); }));
    EXPECT_FALSE(engine.scenes().IsSceneLoaded("Game"));
}

}  // namespace
