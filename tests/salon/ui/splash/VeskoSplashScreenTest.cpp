/*
 * Drives the splash by hand: a test calls the screen or a task directly, steps the engine a fixed
 * number of frames and reads the result. The state they share is gameScene, the same object that
 * sits in the kernel's settings, so a loadProgress written on it shows up in Progress after the
 * next step. Each test begins with Initialize on the splash or DoStart on the refresh task, before
 * it shows or hides anything. Animated values are read after a full second of frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneModel.h"
#include "core/ui/NewVersionPopup.h"
#include "data/account/UserModel.h"
#include "data/splash/LoginErrorPopup.h"
#include "data/splash/TaskHideSplashScreen.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "salon/game/root/tasks/GameTasks.h"
#include "salon/ui/SetField.h"
#include "salon/ui/splash/VeskoSplashScreen.h"

namespace salon::ui::splash {
namespace {

using platform::Ref;
using platform::ui::CanvasGroup;
using platform::ui::Text;
using uitest::SetField;

// The boot scene's splash with its bar, its two areas and labels, and the game's splash task, injected from
// a container holding the game settings, an account and a kernel whose settings list scene 1.
class VeskoSplashScreenTest : public ::testing::Test {
  public:
    VeskoSplashScreenTest() {
        auto kernelSettings = std::make_shared<core::kernel::KernelSettings>();
        gameScene = std::make_shared<core::kernel::SceneModel>();
        gameScene->sceneName = "Game";
        // The entry message checked in the first test names the scene by this id, not by its
        // position in the list, which is 0.
        gameScene->id = 1;
        kernelSettings->scenes.push_back(gameScene);
        kernel = engine.world().CreateGameObject("Kernel")->AddComponent<core::kernel::Kernel>();
        kernel->settings = kernelSettings;
        auto user = std::make_shared<data::account::UserModel>();
        user->id_user = "user-42";
        auto settings = std::make_shared<core::kernel::GameSettings>();
        // 1.5 has an exact binary form, so the label can be compared with the text "1.5" without a
        // rounding tail.
        settings->APP_VERSION = 1.5f;
        container.Bind<core::kernel::Kernel>().FromInstance(kernel);
        container.Bind<core::kernel::GameSettings>().FromInstance(settings);
        container.Bind<data::account::UserModel>().FromInstance(user);

        const auto object = engine.world().CreateGameObject("SplashScreen");
        splash = object->AddComponent<VeskoSplashScreen>();
        bar = Child(object, "Bar")->AddComponent<platform::ui::Slider>();
        progressArea = Child(object, "ProgressArea")->AddComponent<CanvasGroup>();
        const auto versionObject = Child(object, "VersionArea");
        // VersionX dereferences this component without a check, so it has to exist before a test
        // asks for the position.
        versionObject->AddComponent<platform::ui::RectTransform>();
        versionArea = versionObject->AddComponent<CanvasGroup>();
        version = Child(versionObject, "Version")->AddComponent<Text>();
        userId = Child(versionObject, "UserId")->AddComponent<Text>();
        // Fields are addressed by name here, so renaming one in the screen means changing its
        // string too.
        SetField(*splash, "_progressBar", bar);
        SetField(*splash, "progressBarArea", progressArea);
        SetField(*splash, "versionArea", versionArea);
        SetField(*splash, "versionLabel", version);
        SetField(*splash, "userIdLabel", userId);
        container.Inject(splash.Get());

        task = engine.world()
                   .CreateGameObject("TaskVeskoRefreshSplashScreen")
                   ->AddComponent<game::root::TaskVeskoRefreshSplashScreen>();
        task->splashScreen = splash;
        container.Inject(task.Get());
    }

    Ref<platform::GameObject> Child(const Ref<platform::GameObject>& parent, const std::string& name) {
        return engine.world().CreateGameObject(name, parent);
    }
    // Steps whole frames until the time is used up. The 1e-4 margin keeps accumulated float error
    // from adding a frame: RunFor(1) makes 20 steps of 0.05, and RunFor(0.05f) makes exactly one.
    void RunFor(float seconds, float delta = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += delta) engine.Step(delta);
    }
    float VersionX() const {
        return versionArea->GetComponent<platform::ui::RectTransform>()->anchoredPosition.x;
    }
    float ProgressScale() const { return progressArea->gameObject()->transform().localScale().x; }

    // Members are built in this order and destroyed in reverse, so the log outlives the engine,
    // and the references below are released before the engine goes.
    platform::LogCapture log;
    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<core::kernel::SceneModel> gameScene;
    Ref<core::kernel::Kernel> kernel;
    Ref<VeskoSplashScreen> splash;
    Ref<platform::ui::Slider> bar;
    Ref<CanvasGroup> progressArea;
    Ref<CanvasGroup> versionArea;
    Ref<Text> version;
    Ref<Text> userId;
    Ref<game::root::TaskVeskoRefreshSplashScreen> task;
};

TEST_F(VeskoSplashScreenTest, TheSplashTaskShowsTheAccountAndVersionAndAsksForTheGameScene) {
    // No frame is stepped before the checks that follow, so they hold only if the task does all
    // its work inside DoStart.
    task->DoStart();
    EXPECT_EQ(splash->sceneModel(), gameScene);
    EXPECT_EQ(userId->text, "user-42");
    EXPECT_EQ(version->text, "1.5");
    EXPECT_TRUE(log.Contains("#UI# Entering scene 1 from the splash screen")) << "in the same step";
    EXPECT_TRUE(task->IsCompleted());
    RunFor(1);
    EXPECT_TRUE(splash->IsVisible);
    EXPECT_TRUE(splash->HasFocus);
    EXPECT_FLOAT_EQ(VersionX(), -90) << "the version slides in";
    EXPECT_FLOAT_EQ(versionArea->alpha, 1);
    EXPECT_FLOAT_EQ(ProgressScale(), 1) << "the bar bounces in";
}

TEST_F(VeskoSplashScreenTest, ProgressFollowsTheSceneLoadAndASecondShowDoesNotResetIt) {
    splash->Initialize();
    // One step per value is enough: the bar takes the scene's progress directly instead of easing
    // towards it.
    for (const float progress : {0.0f, 0.3f, 0.6f}) {
        gameScene->loadProgress = progress;
        engine.Step(0.016f);
        EXPECT_FLOAT_EQ(splash->Progress(), progress);
    }
    splash->ShowInstantly();
    (void)splash->Hide();
    RunFor(1);
    ASSERT_FALSE(splash->IsVisible);
    splash->HideInstantly();
    (void)splash->Show();
    // A single frame, so the bar is read right at the start of the second show, with loadProgress
    // still at 0.6.
    RunFor(0.05f);
    EXPECT_FLOAT_EQ(splash->Progress(), 0.6f) << "the show keeps the bar";
    gameScene->loadProgress = 0.8f;
    engine.Step(0.016f);
    EXPECT_FLOAT_EQ(splash->Progress(), 0.8f);
}

TEST_F(VeskoSplashScreenTest, TheInstantHideKeepsTheScreenButHidesTheBarAndTheVersion) {
    splash->Initialize();
    (void)splash->Show();
    RunFor(1);
    splash->HideInstantly();
    RunFor(0.05f);
    EXPECT_FALSE(splash->IsVisible);
    // The object stays active at full alpha although IsVisible is false, so neither of them tells
    // whether the splash is showing.
    EXPECT_TRUE(splash->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(splash->GetComponent<CanvasGroup>()->alpha, 1) << "no blink before the next show";
    EXPECT_FALSE(progressArea->gameObject()->activeSelf());
    EXPECT_FALSE(versionArea->gameObject()->activeSelf());
    // Back from the shown position of -90 to 0, which leaves the next show its whole slide to
    // play.
    EXPECT_FLOAT_EQ(VersionX(), 0);
}

TEST_F(VeskoSplashScreenTest, LeavingTheBootSceneHidesTheGamesSplash) {
    splash->Initialize();
    (void)splash->Show();
    const auto hide =
        engine.world().CreateGameObject("Hide")->AddComponent<data::splash::TaskHideSplashScreen>();
    hide->splashScreen = splash;
    hide->DoStart();
    // The hide is animated, so unlike the refresh task this one is checked after 40 frames rather
    // than right after DoStart.
    RunFor(2);
    EXPECT_TRUE(hide->IsCompleted());
    EXPECT_FALSE(splash->IsVisible);
    // SplashScreen is the name the fixture's constructor gave the game object.
    EXPECT_TRUE(log.Contains("#UI# Element SplashScreen finished hidding."));
}

}  // namespace
}  // namespace salon::ui::splash
