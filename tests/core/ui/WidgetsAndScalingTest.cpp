/*
 * Checks three UI parts: the hook order of a widget's life, the text a localized label ends up
 * with, and the match value a canvas scaler gets for a screen size. The label and scaler cases run
 * through a real engine, because their components do their work during engine steps. Both preset
 * the field under test to a value that differs from the expected results, so a component that did
 * nothing would be noticed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "core/ui/TextLocalize.h"
#include "core/ui/iPadCanvasScaler.h"
#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/localization/Localization.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Text.h"

namespace core::ui {
namespace {

// Records the order in which the base class calls its protected hooks, so a test can compare the
// whole sequence at once.
class CountingWidget : public platform::Cloneable<CountingWidget, BaseWidget> {
  public:
    std::vector<std::string> hooks;

  protected:
    void InitializeInternal() override { hooks.push_back("init"); }
    void DisposeInternal() override { hooks.push_back("dispose"); }
    void SubscribeToEventsInternal() override { hooks.push_back("sub"); }
    void UnSubscribeToEventsInternal() override { hooks.push_back("unsub"); }
};

TEST(BaseWidgetTest, OnceInitialisedEveryUnsubscribeAndDisposeRunsTheUnsubscribeHook) {
    platform::Engine engine;
    auto widget = engine.world().CreateGameObject("Counter")->AddComponent<CountingWidget>();
    widget->Initialize();
    widget->gameObject()->SetActive(false);
    widget->Tick(0.25f);  // hidden widgets tick too
    widget->Tick(0.25f);
    EXPECT_FLOAT_EQ(widget->TimeElapsed, 0.5f);
    // This explicit call adds one "unsub". Each of the two Dispose calls below then adds "unsub"
    // followed by "dispose", whether or not a subscription is still open, which makes the seven
    // entries expected. Hook overrides must therefore tolerate being run again.
    widget->UnSubscribeToEvents();
    widget->Dispose();
    widget->Dispose();
    EXPECT_EQ(widget->hooks,
              (std::vector<std::string>{"init", "sub", "unsub", "unsub", "dispose", "unsub", "dispose"}));
    // Initializing after disposal starts the clock again from 0 rather than from the 0.5 reached
    // above.
    widget->Initialize();
    EXPECT_FLOAT_EQ(widget->TimeElapsed, 0);
}

TEST(TextLocalizeTest, KeyIsLookedUpInItsSheetOrTheDefaultOne) {
    auto tables =
        std::make_shared<platform::Localization>(std::filesystem::path(SALON_ASSETS_DIR) / "localization");
    ASSERT_TRUE(tables->SwitchLanguage(platform::LanguageCode::EN));
    struct Case {
        std::string key, sheet, expected;
    };
    // An empty key must clear the label. An empty sheet must give the same text as the lookup
    // without a sheet argument.
    const std::vector<Case> cases{
        {"", "", ""},
        {"UI_LOGIN_ERROR_MESSAGE", "UI", tables->Get("UI_LOGIN_ERROR_MESSAGE", "UI")},
        {"UI_LOGIN_ERROR_MESSAGE", "", tables->Get("UI_LOGIN_ERROR_MESSAGE")},
    };
    platform::Engine engine;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.key + "/" + test.sheet);
        auto object = engine.world().CreateGameObject("Label");
        auto label = object->AddComponent<platform::ui::Text>();
        label->text = "placeholder";
        auto localize = object->AddComponent<TextLocalize>();
        localize->key = test.key;
        localize->sheet = test.sheet;
        // Key, sheet and tables are all set before the first step, since that step starts the
        // component and the text is compared straight after it.
        localize->SetLocalization(tables);
        engine.Step(0.016f);  // starts
        EXPECT_EQ(label->text, test.expected);
    }
}

TEST(IPadCanvasScalerTest, MatchDependsOnKnownResolutionsThenOnTheCameraAspect) {
    struct Case {
        int width, height;
        float match;
    };
    // A match of 0 is expected for the narrow screens and 1 for the wide ones. The case 1000 /
    // 1600 = 0.625 sits on the boundary and counts as wide.
    const std::vector<Case> cases{
        {1080, 1920, 0}, {1200, 1600, 1}, {1000, 1600, 1},  // aspect 0.5625, 0.75, exactly 0.625
        {1125, 2436, 0}, {1440, 2960, 0}, {2048, 2732, 1}, {1668, 2388, 1}, {1536, 2048, 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::to_string(test.width) + "x" + std::to_string(test.height));
        platform::Engine engine;
        engine.screen().SetResolution(test.width, test.height);
        auto canvas = engine.world().CreateGameObject("Canvas");
        auto scaler = canvas->AddComponent<platform::ui::CanvasScaler>();
        // 0.5 is neither of the possible results, so it shows whether the adjuster has written
        // yet.
        scaler->matchWidthOrHeight = 0.5f;
        auto adjuster = canvas->AddComponent<iPadCanvasScaler>();
        adjuster->canvasScaler = scaler;
        engine.Step(0.016f);
        engine.Step(0.016f);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);  // no camera yet: still waiting
        auto camera = engine.world().CreateGameObject("Camera");
        camera->SetTag(platform::SceneCamera::kMainCameraTag);
        camera->AddComponent<platform::SceneCamera>();
        engine.Step(0.016f);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, test.match);
        EXPECT_TRUE(adjuster->isSetup_);
        // Putting 0.5 back and toggling the object gives the adjuster a chance to run again. The
        // value must survive, so later changes to the match are not overwritten.
        scaler->matchWidthOrHeight = 0.5f;
        canvas->SetActive(false);
        canvas->SetActive(true);
        engine.Step(0.016f);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.5f);  // decided once
    }
}

}  // namespace
}  // namespace core::ui
