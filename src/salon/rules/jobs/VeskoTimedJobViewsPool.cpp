/*
 * Lends out progress bars from a pool, each wrapped in a handle that a job can hold. Spawn takes a
 * bar and wraps it, the handle passes calls on while the bar exists, and Despawn unwraps it to
 * return the bar. The handle owns no bar, so one destroyed with its scene turns later calls into
 * no-ops instead of leaving a dangling pointer.
 */
#include "salon/rules/jobs/VeskoTimedJobViewsPool.h"

#include <utility>

#include "platform/objects/World.h"

namespace salon::rules {

namespace {

// What a running job holds: the pooled bar, reached through a handle.
class TimedJobViewHandle : public modules::timedjobs::Secondary::ITimedJobView {
  public:
    explicit TimedJobViewHandle(platform::Ref<VeskoTimedJobView> view) : view(std::move(view)) {}

    [[nodiscard]] platform::Vector3 Position() const override {
        const auto* live = view.Get();
        // A bar that is gone reports the origin, which a caller cannot tell from a bar really
        // standing there.
        return live ? live->Position() : platform::Vector3::Zero();
    }
    void SetPosition(platform::Vector3 position) override {
        if (auto* live = view.Get()) live->SetPosition(position);
    }
    void ShowStart() override {
        if (auto* live = view.Get()) live->ShowStart();
    }
    void ShowProgress(float progress) override {
        if (auto* live = view.Get()) live->ShowProgress(progress);
    }
    void ShowFinish() override {
        if (auto* live = view.Get()) live->ShowFinish();
    }

    // Despawn reads this to learn which pooled bar to give back.
    platform::Ref<VeskoTimedJobView> view;
};

}  // namespace

// The container has to exist before the pool that parents bars to it. Members are initialised in
// order of declaration, so container_ must stay declared ahead of pool_ in the class.
VeskoTimedJobViewsPool::VeskoTimedJobViewsPool(platform::World& world,
                                               platform::Ref<VeskoTimedJobView> blueprint,
                                               platform::ContainerHandle injector)
    : container_(world.CreateGameObject(CONTAINER_NAME)),
      pool_(std::make_unique<core::pools::InternalPool<VeskoTimedJobView>>(
          std::move(blueprint), container_, INITIAL_SIZE, std::move(injector))) {}

std::shared_ptr<modules::timedjobs::Secondary::ITimedJobView> VeskoTimedJobViewsPool::Spawn() {
    auto view = pool_->Spawn();
    // An empty reference from the pool becomes a null pointer, not a handle around nothing, so
    // callers should test the result.
    if (!view) return nullptr;
    return std::make_shared<TimedJobViewHandle>(std::move(view));
}

void VeskoTimedJobViewsPool::Despawn(
    const std::shared_ptr<modules::timedjobs::Secondary::ITimedJobView>& view) {
    const auto handle = std::dynamic_pointer_cast<TimedJobViewHandle>(view);
    // The handle still refers to the bar after this, so the caller must stop using it: the same
    // bar may by then serve another job.
    if (handle) pool_->Despawn(handle->view);
}

}  // namespace salon::rules
