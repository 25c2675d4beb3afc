#pragma once

#include <memory>

#include "core/pools/InternalPool.h"
#include "modules/timedjobs/Secondary/ITimedJobViewsPool.h"
#include "platform/di/ContainerHandle.h"
#include "salon/rules/jobs/VeskoTimedJobView.h"

namespace platform {
class World;
}

namespace salon::rules {

// Timed-job bars pooled under a new scene object "TimedJobViews". The bars stay the scene's: each one
// handed out is a handle that forwards to its pooled bar while that lives.
class VeskoTimedJobViewsPool : public modules::timedjobs::Secondary::ITimedJobViewsPool {
  public:
    static constexpr const char* CONTAINER_NAME = "TimedJobViews";
    static constexpr int INITIAL_SIZE = 10;

    VeskoTimedJobViewsPool(platform::World& world, platform::Ref<VeskoTimedJobView> blueprint,
                           platform::ContainerHandle injector);

    [[nodiscard]] std::shared_ptr<modules::timedjobs::Secondary::ITimedJobView> Spawn() override;
    // Gives back a bar this pool handed out; anything else is ignored.
    void Despawn(const std::shared_ptr<modules::timedjobs::Secondary::ITimedJobView>& view) override;

    [[nodiscard]] const platform::Ref<platform::GameObject>& Container() const { return container_; }
    [[nodiscard]] const core::pools::InternalPool<VeskoTimedJobView>& pool() const { return *pool_; }

  private:
    platform::Ref<platform::GameObject> container_;
    std::unique_ptr<core::pools::InternalPool<VeskoTimedJobView>> pool_;
};

}  // namespace salon::rules
