#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ui/FilteredInputModule.h"
#include "core/ui/InputConstants.h"
#include "core/ui/Menu.h"
#include "core/ui/UIAnimations.h"
#include "core/ui/UISystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace core::ui {
namespace {

using platform::Ref;
using platform::Vector2;

// A menu that fades in and out over 0.2 s and counts its ticks.
class FadingMenu : public platform::Cloneable<FadingMenu, Menu> {
  public:
    int ticks = 0;
    std::string TypeName() const override { return "FadingMenu"; }

  protected:
    void InitializeInternal() override {}
    void DisposeInternal() override {}
    void SubscribeToEventsInternal() override {}
    void UnSubscribeToEventsInternal() override {}
    platform::tween::SequencePtr ShowInternal() override { return UIAnimations::FadeIn(canvasGroup_, 0.2f); }
    platform::tween::SequencePtr HideInternal() override { return UIAnimations::FadeOut(canvasGroup_, 0.2f); }
    void ShowInstantlyInternal() override {}
    void HideInstantlyInternal() override {}
    void TickInternal(float) override { ++ticks; }
};

class UISystemTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine.screen().SetResolution(1000, 2000);
        auto events = engine.world().CreateGameObject("EventSystem");
        events->AddComponent<platform::ui::EventSystem>();
        module = events->AddComponent<FilteredInputModule>();

        root = engine.world().CreateGameObject("UI");
        root->AddComponent<platform::ui::Canvas>();
        ui = root->AddComponent<UISystem>();
        ui->uiContainer_ = root->GetComponent<platform::ui::RectTransform>();
        auto menus = engine.world().CreateGameObject("Menus", root);
        ui->menusContainer_ = menus->AddComponent<platform::ui::RectTransform>();
        auto header = engine.world().CreateGameObject("Header", root);
        ui->topBarRect_ = header->AddComponent<platform::ui::RectTransform>();
        main = AddMenu("Main", true);
        ui->mainMenu_ = main;
        ui->InjectDependencies(module);
        a = AddMenu("A");
        b = AddMenu("B");
        c = AddMenu("C");
    }

    Ref<FadingMenu> AddMenu(const std::string& name, bool active = false) {
        auto object = engine.world().CreateGameObject(name, root);
        object->SetActive(active);
        auto menu = object->AddComponent<FadingMenu>();
        menu->Initialize();
        return menu;
    }

    void Steps(int count = 3, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
    void Show(const Ref<Menu>& menu) {
        ui->ShowMenu(menu);
        Steps();
    }
    void Hide(const Ref<Menu>& menu) {
        ui->HideMenu(menu);
        Steps();
    }
    void PressBack() {
        engine.input().PressKey(platform::KeyCode::Escape);
        engine.Step(0.016f);
        ui->Tick(0.016f);
        engine.input().ReleaseKey(platform::KeyCode::Escape);
    }
    int Order(const Ref<FadingMenu>& menu) { return menu->SortingOrder(); }

    platform::Engine engine;
    Ref<FilteredInputModule> module;
    Ref<platform::GameObject> root;
    Ref<UISystem> ui;
    Ref<FadingMenu> main, a, b, c;
};

TEST_F(UISystemTest, EachShownMenuDrawsOneOrderAboveTheMenuUnderIt) {
    ui->Initialize();
    Show(a);
    Show(b);
    Show(c);
    EXPECT_EQ(Order(a), 100);
    EXPECT_EQ(Order(b), 101);
    EXPECT_EQ(Order(c), 102);
    EXPECT_EQ(c->gameObject()->GetComponent<platform::ui::Canvas>()->sortingLayerName, "UI");
    EXPECT_EQ(ui->topMostMenu().Get(), c.Get());

    Hide(c);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_EQ(ui->topMostMenu().Get(), b.Get());
    EXPECT_TRUE(b->HasFocus);
    Show(c);
    EXPECT_EQ(Order(c), 102);

    Hide(c);
    Hide(b);
    Hide(a);
    EXPECT_TRUE(ui->menusStack().empty());
    Show(b);
    EXPECT_EQ(Order(b), 100);
}

TEST_F(UISystemTest, RequestsThatDoNotFitTheStackAreRefusedWhenTheirSequenceRuns) {
    ui->Initialize();
    Show(a);
    Show(b);
    struct Case {
        const char* what;
        std::function<void()> request;
        std::string line;
        platform::LogType type;
    };
    const std::vector<Case> cases{
        {"show a stacked menu", [&] { ui->ShowMenu(a); },
         "#UI# Menu is already somewhere in the menus stack. It can't be shown again.",
         platform::LogType::Info},
        {"show a visible unstacked menu", [&] { ui->ShowMenu(main); },
         "#UI# Menu is already somewhere in the menus stack. It can't be shown again.",
         platform::LogType::Info},
        {"hide the second from the top", [&] { ui->HideMenu(a); },
         "#UI# Menu A (FadingMenu) is not the top most menu. Ignoring hide command. You should close menus "
         "in "
         "order from top to bottom.",
         platform::LogType::Error},
        {"hide a menu never shown", [&] { ui->HideMenu(c); },
         "#UI# Menu C (FadingMenu) is not on the menus stack. Ignoring the hide command.",
         platform::LogType::Error},
    };
    main->ShowInstantly();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        platform::LogCapture log;
        test.request();
        EXPECT_FALSE(log.Contains(test.line));  // not during the call
        Steps(1);
        EXPECT_TRUE(log.Contains(test.line));
        EXPECT_EQ(log.Count(test.type), 1);
        EXPECT_EQ(ui->menusStack().size(), 2u);
        EXPECT_EQ(ui->topMostMenu().Get(), b.Get());
    }

    // A hide while the top menu still animates in.
    platform::LogCapture log;
    ui->ShowMenu(c);
    Steps(1);
    ui->HideMenu(c);
    Steps();
    EXPECT_TRUE(
        log.Contains("#UI# Menu C (FadingMenu) is transitioning. Ignoring hide command to avoid breaking the "
                     "animations."));
    EXPECT_EQ(ui->topMostMenu().Get(), c.Get());
}

TEST_F(UISystemTest, InputIsLockedFromTheCallUntilTheTransitionEnds) {
    ui->Initialize();
    platform::LogCapture log;
    ui->ShowMenu(a);
    EXPECT_TRUE(log.Contains("#UI# Added menu A (FadingMenu) into the menus stack."));
    EXPECT_EQ(module->clickableObject, std::optional<std::string>(InputConstants::LOCK_ALL_FILTER));
    Steps(1);
    EXPECT_EQ(module->clickableObject, std::optional<std::string>(InputConstants::LOCK_ALL_FILTER));
    EXPECT_FALSE(a->HasFocus);
    Steps(2);
    EXPECT_EQ(module->clickableObject, std::nullopt);
    EXPECT_TRUE(a->HasFocus);

    ui->HideMenu(a);
    EXPECT_TRUE(log.Contains("#UI# Removed menu A (FadingMenu) from the menus stack"));
    EXPECT_EQ(ui->topMostMenu().Get(), nullptr);  // popped at the call
    EXPECT_EQ(module->clickableObject, std::optional<std::string>(InputConstants::LOCK_ALL_FILTER));
    Steps();
    EXPECT_EQ(module->clickableObject, std::nullopt);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(UISystemTest, BackKeyReachesTheTopMenuOnlyThroughAnOpenFilter) {
    struct Case {
        std::optional<std::string> filter;
        bool hides;
    };
    const std::vector<Case> cases{
        {std::nullopt, true},
        {"", true},
        {InputConstants::BACK_BUTTON_NAME, true},
        {InputConstants::LOCK_ALL_FILTER, false},
        {"UpgradeButton", false},
    };
    ui->Initialize();
    for (const auto& test : cases) {
        SCOPED_TRACE(test.filter.value_or("<none>"));
        Show(a);
        Show(b);
        module->clickableObject = test.filter;
        PressBack();
        EXPECT_EQ(ui->topMostMenu().Get(), test.hides ? a.Get() : b.Get());
        module->clickableObject.reset();
        Steps();
        while (ui->topMostMenu()) Hide(ui->topMostMenu());
    }
}

TEST_F(UISystemTest, OnlyTheMainAndTopMostMenusAreTicked) {
    ui->Initialize();
    ui->ShowMainMenu();
    Steps();
    Show(a);
    Show(b);
    ui->Tick(0.5f);
    EXPECT_EQ(main->ticks, 1);
    EXPECT_EQ(a->ticks, 0);
    EXPECT_EQ(b->ticks, 1);
    EXPECT_FLOAT_EQ(b->VisibleElapsedTime, 0.5f);
}

TEST_F(UISystemTest, CloseButtonEventsHideOnlyTheTopMostMenu) {
    ui->Initialize();
    Show(a);
    Show(b);
    platform::LogCapture log;
    ui->OnMenuCloseButtonClicked(*a);
    EXPECT_TRUE(
        log.Contains("#UI# Received close button event from a menu that's not at the top. Ignoring it."));
    EXPECT_EQ(ui->topMostMenu().Get(), b.Get());

    b->OnCloseButtonClicked();  // raised by the menu itself: the system listens while it is stacked
    EXPECT_TRUE(log.Contains("#UI# Received close button event from the top most menu. Hiding it."));
    EXPECT_EQ(ui->topMostMenu().Get(), a.Get());
}

TEST_F(UISystemTest, MainMenuStartsHiddenAndShowsWithItsCallback) {
    ui->Initialize();
    EXPECT_FALSE(main->IsVisible);
    int finished = 0;
    ui->ShowMainMenu([&] { ++finished; });
    EXPECT_EQ(finished, 0);
    Steps();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(main->HasFocus);
    ui->ShowMainMenu([&] { ++finished; });
    EXPECT_EQ(finished, 2);  // already visible: at once, during the call

    ui->HideMainMenu([&] { ++finished; });
    EXPECT_FALSE(main->HasFocus);
    Steps();
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(main->IsVisible);
}

TEST(UISystemNotchTest, LayoutMovesForScreensWithoutANotch) {
    struct Case {
        const char* what;
        int width, height;
        float safeHeight;
        bool editor;
        bool notch;
    };
    const std::vector<Case> cases{
        {"safe area 6 % shorter", 1000, 2000, 1880, false, true},
        {"safe area 5 % shorter", 1000, 2000, 1900, false, false},
        {"full safe area", 1000, 2000, 2000, false, false},
        {"tall ratio in the editor", 1125, 2436, 2436, true, true},
        {"tall ratio on a device", 1125, 2436, 2436, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        platform::Engine engine;
        engine.screen().SetResolution(test.width, test.height);
        engine.screen().safeArea = {0, 0, static_cast<float>(test.width), test.safeHeight};
        engine.application().build().isEditor = test.editor;
        auto root = engine.world().CreateGameObject("UI");
        root->AddComponent<platform::ui::Canvas>();
        auto ui = root->AddComponent<UISystem>();
        ui->uiContainer_ = root->GetComponent<platform::ui::RectTransform>();
        auto menus =
            engine.world().CreateGameObject("Menus", root)->AddComponent<platform::ui::RectTransform>();
        auto header =
            engine.world().CreateGameObject("Header", root)->AddComponent<platform::ui::RectTransform>();
        ui->menusContainer_ = menus;
        ui->topBarRect_ = header;
        platform::LogCapture log;
        ui->Initialize();

        EXPECT_EQ(UISystem::HasNotch(engine.screen(), engine.application().build()), test.notch);
        EXPECT_TRUE(log.Contains(test.notch ? "#UI# Adjusting UI for notch device."
                                            : "#UI# Adjusting ui for non-notch device."));
        const float extra = test.notch ? 0.0f : 80.0f;
        EXPECT_EQ(header->anchoredPosition, (Vector2{0, extra}));
        EXPECT_EQ(menus->anchoredPosition, (Vector2{0, extra / 2}));
        EXPECT_FLOAT_EQ(menus->size().y, static_cast<float>(test.height) + extra);
        EXPECT_FLOAT_EQ(UISystem::CalculateSafeResolutionVerticalDelta(engine.screen()),
                        test.height - test.safeHeight);
    }
}

}  // namespace
}  // namespace core::ui
