/*
 * Steps a star effect by hand and checks when it launches stars, where it puts them, how they
 * animate and what Stop leaves behind. Make builds the scene and starts the effect; after that a
 * test advances the scene first and calls Tick second, so tweens that end in a frame are gone
 * before the effect looks for a free star. Results are read from the star images and from the
 * world's tween manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"
#include "salon/ui/SetField.h"
#include "salon/ui/framework/effects/StarsParticleUIEffect.h"

namespace salon::ui::framework {
namespace {

using platform::Ref;

// A 200 x 100 effect with `count` inactive star images under it, ticked by hand every 10 ms.
class StarsTest : public ::testing::Test {
  public:
    // The stars are added before Play, so the effect can find them when it starts. A count of 0
    // gives an effect that never launches, which is enough for testing the curve alone.
    void Make(int count) {
        const auto canvas = scene.AddCanvas("Canvas");
        const auto object = scene.AddElement(canvas, "Stars", {0, 0, 200, 100}, false);
        effect = object->AddComponent<StarsParticleUIEffect>();
        for (int i = 0; i < count; ++i) {
            auto star = scene.AddElement(object, "Star" + std::to_string(i), {0, 0, 10, 10});
            star->SetActive(false);
        }
        effect->Play();
    }
    bool Busy(platform::ui::Image& star) { return scene.engine.world().tweens()->IsTweening(&star); }
    // Launch times per star over `seconds`: a star starts transparent with its tweens running (the tick
    // comes after the frame's tweens, so a star relaunched as its tweens end stays busy throughout).
    std::map<int, std::vector<float>> Run(float seconds) {
        std::map<int, std::vector<float>> launches;
        for (float t = 0; t < seconds; t += 0.01f) {
            scene.Step(0.01f);
            effect->Tick(0.01f);
            for (std::size_t i = 0; i < effect->stars().size(); ++i) {
                auto& star = *effect->stars()[i];
                // Alpha is 0 only in the frame of the launch, because the next step already raises
                // it. Each launch is therefore recorded once.
                if (Busy(star) && star.color.a == 0)
                    launches[static_cast<int>(i)].push_back(scene.engine.clock().time());
            }
        }
        return launches;
    }

    platform::ui::test::UiTestScene scene;
    Ref<StarsParticleUIEffect> effect;
};

TEST_F(StarsTest, AtMostOneStarStartsPerRateAndEachLandsInsideTheRectangle) {
    Make(8);
    ASSERT_EQ(effect->stars().size(), 8u) << "inactive images count";
    for (int frame = 0; frame < 300; ++frame) {
        scene.Step(0.01f);
        effect->Tick(0.01f);
        for (const auto& star : effect->stars()) {
            const auto rect = star->GetComponent<platform::ui::RectTransform>();
            // Positions count from the centre of the 200 x 100 rectangle, so the limits are half
            // its width and half its height.
            EXPECT_LE(std::abs(rect->anchoredPosition.x), 100);
            EXPECT_LE(std::abs(rect->anchoredPosition.y), 50);
        }
    }
    std::vector<float> starts;
    const auto launches = Run(2);
    // Launches of different stars are merged and sorted, since the spacing of 0.15 s holds for the
    // effect as a whole and not per star. Two seconds leave room for about 13 launches; requiring
    // 10 keeps the loop below from passing on an almost empty list.
    for (const auto& [star, times] : launches) starts.insert(starts.end(), times.begin(), times.end());
    std::sort(starts.begin(), starts.end());
    ASSERT_GE(starts.size(), 10u);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_GT(starts[i] - starts[i - 1], 0.15f - 1e-4f);
}

TEST_F(StarsTest, AStarIsReusedOnlyOnceItsTweensHaveEnded) {
    Make(2);
    const auto launches = Run(3);
    ASSERT_EQ(launches.size(), 2u);
    for (const auto& [star, times] : launches) {
        ASSERT_GE(times.size(), 3u);
        // A star's launches lie at least 0.5 s apart, the time its tweens need. The small
        // tolerance absorbs float error in the summed clock.
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.5f - 1e-4f);
    }
}

TEST_F(StarsTest, AStarGrowsTurnsAndFadesInAndStopEndsItAtOnce) {
    Make(1);
    const auto star = effect->stars()[0];
    const auto owner = star->gameObject();
    // One step of 0.2 s exceeds the 0.15 s spacing, so a single tick launches the only star. It
    // has not been animated yet, hence the zero alpha and scale.
    scene.Step(0.2f);
    effect->Tick(0.2f);
    EXPECT_TRUE(owner->activeSelf());
    EXPECT_EQ(star->color.a, 0);
    EXPECT_EQ(owner->transform().localScale(), (platform::Vector3{0, 0, 0}));
    // Half of the 0.5 s has passed, so the linear fade is near 0.5.
    scene.Step(0.25f);
    EXPECT_GT(star->color.a, 0.3f);
    EXPECT_LT(star->color.a, 0.7f);
    effect->Stop();
    EXPECT_FALSE(Busy(*star));
    EXPECT_EQ(star->color.a, 1);
    EXPECT_EQ(owner->transform().localScale(), (platform::Vector3{1, 1, 1}));
    // Turning the x axis shows the final rotation: it ends on the y axis, a quarter turn.
    const auto turned = owner->transform().localRotation() * platform::Vector3{1, 0, 0};
    EXPECT_NEAR(turned.x, 0, 1e-4);
    EXPECT_NEAR(turned.y, 1, 1e-4);
}

TEST_F(StarsTest, TheFadeFollowsTheCurveKeys) {
    Make(0);
    EXPECT_FLOAT_EQ(effect->FadeAt(0.3f), 0.3f) << "no keys: linear";
    uitest::SetField(*effect, "_fadeAnimationCurve",
                     std::vector<platform::Vector2>{{0, 0}, {0.5f, 1}, {1, 1}});
    struct Row {
        float progress;
        float alpha;
    };
    // 0.25 lies halfway between the keys at 0 and 0.5, so the alpha is halfway between 0 and 1.
    // Progress outside the keys takes the nearest end's value: 2 gives 1 and -1 gives 0.
    for (const Row row : {Row{0, 0}, Row{0.25f, 0.5f}, Row{0.5f, 1}, Row{0.9f, 1}, Row{2, 1}, Row{-1, 0}})
        EXPECT_FLOAT_EQ(effect->FadeAt(row.progress), row.alpha) << row.progress;
}

TEST_F(StarsTest, NothingStartsWhileTheEffectIsInactive) {
    Make(3);
    effect->gameObject()->SetActive(false);
    // Run calls Tick itself even though the object is inactive, so the effect has to refuse the
    // launch on its own.
    EXPECT_TRUE(Run(1).empty());
}

}  // namespace
}  // namespace salon::ui::framework
