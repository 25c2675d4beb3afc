/*
 * Drives the splash screen, the two login popups and the start and hide tasks together in a small
 * hand-built scene. A rig wires the objects and injects them from one container; the tests then
 * act through bus events, direct calls and simulated frames, and read the result back from the
 * components. Refused logins enter through the same bus controller that the container hands out.
 * Animations and waits move on as the engine is stepped, so a check on them must come after enough
 * simulated time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/kernel/KernelSettings.h"
#include "core/kernel/SceneModel.h"
#include "core/messaging/IMessageBus.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/LoginErrorEvent.h"
#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/NewVersionPopup.h"
#include "data/account/UserModel.h"
#include "data/splash/LoginErrorPopup.h"
#include "data/splash/SplashScreen.h"
#include "data/splash/TaskHideSplashScreen.h"
#include "data/splash/TaskRefreshSplashScreen.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace data::splash {
namespace {

using platform::Ref;
using platform::ui::CanvasGroup;
using platform::ui::Text;

// A start scene with the splash screen, both login popups and the splash task, injected from a
// container holding the English tables, a bus, the game settings, an account and a kernel whose
// settings list scene 1.
struct SplashRig {
    // Works in dependency order: services, then bindings, then components with their children, and
    // injection last, once the fields and bindings are in place. The check in here is an EXPECT
    // because ASSERT returns from the function, which a constructor doesn't allow.
    SplashRig() {
        localization = std::make_shared<platform::Localization>(std::filesystem::path(SALON_ASSETS_DIR) /
                                                                "localization");
        EXPECT_TRUE(localization->SwitchLanguage(platform::LanguageCode::EN));
        auto kernelSettings = std::make_shared<core::kernel::KernelSettings>();
        // Shared between this field and the kernel settings, so a test that sets loadProgress here
        // changes the scene in the kernel's list.
        gameScene = std::make_shared<core::kernel::SceneModel>();
        gameScene->sceneName = "Game";
        gameScene->id = 1;
        kernelSettings->scenes.push_back(gameScene);
        kernel = engine.world().CreateGameObject("Kernel")->AddComponent<core::kernel::Kernel>();
        kernel->settings = kernelSettings;
        user = std::make_shared<account::UserModel>();
        user->id_user = "user-42";
        settings = std::make_shared<core::kernel::GameSettings>();
        settings->APP_VERSION = 1.5f;
        settings->URL_GOOGLE_PLAY = "market://details?id=salon";
        localBus = std::make_shared<core::messaging::MessageBus>();
        bus = std::make_shared<core::messaging::MessageBusController>(localBus);
        container.Bind<platform::Localization>().FromInstance(localization);
        container.Bind<core::kernel::Kernel>().FromInstance(kernel);
        container.Bind<core::kernel::GameSettings>().FromInstance(settings);
        container.Bind<account::UserModel>().FromInstance(user);
        container.Bind<core::messaging::IMessageBusGlobalSubscriber>().FromInstance(bus);

        auto splashObject = engine.world().CreateGameObject("Splash");
        splash = splashObject->AddComponent<SplashScreen>();
        splash->progressBar_ = Child(splashObject, "Bar")->AddComponent<platform::ui::Slider>();
        splash->progressBarArea = Child(splashObject, "ProgressArea")->AddComponent<CanvasGroup>();
        auto tips = Child(splashObject, "TipArea");
        splash->tipArea = tips->AddComponent<CanvasGroup>();
        splash->tipLabel = Child(tips, "Tip")->AddComponent<Text>();
        auto versionArea = Child(splashObject, "VersionArea");
        versionArea->AddComponent<platform::ui::RectTransform>();
        splash->versionArea = versionArea->AddComponent<CanvasGroup>();
        splash->versionLabel = Child(splashObject, "Version")->AddComponent<Text>();
        splash->userIdLabel = Child(splashObject, "UserId")->AddComponent<Text>();
        // A fixed seed makes the random tips come in the same sequence from run to run.
        splash->SeedTips(7);

        auto errorObject = engine.world().CreateGameObject("LoginError");
        errorObject->SetActive(false);
        errorPopup = errorObject->AddComponent<LoginErrorPopup>();
        errorPopup->contentArea_ = Child(errorObject, "Content")->AddComponent<CanvasGroup>();
        errorPopup->errorMessageLabel_ = Child(errorObject, "Message")->AddComponent<Text>();
        errorPopup->errorCodeLabel_ = Child(errorObject, "Code")->AddComponent<Text>();

        auto versionObject = engine.world().CreateGameObject("NewVersion");
        versionObject->SetActive(false);
        versionPopup = versionObject->AddComponent<core::ui::NewVersionPopup>();
        versionPopup->contentArea_ = Child(versionObject, "Content")->AddComponent<CanvasGroup>();
        versionPopup->downloadButton_ =
            Child(versionObject, "Download")->AddComponent<core::ui::ButtonBase>();

        task = engine.world()
                   .CreateGameObject("TaskRefreshSplashScreen")
                   ->AddComponent<TaskRefreshSplashScreen>();
        task->splashScreen = splash;
        task->errorPopup_ = errorPopup;
        task->newVersionPopup_ = versionPopup;
        task->enterOnStart = false;
        container.Inject(splash.Get());
        container.Inject(errorPopup.Get());
        container.Inject(versionPopup.Get());
        container.Inject(task.Get());
    }

    Ref<platform::GameObject> Child(const Ref<platform::GameObject>& parent, const std::string& name) {
        return engine.world().CreateGameObject(name, parent);
    }
    // Steps whole frames until the time is covered. A sum of float deltas can land a hair below
    // the target and cost an extra frame; the 1e-4 margin prevents that. RunFor(0.5f) makes five
    // steps of 0.1, while 0.25 is rounded up to three.
    void RunFor(float seconds, float delta = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += delta) engine.Step(delta);
    }
    float TipScale() const { return splash->tipArea->transform()->localScale().x; }
    float VersionX() const {
        return splash->versionArea->GetComponent<platform::ui::RectTransform>()->anchoredPosition.x;
    }

    // Declared first and so destroyed last: the container and the Refs below go before the world
    // they point into.
    platform::Engine engine;
    platform::DiContainer container;
    std::shared_ptr<platform::Localization> localization;
    std::shared_ptr<core::kernel::SceneModel> gameScene;
    platform::Ref<core::kernel::Kernel> kernel;
    std::shared_ptr<account::UserModel> user;
    std::shared_ptr<core::kernel::GameSettings> settings;
    std::shared_ptr<core::messaging::MessageBus> localBus;
    std::shared_ptr<core::messaging::MessageBusController> bus;
    Ref<SplashScreen> splash;
    Ref<LoginErrorPopup> errorPopup;
    Ref<core::ui::NewVersionPopup> versionPopup;
    Ref<TaskRefreshSplashScreen> task;
};

class SplashScreenTest : public ::testing::Test, public SplashRig {};

// Code 12 opens the update popup, 99 opens neither, and 7, 0 and 3 open the error popup, 7 with
// the proxy text and the others with the generic one. DoStart isn't called here, so the
// subscription must exist as soon as the rig is built.
TEST(LoginPopupsTest, ARefusedLoginShowsTheUpdatePopupTheErrorPopupOrNothing) {
    struct Case {
        int errorCode;
        bool newVersion, error;
        std::string message, code;
    };
    // The table needs its expected texts before the first rig exists, hence separate tables from
    // the same folder and language.
    platform::Localization tables(std::filesystem::path(SALON_ASSETS_DIR) / "localization");
    ASSERT_TRUE(tables.SwitchLanguage(platform::LanguageCode::EN));
    const std::string generic = tables.Get("UI_LOGIN_ERROR_MESSAGE", "UI");
    const std::string proxy = tables.Get("UI_PROXY_ERROR", "UI");
    ASSERT_NE(generic, proxy);
    const std::vector<Case> cases{
        {12, true, false, "", ""},
        {99, false, false, "", ""},
        {7, false, true, proxy, "Error code: 7"},
        {0, false, true, generic, "Error code: 0"},
        {3, false, true, generic, "Error code: 3"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE("error code " + std::to_string(row.errorCode));
        // A new rig per row, so a popup opened by one code can't affect the next.
        SplashRig rig;
        EXPECT_FALSE(rig.errorPopup->IsVisible);
        EXPECT_FALSE(rig.versionPopup->IsVisible);
        rig.bus->Notify(core::messaging::LoginErrorEvent(1, row.errorCode));
        rig.RunFor(0.5f);
        EXPECT_EQ(rig.versionPopup->IsVisible, row.newVersion);
        EXPECT_EQ(rig.versionPopup->HasFocus, row.newVersion);
        EXPECT_EQ(rig.versionPopup->gameObject()->activeSelf(), row.newVersion);
        EXPECT_EQ(rig.errorPopup->IsVisible, row.error);
        EXPECT_EQ(rig.errorPopup->gameObject()->activeSelf(), row.error);
        if (row.error) {
            EXPECT_EQ(rig.errorPopup->errorMessageLabel_->text, row.message);
            EXPECT_EQ(rig.errorPopup->errorCodeLabel_->text, row.code);
        }
    }
}

// The subscription follows the component's lifetime and not the task's run: it still acts after
// completion and ends when the object is destroyed.
TEST_F(SplashScreenTest, TheSubscriptionOutlivesTheTaskButNotItsComponent) {
    task->DoStart();
    EXPECT_TRUE(task->IsCompleted());
    bus->Notify(core::messaging::LoginErrorEvent(1, 12));
    RunFor(0.5f);
    EXPECT_TRUE(versionPopup->IsVisible) << "a completed task still hears refused logins";

    engine.world().Destroy(*task->gameObject());
    engine.Step(0.1f);
    // Code 3 calls for the error popup, which is still closed; the update popup is already open
    // and would prove nothing.
    bus->Notify(core::messaging::LoginErrorEvent(1, 3));
    RunFor(0.5f);
    EXPECT_FALSE(errorPopup->IsVisible);
}

// The scene model and the labels are checked before any frame, so DoStart must set them at once.
// Visibility, focus and the slide get a second of frames first. The float 1.5f has to print as
// 1.5, without trailing zeros.
TEST_F(SplashScreenTest, TheStartShowsTheSplashWithTheAccountAndVersionAndTheEnterStepAsksForScene1) {
    task->DoStart();
    EXPECT_EQ(splash->sceneModel(), gameScene);
    EXPECT_EQ(splash->userIdLabel->text, "user-42");
    EXPECT_EQ(splash->versionLabel->text, "1.5");
    RunFor(1.0f);
    EXPECT_TRUE(splash->IsVisible);
    EXPECT_TRUE(splash->HasFocus);
    EXPECT_FLOAT_EQ(VersionX(), -90) << "the version slides in";
    EXPECT_FLOAT_EQ(TipScale(), 1);

    // The kernel refuses the scene (no such scene file here) and says so: the request reached it.
    platform::LogCapture log;
    splash->OnEnterButtonClick();
    EXPECT_TRUE(log.Contains("#UI# Entering scene 1 from the splash screen"));
    EXPECT_TRUE(log.ContainsSubstring("the scene can't be loaded: Game"));
}

TEST_F(SplashScreenTest, ProgressFollowsTheLoadOfScene1) {
    splash->Initialize();
    for (const float progress : {0.0f, 0.3f, 0.9f, 1.0f}) {
        gameScene->loadProgress = progress;
        // One short frame per value is enough: Progress() takes over loadProgress unsmoothed, so
        // it jumps from 0.3 to 0.9.
        engine.Step(0.016f);
        EXPECT_FLOAT_EQ(splash->Progress(), progress);
    }
}

TEST_F(SplashScreenTest, TipsAreUniformOver1To17AndChangeEveryFiveSecondsOfFrameTime) {
    std::set<std::string> seen;
    // With 17 equally likely tips, the chance of missing a given one in 2000 draws is
    // (16/17)^2000, about e^-121. No frame is stepped in between, so the call must set the label
    // at once.
    for (int i = 0; i < 2000; ++i) {
        splash->ChangeTipForRandomTip();
        seen.insert(splash->tipLabel->text);
    }
    std::set<std::string> expected;
    for (int n = 1; n <= 17; ++n) expected.insert(localization->Get("UI_TIP_" + std::to_string(n), "UI"));
    EXPECT_EQ(seen, expected);

    // The moments the tip area leaves its rest scale: one tip change each.
    splash->Initialize();
    std::vector<float> onsets;
    // Rest is assumed at the start: a tip area already off scale in frame 1 would be recorded as
    // an onset at 0.01 s.
    bool resting = true;
    // 1050 frames of 0.01 s make 10.5 s, enough for changes at 5 and 10 s and for the second
    // animation to finish.
    for (int frame = 1; frame <= 1050; ++frame) {
        engine.Step(0.01f);
        // The comparison is exact, so an animation must end on 1.0 itself; ending near it would
        // keep resting false and hide the next onset.
        const bool atRest = TipScale() == 1.0f;
        // An onset is a frame off the rest scale right after a resting one. The 1 s gap keeps one
        // tip change from counting twice if its animation touches scale 1 midway.
        if (resting && !atRest && (onsets.empty() || frame * 0.01f - onsets.back() > 1))
            onsets.push_back(frame * 0.01f);
        resting = atRest;
    }
    ASSERT_EQ(onsets.size(), 2u);
    EXPECT_NEAR(onsets[0], 5.0f, 0.05f);
    EXPECT_NEAR(onsets[1], 10.0f, 0.05f);
    EXPECT_FLOAT_EQ(TipScale(), 1) << "back in with the new tip";
}

// The wait lasts equally long in both cases: not finished after 0.9 s, finished after 1.1 s. A
// missing splash neither ends the task early nor leaves it hanging.
TEST(TaskHideSplashScreenTest, HidingWaitsASecondWithOrWithoutASplashScreen) {
    for (const bool withSplash : {true, false}) {
        SCOPED_TRACE(withSplash ? "with a splash screen" : "without one");
        SplashRig rig;
        if (withSplash) {
            rig.task->DoStart();
            rig.RunFor(1.0f);
            ASSERT_TRUE(rig.splash->IsVisible);
        } else {
            rig.engine.world().Destroy(*rig.splash->gameObject());
            rig.engine.Step(0.1f);
        }
        auto hide = rig.engine.world().CreateGameObject("Hide")->AddComponent<TaskHideSplashScreen>();
        hide->DoStart();
        rig.RunFor(0.9f);
        EXPECT_FALSE(hide->IsCompleted());
        // The splash already counts as hidden while the task still waits. In the other pass its
        // object is destroyed and can't be read.
        if (withSplash) {
            EXPECT_FALSE(rig.splash->IsVisible);
        }
        rig.RunFor(0.2f);
        EXPECT_TRUE(hide->IsCompleted());
    }
}

}  // namespace
}  // namespace data::splash
