/*
 * Runs a floating bubble on simulated time and checks that it follows a person, shrinks to nothing
 * and reports its end at most once per run. The fixture starts runs through Play, advances the
 * engine in small steps through Run and counts the end reports in hidden.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/utilities/FloatingBubble.h"

namespace salon::rules {
namespace {

struct FloatingBubbleTest : ::testing::Test {
    platform::Engine engine;
    platform::Ref<platform::GameObject> person = engine.world().CreateGameObject("Client");
    platform::Ref<platform::GameObject> widget = engine.world().CreateGameObject("Bubble");
    std::unique_ptr<FloatingBubble> bubble = std::make_unique<FloatingBubble>();
    int hidden = 0;

    FloatingBubbleTest() {
        // Places the widget 2 above the followed position and ignores the second argument.
        bubble->Follow(person, [](platform::Vector3 followed, platform::Vector3) {
            return followed + platform::Vector3{0, 2, 0};
        });
    }
    void Play(float delay = 0.3f) {
        bubble->Play(engine.tweens(), *widget, {delay, 0.1f, platform::tween::Ease::OutBack, 0.5f, 0.2f},
                     [this] { ++hidden; });
    }
    void Run(float seconds) {
        // The small margin absorbs the rounding error of adding 0.05 repeatedly, which could
        // otherwise cause an extra step: 0.5 s gives ten steps.
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine.Step(0.05f);
    }
};

TEST_F(FloatingBubbleTest, FollowsItsPersonAndReportsOnceWhenTheShrinkEnds) {
    Play();
    Run(0.5f);
    person->transform().SetPosition({3, 0, 4});
    Run(0.1f);
    EXPECT_TRUE(bubble->IsAnimating());
    EXPECT_FLOAT_EQ(widget->transform().position().x, 3);
    EXPECT_FLOAT_EQ(widget->transform().position().y, 2);
    Run(0.45f);  // 1.05 s: before the end of delay + grow + hold + shrink (1.1 s)
    EXPECT_EQ(hidden, 0);
    Run(0.2f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(bubble->IsAnimating());
    EXPECT_FLOAT_EQ(widget->transform().localScale().x, 0);
}

TEST_F(FloatingBubbleTest, StoppedReplayedOrDestroyedBubblesReportNothingOfTheOldRun) {
    Play();
    // Still inside the 0.3 s delay, so the bubble is stopped before it starts to grow.
    Run(0.2f);
    bubble->Stop();
    Run(2);
    EXPECT_EQ(hidden, 0);

    Play();
    Run(0.2f);
    Play(0);  // a new run replaces the old one: one report, at the new run's end
    Run(2);
    EXPECT_EQ(hidden, 1);

    Play();
    Run(0.2f);
    // The callback counts in the fixture, which outlives the bubble, so a late report would show
    // up as 2.
    bubble.reset();  // the widget's owner went away mid-run
    Run(2);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace salon::rules
