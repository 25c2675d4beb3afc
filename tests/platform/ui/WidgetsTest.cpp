/*
 * Checks the widgets and the event type they report through. Button and Toggle are clicked with
 * simulated mouse input in a full scene, Slider and UiEvent are used as plain objects without an
 * engine, and ParticleEffect runs on an engine stepped by hand. Listeners count or collect what
 * they hear, so a missing report and a surplus one both fail. The returned subscriptions are kept
 * in locals because a listener is heard only while its subscription lasts.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ParticleEffect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiTestScene.h"

namespace platform::ui {
namespace {

TEST(WidgetsTest, ButtonClicksOnlyWhileItAndItsGroupsAllowIt) {
    test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    auto panel = scene.AddElement(canvas, "Panel", {0, 0, 1000, 1000});
    auto group = panel->AddComponent<CanvasGroup>();
    auto button = scene.AddElement(panel, "Button", {100, 100, 200, 200})->AddComponent<Button>();
    int clicks = 0;
    const auto heard = button->onClick.AddListener([&] { ++clicks; });
    const Vector2 on{200, 200};
    scene.Click(on);
    button->interactable = false;
    scene.Click(on);
    button->interactable = true;
    // The button itself is interactable again here, so the group's flag alone has to stop the
    // click.
    group->interactable = false;
    scene.Click(on);
    group->interactable = true;
    scene.Click(on);
    // Only the first and the last of the four clicks count.
    EXPECT_EQ(clicks, 2);
}

TEST(WidgetsTest, ToggleFlipsOnClickAndReportsChangesOnly) {
    test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    auto toggle = scene.AddElement(canvas, "Toggle", {0, 0, 100, 100})->AddComponent<Toggle>();
    std::vector<bool> changes;
    const auto heard = toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    scene.Click({50, 50});
    // The click has already turned it on, so this changes nothing and is not reported.
    toggle->SetIsOn(true);
    // Turns it off silently; the next click therefore turns it on, and the second report is true
    // again.
    toggle->SetIsOnWithoutNotify(false);
    scene.Click({50, 50});
    EXPECT_EQ(changes, (std::vector<bool>{true, true}));
    EXPECT_TRUE(toggle->isOn());
}

TEST(WidgetsTest, SliderKeepsItsValueInRange) {
    Slider slider;
    slider.minValue = 0;
    slider.maxValue = 10;
    std::vector<float> changes;
    const auto heard = slider.onValueChanged.AddListener([&](float v) { changes.push_back(v); });
    // Clamped to 10 before it is reported, so setting 10 on the next line is no change and adds no
    // entry.
    slider.SetValue(12);
    slider.SetValue(10);
    slider.wholeNumbers = true;
    // Rounds to 4; the normalized 0.5 that follows is 5 on the range 0 to 10.
    slider.SetValue(3.6f);
    slider.SetNormalizedValue(0.5f);
    EXPECT_EQ(changes, (std::vector<float>{10, 4, 5}));
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.5f);
}

TEST(WidgetsTest, ParticleEffectStopsAfterItsDurationUnlessLooping) {
    Engine engine;
    auto object = engine.world().CreateGameObject("Fx");
    auto once = object->AddComponent<ParticleEffect>();
    // A second effect on the same object: each keeps its own play state.
    auto looping = object->AddComponent<ParticleEffect>();
    once->duration = 0.5f;
    looping->duration = 0.5f;
    looping->loop = true;
    int stops = 0;
    const Subscription heard = once->OnStopped([&] { ++stops; });
    once->Play();
    looping->Play();
    once->Play();  // already playing: not restarted
    // Six steps of 0.1 make 0.6 seconds, past the duration of 0.5 for both effects.
    for (int i = 0; i < 6; ++i) engine.Step(0.1f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    EXPECT_EQ(once->playCount(), 1);
    once->Stop();  // already stopped: not reported again
    EXPECT_EQ(stops, 1);
    looping->Stop();
    EXPECT_FALSE(looping->isPlaying());
}

TEST(WidgetsTest, EventListenersHearUntilTheirSubscriptionEndsAndAreGuarded) {
    UiEvent<int> event;
    std::vector<int> heard;
    auto first = event.AddListener([&](int v) { heard.push_back(v); });
    // Placed between the other two, so the 10 in heard shows that a throwing listener does not
    // keep later ones from being called.
    const auto failing = event.AddListener([](int) { throw std::runtime_error("listener failed"); });
    auto second = event.AddListener([&](int v) { heard.push_back(v * 10); });
    LogCapture log;
    event.Invoke(1);
    EXPECT_TRUE(log.ContainsSubstring("listener failed"));
    // Two ways to end a subscription: calling Unsubscribe, or overwriting it with an empty one.
    // After both, Invoke(2) adds neither 2 nor 20.
    first.Unsubscribe();
    second = {};
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 10}));
    EXPECT_EQ(event.listenerCount(), 1u);
    // Copying an event does not copy its listeners.
    const UiEvent<int> copy(event);
    EXPECT_EQ(copy.listenerCount(), 0u);
}

}  // namespace
}  // namespace platform::ui
