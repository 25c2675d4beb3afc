#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/Menu.h"
#include "core/ui/UIAnimations.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/Cloneable.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ParticleEffect.h"

namespace core::ui {
namespace {

using Trace = std::vector<std::string>;

// A screen that notes its hooks and fades in and out over 0.2 s.
class TestMenu : public platform::Cloneable<TestMenu, Menu> {
  public:
    explicit TestMenu(Trace& trace) : trace_(&trace) {}
    std::string TypeName() const override { return "TestMenu"; }

  protected:
    void InitializeInternal() override { Note("InitializeInternal"); }
    void DisposeInternal() override { Note("DisposeInternal"); }
    void SubscribeToEventsInternal() override { Note("Subscribe"); }
    void UnSubscribeToEventsInternal() override { Note("UnSubscribe"); }
    platform::tween::SequencePtr ShowInternal() override {
        Note("ShowInternal");
        return UIAnimations::FadeIn(canvasGroup_, 0.2f);
    }
    platform::tween::SequencePtr HideInternal() override {
        Note("HideInternal");
        return UIAnimations::FadeOut(canvasGroup_, 0.2f);
    }
    void ShowInstantlyInternal() override { Note("ShowInstantlyInternal"); }
    void HideInstantlyInternal() override { Note("HideInstantlyInternal"); }
    void PreShow() override { Note("PreShow"); }
    void PostShow() override { Note("PostShow"); }
    void PreHide() override { Note("PreHide"); }
    void PostHide() override { Note("PostHide"); }
    void TickInternal(float) override { Note("Tick"); }
    void GainFocusInternal() override { Note("GainFocus"); }
    void LoseFocusInternal() override { Note("LoseFocus"); }

  private:
    void Note(const char* hook) { trace_->push_back(hook); }
    Trace* trace_;
};

class MenuTest : public ::testing::Test {
  public:
    void SetUp() override {
        object = engine.world().CreateGameObject("Popup");
        object->SetActive(false);
        menu = object->AddComponent<TestMenu>(trace);
        showHeard = menu->onShow.AddListener([this](Menu&) { trace.push_back("onShow"); });
        hideHeard = menu->onHide.AddListener([this](Menu&) { trace.push_back("onHide"); });
        menu->Initialize();
        trace.clear();
    }
    void Steps(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i) engine.Step(delta);
    }
    platform::Ref<platform::ui::CanvasGroup> group() {
        return object->GetComponent<platform::ui::CanvasGroup>();
    }

    Trace trace;
    platform::Subscription showHeard;
    platform::Subscription hideHeard;
    platform::Engine engine;
    platform::Ref<platform::GameObject> object;
    platform::Ref<TestMenu> menu;
};

TEST_F(MenuTest, ShowRunsItsHooksAroundTheAnimationAndEndsVisible) {
    platform::LogCapture log;
    auto show = menu->Show();
    EXPECT_EQ(trace, Trace{"ShowInternal"});  // built now
    EXPECT_FALSE(menu->IsTransitioning);      // not before the sequence's first update

    Steps(1);
    EXPECT_TRUE(menu->IsTransitioning);
    EXPECT_FALSE(group()->interactable);
    EXPECT_TRUE(group()->blocksRaycasts);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(menu->IsVisible);

    Steps(1);
    EXPECT_TRUE(menu->IsVisible);
    EXPECT_FALSE(menu->IsTransitioning);
    EXPECT_TRUE(group()->interactable);
    EXPECT_FLOAT_EQ(group()->alpha, 1);
    EXPECT_EQ(trace, (Trace{"ShowInternal", "PreShow", "PostShow", "onShow"}));
    EXPECT_TRUE(log.Contains("#UI# Trying to show element Popup"));
    EXPECT_TRUE(log.Contains("#UI# Element Popup finished showing."));
}

TEST_F(MenuTest, ShowingAVisibleMenuOnlyWarns) {
    menu->Show();
    Steps(3);
    trace.clear();
    platform::LogCapture log;
    auto again = menu->Show();
    Steps(3);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(log.Count(platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("#UI# Element Popup is already visible. Show operation ignored."));
}

TEST_F(MenuTest, RequestsDuringAnAnimationAreRefused) {
    menu->Show();
    Steps(1);
    platform::LogCapture log;
    menu->Hide();
    menu->Show();
    Steps(3);
    EXPECT_TRUE(log.Contains("#UI# Element Popup is transitioning. Hide operation ignored."));
    EXPECT_TRUE(log.Contains("#UI# Element Popup is transitioning. Show operation ignored."));
    EXPECT_TRUE(menu->IsVisible);

    // Hiding a hidden menu is refused as well.
    menu->HideInstantly();
    log.Clear();
    menu->Hide();
    Steps(1);
    EXPECT_TRUE(log.Contains("#UI# Element Popup is already hidden. Hide operation ignored."));
}

TEST_F(MenuTest, HideEndsHiddenInactiveAndLettingRaycastsThrough) {
    menu->Show();
    Steps(3);
    trace.clear();
    menu->Hide();
    Steps(1);
    EXPECT_TRUE(menu->IsTransitioning);
    EXPECT_FALSE(group()->interactable);
    Steps(2);
    EXPECT_FALSE(menu->IsVisible);
    EXPECT_FALSE(menu->IsTransitioning);
    EXPECT_TRUE(group()->interactable);
    EXPECT_FALSE(group()->blocksRaycasts);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(trace, (Trace{"HideInternal", "PreHide", "PostHide", "onHide"}));
}

TEST_F(MenuTest, VisibleTimeRestartsAtEachAnimatedShowOnly) {
    menu->ShowInstantly();
    menu->Tick(1.5f);
    EXPECT_FLOAT_EQ(menu->VisibleElapsedTime, 1.5f);
    menu->HideInstantly();
    menu->Tick(1);  // hidden: not ticked
    EXPECT_FLOAT_EQ(menu->VisibleElapsedTime, 1.5f);
    menu->ShowInstantly();  // instant: keeps counting
    menu->Tick(0.5f);
    EXPECT_FLOAT_EQ(menu->VisibleElapsedTime, 2);
    menu->HideInstantly();
    menu->Show();
    Steps(3);
    EXPECT_FLOAT_EQ(menu->VisibleElapsedTime, 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Tick"), 2);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "onShow"), 1);
}

TEST_F(MenuTest, ChangeSortOrderKeepsTheOffsetsOfChildCanvasesAndEffects) {
    object->GetComponent<platform::ui::Canvas>()->sortingOrder = 10;
    auto child = engine.world().CreateGameObject("Child", object);
    child->AddComponent<platform::ui::Canvas>()->sortingOrder = 12;
    auto effectObject = engine.world().CreateGameObject("Fx", child);
    effectObject->SetActive(false);
    auto effect = effectObject->AddComponent<platform::ui::ParticleEffect>();
    effect->sortingOrder = 11;
    menu->ChangeSortOrder("UI", 101);
    const auto canvas = object->GetComponent<platform::ui::Canvas>();
    EXPECT_EQ(canvas->sortingOrder, 101);
    EXPECT_TRUE(canvas->overrideSorting);
    EXPECT_EQ(canvas->sortingLayerName, "UI");
    EXPECT_EQ(menu->SortingOrder(), 101);
    EXPECT_EQ(child->GetComponent<platform::ui::Canvas>()->sortingOrder, 103);
    EXPECT_EQ(effect->sortingOrder, 102);
    menu->ChangeSortOrder("UI", 100);
    EXPECT_EQ(child->GetComponent<platform::ui::Canvas>()->sortingOrder, 102);
    EXPECT_EQ(effect->sortingOrder, 101);
}

TEST_F(MenuTest, BackKeyPressesTheCloseButtonWithAllItsListeners) {
    auto button = engine.world().CreateGameObject("Close", object)->AddComponent<platform::ui::Button>();
    menu->closeButton = button;
    int otherListener = 0;
    const auto otherHeard = button->onClick.AddListener([&] { ++otherListener; });
    int closeEvents = 0;
    const auto closeHeard = menu->onCloseButtonClicked.AddListener([&](Menu& from) {
        EXPECT_EQ(&from, menu.Get());
        ++closeEvents;
    });
    menu->OnAndroidBackButtonClicked();  // not subscribed yet: only the other listener
    menu->GainFocus();
    menu->OnAndroidBackButtonClicked();
    EXPECT_EQ(otherListener, 2);
    EXPECT_EQ(closeEvents, 1);
    EXPECT_TRUE(menu->HasFocus);
    menu->LoseFocus();
    menu->OnAndroidBackButtonClicked();
    EXPECT_EQ(closeEvents, 1);
    EXPECT_EQ(trace, (Trace{"Subscribe", "GainFocus", "UnSubscribe", "LoseFocus"}));

    // Without a close button the back key raises the event itself.
    menu->closeButton.Reset();
    menu->OnAndroidBackButtonClicked();
    EXPECT_EQ(closeEvents, 2);
}

TEST_F(MenuTest, InitializeRunsOnceAndAddsTheRequiredComponents) {
    auto bare = engine.world().CreateGameObject("Bare");
    auto other = bare->AddComponent<TestMenu>(trace);
    other->Initialize();
    const auto canvas = bare->GetComponent<platform::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(bare->GetComponent<platform::ui::CanvasGroup>(), nullptr);
    EXPECT_TRUE(other->IsVisible);  // its object is active
    other->Initialize();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "InitializeInternal"), 1);
    EXPECT_EQ(bare->GetComponents<platform::ui::Canvas>().size(), 1u);

    other->GainFocus();
    other->Dispose();
    EXPECT_FALSE(other->IsInitialized);
    EXPECT_FALSE(other->IsSubscribedToEvents);
    EXPECT_EQ(trace.back(), "DisposeInternal");
}

TEST_F(MenuTest, AMenuDestroyedMidAnimationEndsQuietly) {
    menu->Show();
    Steps(1);
    engine.world().Destroy(*object);
    menu.Reset();
    object.Reset();
    engine.Step(0.01f);  // torn down at the end of this frame, before the animation ends
    Steps(3);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "onShow"), 0);
}

}  // namespace
}  // namespace core::ui
