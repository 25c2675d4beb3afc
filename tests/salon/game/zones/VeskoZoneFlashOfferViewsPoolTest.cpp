/*
 * Checks the pool of flash offer views inside a real engine world, built from a template view, its
 * bubble and a parent object for the spawned views. The tests count active views under that
 * parent, so they see the pool's effect in the scene itself. Hiding a view does not free it at
 * once: the engine has to step through its shrink before the pool can hand it out again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "salon/game/zones/VeskoZoneFlashOfferView.h"
#include "salon/game/zones/VeskoZoneFlashOfferViewsPool.h"

namespace salon::game::zones {
namespace {

// A foreign view: the pool must ignore it.
struct OtherView : rules::Secondary::IZoneFlashOfferView {
    [[nodiscard]] platform::Vector3 Position() const override { return platform::Vector3::Zero(); }
    void SetPosition(const platform::Vector3&) override {}
    void Show(const std::shared_ptr<rules::FlashOfferController>&,
              const std::shared_ptr<rules::Secondary::IZoneFlashOfferViewsPool>&) override {}
    void Hide() override {}
    void Refresh() override {}
};

class VeskoZoneFlashOfferViewsPoolTest : public testing::Test {
  protected:
    VeskoZoneFlashOfferViewsPoolTest() {
        auto templateObject = engine.world().CreateGameObject("FlashOfferView");
        bubble = engine.world().CreateGameObject("Bubble", templateObject);
        blueprint = templateObject->AddComponent<VeskoZoneFlashOfferView>();
        blueprint->container = bubble;
        // The bubble starts at scale zero, so the scale of 1 seen after Show must come from the
        // view's own growth.
        bubble->transform().SetLocalScale({0, 0, 0});
        // The template is switched off and also sits outside the counted parent, so it never adds
        // to ActiveViews.
        templateObject->SetActive(false);
        container = engine.world().CreateGameObject("FlashOfferViews");
        pool =
            std::make_shared<VeskoZoneFlashOfferViewsPool>(blueprint, container, platform::ContainerHandle{});
    }

    size_t ActiveViews() const {
        return container->GetComponentsInChildren<VeskoZoneFlashOfferView>(false).size();
    }
    // Time passes in whole steps of 0.05, rounded up: 0.12 seconds take three steps, which is
    // 0.15.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) engine.Step(0.05f);
    }

    platform::Engine engine;
    platform::Ref<platform::GameObject> bubble;
    platform::Ref<VeskoZoneFlashOfferView> blueprint;
    platform::Ref<platform::GameObject> container;
    std::shared_ptr<VeskoZoneFlashOfferViewsPool> pool;
};

TEST_F(VeskoZoneFlashOfferViewsPoolTest, SpawnsActiveViewsAndMakesMoreWhenNoneIsFree) {
    EXPECT_EQ(pool->pool().Size(), VeskoZoneFlashOfferViewsPool::INITIAL_SIZE);
    const auto first = pool->Spawn();
    const auto second = pool->Spawn();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(ActiveViews(), 2u);
    pool->Despawn(std::make_shared<OtherView>());
    pool->Despawn(nullptr);
    EXPECT_EQ(ActiveViews(), 2u);
    pool->Despawn(first);
    EXPECT_EQ(ActiveViews(), 1u);
}

TEST_F(VeskoZoneFlashOfferViewsPoolTest, AHiddenViewStaysVisibleUntilItsShrinkEnds) {
    const auto view = pool->Spawn();
    ASSERT_NE(view, nullptr);
    // The offer may be null here. The view receives the pool so that it can go back by itself, as
    // this test never calls Despawn.
    view->Show(nullptr, pool);
    Run(0.3f);
    const auto shown = container->GetComponentsInChildren<VeskoZoneFlashOfferView>(false);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FLOAT_EQ(shown[0]->container->transform().localScale().x, 1.0f);

    view->Hide();
    // Only 0.1 seconds into the shrink, the view must still count as active.
    engine.Step(0.1f);
    EXPECT_EQ(ActiveViews(), 1u);
    Run(0.3f);
    EXPECT_EQ(ActiveViews(), 0u);
    EXPECT_EQ(pool->Spawn() != nullptr, true);
    // A size of 1 after the second Spawn shows that the returned view was reused and no other was
    // made.
    EXPECT_EQ(pool->pool().Size(), 1);
}

}  // namespace
}  // namespace salon::game::zones
