/*
 * Checks the progress bars shown over timed jobs and the pool that clones them from a template.
 * Bars builds that template in a real engine world, and stepping the engine by hand drives the
 * scale animations. Tests spawn views through the pool, then inspect the clones under its
 * container for fill, scale and active state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "modules/timedjobs/TimedJobDefaultView.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Transform.h"
#include "salon/rules/jobs/VeskoTimedJobViewsPool.h"

namespace salontest {
namespace {

using salon::rules::VeskoTimedJobView;
using salon::rules::VeskoTimedJobViewsPool;

// A bar template in the scene: the view on the root, the scaled container below it, the bar's renderer.
struct Bars {
    // Declared first and so destroyed last, after the reference to the view that lives in its
    // world.
    platform::Engine engine;
    platform::Ref<VeskoTimedJobView> view;

    Bars() {
        auto blueprint = engine.world().CreateGameObject("TimedJobView");
        auto container = engine.world().CreateGameObject("Container", blueprint);
        auto bar = engine.world().CreateGameObject("Bar", container);
        auto renderer = bar->AddComponent<platform::rendering::Renderer>();
        renderer->SetSharedMaterial(std::make_shared<platform::rendering::Material>("timed_job_bar"));
        view = blueprint->AddComponent<VeskoTimedJobView>();
        view->container_ = container;
        view->renderer_ = renderer;
    }

    static float Fill(const VeskoTimedJobView& bar) {
        // A fill of -1 means the property was not set on the material, which keeps that case apart
        // from an empty bar at 0.
        return bar.renderer_->sharedMaterial()->GetFloat(VeskoTimedJobView::FILL_PROPERTY).value_or(-1);
    }
    static float Scale(const VeskoTimedJobView& bar) { return bar.container_->transform().localScale().x; }
};

TEST(TimedJobViewsTest, TheBarFillsItsOwnMaterialAndScalesInAndOutWithBackEases) {
    Bars bars;
    VeskoTimedJobViewsPool pool(bars.engine.world(), bars.view, {});
    const auto first = pool.Spawn();
    const auto second = pool.Spawn();
    ASSERT_NE(first, nullptr);
    first->ShowStart();
    first->ShowProgress(0.4f);
    second->ShowProgress(0.9f);
    // Passing true includes the inactive bars, so the ten pooled ones are listed and the two
    // spawned come first.
    const auto views = pool.Container()->GetComponentsInChildren<VeskoTimedJobView>(true);
    ASSERT_EQ(views.size(), 10u);
    EXPECT_FLOAT_EQ(Bars::Fill(*views[0]), 0.4f);
    EXPECT_FLOAT_EQ(Bars::Fill(*views[1]), 0.9f) << "each bar has a material of its own";
    EXPECT_EQ(bars.view->renderer_->sharedMaterial()->GetFloat("_Fill"), std::nullopt)
        << "template untouched";

    bars.engine.Step(0.1f);
    // A linear growth over the 0.25 s stepped in total would stand at 0.3 here, so passing 0.375
    // needs a faster start.
    EXPECT_GT(Bars::Scale(*views[0]), 0.75f * 0.5f);
    bars.engine.Step(0.15f);
    EXPECT_FLOAT_EQ(Bars::Scale(*views[0]), 0.75f);

    first->ShowFinish();
    // The fill jumps from 0.4 to full at once, before the engine takes another step; only the
    // scale is animated.
    EXPECT_FLOAT_EQ(Bars::Fill(*views[0]), 1.0f);
    bars.engine.Step(0.05f);
    EXPECT_GT(Bars::Scale(*views[0]), 0.75f) << "the in-back ease pulls back before shrinking";
    bars.engine.Step(0.2f);
    EXPECT_FLOAT_EQ(Bars::Scale(*views[0]), 0.0f);
}

TEST(TimedJobViewsTest, ThePoolLivesUnderTimedJobViewsAndIgnoresForeignViews) {
    Bars bars;
    VeskoTimedJobViewsPool pool(bars.engine.world(), bars.view, {});
    EXPECT_EQ(pool.Container()->name(), "TimedJobViews");
    EXPECT_EQ(pool.pool().Size(), VeskoTimedJobViewsPool::INITIAL_SIZE);

    const auto view = pool.Spawn();
    view->SetPosition({1, 2, 3});
    EXPECT_EQ(view->Position(), (platform::Vector3{1, 2, 3}));
    // Passing false leaves out inactive objects, so the size of the list is the number of bars in
    // use.
    const auto views = pool.Container()->GetComponentsInChildren<VeskoTimedJobView>(false);
    EXPECT_EQ(views.size(), 1u) << "only the spawned bar is active";

    // This view has another type and did not come from the pool. Handing it in must neither throw
    // nor release the spawned bar.
    auto foreign = std::make_shared<modules::timedjobs::TimedJobDefaultView>();
    pool.Despawn(foreign);
    EXPECT_EQ(pool.Container()->GetComponentsInChildren<VeskoTimedJobView>(false).size(), 1u);
    pool.Despawn(view);
    EXPECT_EQ(pool.Container()->GetComponentsInChildren<VeskoTimedJobView>(false).size(), 0u);
    // The size is the same as before the spawn, so a returned bar is hidden and kept rather than
    // destroyed.
    EXPECT_EQ(pool.pool().Size(), VeskoTimedJobViewsPool::INITIAL_SIZE);
}

}  // namespace
}  // namespace salontest
