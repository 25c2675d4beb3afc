#include <gtest/gtest.h>

#include <functional>

#include "core/ui/UIAnimations.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace core::ui {
namespace {

using platform::Vector2;
using platform::ui::CanvasGroup;
using platform::ui::LayoutElement;
using platform::ui::RectTransform;

// The default ease is out-quadratic: halfway through the time the value is 3/4 of the way.
constexpr float kHalfway = 0.75f;

class UIAnimationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        object = engine.world().CreateGameObject("Element");
        group = object->AddComponent<CanvasGroup>();
        rect = object->AddComponent<RectTransform>();
        layout = object->AddComponent<LayoutElement>();
        rect->anchoredPosition = {50, 20};
        rect->sizeDelta = {100, 40};
        layout->SetPreferredSize({100, 40});
    }
    float scale() const { return object->transform().localScale().x; }

    platform::Engine engine;
    platform::Ref<platform::GameObject> object;
    platform::Ref<CanvasGroup> group;
    platform::Ref<RectTransform> rect;
    platform::Ref<LayoutElement> layout;
};

// Each animation lasts 0.2 s; its values are sampled at the start (a first update of no time), the
// middle and the end.
TEST_F(UIAnimationsTest, ValuesAtTheStartTheMiddleAndTheEnd) {
    struct Sample {
        float alpha;
        Vector2 position;
        Vector2 size;
        bool active;
    };
    struct Row {
        const char* name;
        std::function<void()> prepare;
        std::function<platform::tween::SequencePtr()> build;
        Sample start, middle, end;
    };
    const Vector2 at{50, 20};
    const Vector2 size{100, 40};
    const Row rows[] = {
        {"FadeIn",
         [&] {
             group->alpha = 0;
             object->SetActive(false);
         },
         [&] { return UIAnimations::FadeIn(group, 0.2f); },
         {0, at, size, true},
         {kHalfway, at, size, true},
         {1, at, size, true}},
        {"FadeOut",
         [] {},
         [&] { return UIAnimations::FadeOut(group, 0.2f); },
         {1, at, size, true},
         {1 - kHalfway, at, size, true},
         {0, at, size, false}},
        {"AppearVertical",
         [&] { object->SetActive(false); },
         [&] { return UIAnimations::AppearVertical(group, -200, 0, 0.2f); },
         {0, {50, -200}, size, true},
         {kHalfway, {50, -50}, size, true},
         {1, {50, 0}, size, true}},
        {"AppearHorizontal",
         [] {},
         [&] { return UIAnimations::AppearHorizontal(group, 300, 0, 0.2f); },
         {0, {300, 20}, size, true},
         {kHalfway, {75, 20}, size, true},
         {1, {0, 20}, size, true}},
        {"DisappearVertical",
         [&] {
             rect->anchoredPosition = {50, 290};
         },
         [&] { return UIAnimations::DisappearVertical(group, 108, -250, 0.2f); },
         {1, {50, 398}, size, true},
         {1 - kHalfway, {50, 129.5f}, size, true},
         {0, {50, 40}, size, false}},
        {"DisappearHorizontal",
         [] {},
         [&] { return UIAnimations::DisappearHorizontal(group, 0, -400, 0.2f); },
         {1, {0, 20}, size, true},
         {1 - kHalfway, {-300, 20}, size, true},
         {0, {-400, 20}, size, false}},
        {"ResizeHorizontal",
         [] {},
         [&] { return UIAnimations::ResizeHorizontal(group, 0, 200, 0.2f); },
         {1, at, {0, 40}, true},
         {1, at, {150, 40}, true},
         {1, at, {200, 40}, true}},
        {"ResizeVertical",
         [] {},
         [&] { return UIAnimations::ResizeVertical(group, 80, 0, 0.2f); },
         {1, at, {100, 80}, true},
         {1, at, {100, 20}, true},
         {1, at, {100, 0}, true}},
        {"AppearResizingHorizontal",
         [&] { object->SetActive(false); },
         [&] { return UIAnimations::AppearResizingHorizontal(group, 20, 220, 0.2f); },
         {0, at, {20, 40}, true},
         {kHalfway, at, {170, 40}, true},
         {1, at, {220, 40}, true}},
        {"DisappearResizingHorizontal",
         [] {},
         [&] { return UIAnimations::DisappearResizingHorizontal(group, 220, 20, 0.2f); },
         {1, at, {220, 40}, true},
         {1 - kHalfway, at, {70, 40}, true},
         {0, at, {20, 40}, false}},
    };
    for (const auto& row : rows) {
        object->SetActive(true);
        group->alpha = 1;
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        row.prepare();
        const auto sequence = row.build();
        EXPECT_FLOAT_EQ(sequence->duration(), 0.2f) << row.name;
        const Sample* samples[] = {&row.start, &row.middle, &row.end};
        const float deltas[] = {0, 0.1f, 0.1f};
        for (int i = 0; i < 3; ++i) {
            engine.Step(deltas[i]);
            const Sample& expected = *samples[i];
            EXPECT_NEAR(group->alpha, expected.alpha, 1e-4) << row.name << " sample " << i;
            EXPECT_NEAR(rect->anchoredPosition.x, expected.position.x, 1e-3) << row.name << " sample " << i;
            EXPECT_NEAR(rect->anchoredPosition.y, expected.position.y, 1e-3) << row.name << " sample " << i;
            EXPECT_NEAR(rect->sizeDelta.x, expected.size.x, 1e-3) << row.name << " sample " << i;
            EXPECT_NEAR(rect->sizeDelta.y, expected.size.y, 1e-3) << row.name << " sample " << i;
            EXPECT_EQ(object->activeSelf(), expected.active) << row.name << " sample " << i;
        }
        EXPECT_FALSE(sequence->IsActive()) << row.name;
    }
}

TEST_F(UIAnimationsTest, BouncyScalesOvershootAndSettle) {
    object->SetActive(false);
    UIAnimations::BouncyScaleIn(group, 1.7f, 0.2f);
    engine.Step(0);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 0);
    engine.Step(0.1f);
    EXPECT_NEAR(scale(), 1.0875f, 1e-4);  // above 1 halfway
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(scale(), 1);

    UIAnimations::BouncyScaleOut(group, 1.7f, 0.2f);
    engine.Step(0.02f);
    EXPECT_GT(scale(), 1);  // first grows slightly
    engine.Step(0.18f);
    EXPECT_FLOAT_EQ(scale(), 0);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(UIAnimationsTest, AlphaBouncesLeaveTheElementActiveAndReady) {
    UIAnimations::BouncyScaleOutAlpha(group, 1.7f, 0.2f);
    engine.Step(0.1f);
    EXPECT_NEAR(scale(), 1.0875f, 1e-4);
    engine.Step(0.1f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(scale(), 1);

    object->SetActive(false);
    UIAnimations::BouncyScaleInAlpha(group, 1.7f, 0.2f);
    engine.Step(0);
    EXPECT_FALSE(object->activeSelf());  // not activated
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_FLOAT_EQ(scale(), 0);
    engine.Step(0.2f);
    EXPECT_FLOAT_EQ(scale(), 1);
}

TEST_F(UIAnimationsTest, LayoutResizesChangeThePreferredSize) {
    UIAnimations::ResizeHorizontalLayout(group, 0, 200, 0.2f);
    engine.Step(0.1f);
    EXPECT_EQ(layout->preferredSize(), Vector2(150, 40));
    engine.Step(0.1f);
    EXPECT_EQ(layout->preferredSize(), Vector2(200, 40));
    UIAnimations::ResizeVerticalLayout(group, 40, 0, 0.2f);
    engine.Step(0.2f);
    EXPECT_EQ(layout->preferredSize(), Vector2(200, 0));
    EXPECT_EQ(rect->sizeDelta, Vector2(100, 40));
}

TEST_F(UIAnimationsTest, StartValuesAreSetWhenTheSequencePlaysTheOtherAxisWhenItIsBuilt) {
    auto sequence = UIAnimations::AppearHorizontal(group, 300, 0, 0.2f);
    rect->anchoredPosition = {-10, 99};  // moved after building, before playing
    engine.Step(0);
    EXPECT_EQ(rect->anchoredPosition, Vector2(300, 20));
}

TEST_F(UIAnimationsTest, NestedInACallersSequenceTheyPlayInIt) {
    auto outer = engine.tweens().CreateSequence();
    outer->AppendInterval(0.1f);
    outer->Append(UIAnimations::FadeOut(group, 0.2f));
    engine.Step(0.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    engine.Step(0.2f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(object->activeSelf());
}

// Chained durations whose float sum rounds down must still reach the end callbacks of the last one.
TEST_F(UIAnimationsTest, ChainedInACallersSequenceTheLastOneStillEnds) {
    struct Row {
        const char* name;
        std::function<platform::tween::SequencePtr()> first;
        float secondDuration;
    };
    const Row rows[] = {
        {"FadeIn 0.3", [&] { return UIAnimations::FadeIn(group, 0.3f); }, 0.2f},
        {"FadeIn 0.1", [&] { return UIAnimations::FadeIn(group, 0.1f); }, 0.4f},
        {"BouncyScaleOut 0.3", [&] { return UIAnimations::BouncyScaleOut(group, 1.7f, 0.3f); }, 0.2f},
        {"BouncyScaleOut 0.25", [&] { return UIAnimations::BouncyScaleOut(group, 1.7f, 0.25f); }, 0.2f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        object->SetActive(true);
        group->alpha = 1;
        auto outer = engine.tweens().CreateSequence();
        outer->Append(row.first());
        outer->Append(UIAnimations::FadeOut(group, row.secondDuration));
        for (int i = 0; i < 8; ++i) engine.Step(0.1f);
        EXPECT_FALSE(outer->IsActive());
        EXPECT_EQ(group->alpha, 0);
        EXPECT_FALSE(object->activeSelf());
    }
}

TEST_F(UIAnimationsTest, WithoutAnElementTheSequenceIsEmptyAndTheErrorLogged) {
    platform::LogCapture log;
    auto none = UIAnimations::FadeIn(nullptr, 0.2f);
    EXPECT_FLOAT_EQ(none->duration(), 0);
    auto bare = engine.world().CreateGameObject("Bare")->AddComponent<CanvasGroup>();
    auto slide = UIAnimations::AppearVertical(bare, 0, 10, 0.2f);
    EXPECT_FLOAT_EQ(slide->duration(), 0);
    EXPECT_TRUE(log.Contains("#UI# UIAnimations.FadeIn: no canvas group; nothing animates"));
    EXPECT_TRUE(
        log.Contains("#UI# UIAnimations.AppearVertical: no rect transform on Bare; nothing animates"));
    engine.Step(0.2f);
}

}  // namespace
}  // namespace core::ui
