/*
 * Checks the fading screen cover through the interface that the installer registers in a
 * container. Each test starts a fade, steps the engine by hand and reads the group's alpha, the
 * image's colour and the panel's active flag.
 */
#include <gtest/gtest.h>

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "salon/ui/framework/CoverGameInstaller.h"
#include "salon/ui/framework/CoverService.h"

namespace salon::ui::framework {
namespace {

struct CoverServiceTest : ::testing::Test {
    void SetUp() override {
        panel = engine.world().CreateGameObject("Cover");
        group = panel->AddComponent<platform::ui::CanvasGroup>();
        image = panel->AddComponent<platform::ui::Image>();
        CoverGameInstaller installer(group, image);
        container.Install(installer);
        cover = container.Resolve<ICoverService>();
    }

    // Declared first, so it outlives the container, the service and the references into its world.
    platform::Engine engine;
    platform::DiContainer container;
    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::ui::CanvasGroup> group;
    platform::Ref<platform::ui::Image> image;
    std::shared_ptr<ICoverService> cover;
};

TEST_F(CoverServiceTest, StartsHiddenAndFadesInToItsColourThenCallsBackOnce) {
    ASSERT_NE(cover, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(panel->activeSelf());

    int finished = 0;
    cover->ShowBlackCover(0.5f, [&finished] { ++finished; });
    EXPECT_TRUE(panel->activeSelf());
    // The colour is set at full opacity within the call; the fade itself runs on the group's
    // alpha.
    EXPECT_EQ(image->color, (platform::Color{5.0f / 255, 5.0f / 255, 15.0f / 255, 1}));
    engine.Step(0.25f);
    // Loose bounds on purpose: halfway through, any easing curve passes.
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_LT(group->alpha, 1.0f);
    EXPECT_EQ(finished, 0);
    engine.Step(0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(finished, 1);
    // Time beyond the end must not run the callback again.
    engine.Step(0.5f);
    EXPECT_EQ(finished, 1);

    cover->ShowWhiteCover(0.2f, {});  // a shown cover blinks out and fades in again
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_EQ(image->color, platform::Color::White());
}

TEST_F(CoverServiceTest, HidingAHalfShownCoverFadesFromWhereItIsOverTheWholeDuration) {
    cover->ShowWhiteCover(1.0f, {});
    engine.Step(0.5f);
    int finished = 0;
    cover->HideCover(1.0f, [&finished] { ++finished; });
    // Half a second in, the cover is still partly visible, so starting from a half-shown state
    // does not shorten the fade.
    engine.Step(0.5f);
    EXPECT_GT(group->alpha, 0.0f);
    EXPECT_TRUE(panel->activeSelf());
    engine.Step(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(finished, 1);
}

TEST_F(CoverServiceTest, AZeroDurationEndsAtTheNextUpdate) {
    int finished = 0;
    cover->ShowBlackCover(0, [&finished] { ++finished; });
    // Even with no duration the callback does not run inside the call; it waits for a step.
    EXPECT_EQ(finished, 0);
    engine.Step(0.016f);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace salon::ui::framework
