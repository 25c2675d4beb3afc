#pragma once

#include <memory>

#include "core/pools/InternalPool.h"
#include "modules/zones/Secondary/IZoneBuildJobViewsPool.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobView.h"

namespace salon::rules {

// Build-job views pooled under a container object. The views stay the scene's: each one handed out is a
// handle that forwards to its pooled view while that lives.
class VeskoZoneBuildJobViewsPool : public modules::zones::Secondary::IZoneBuildJobViewsPool {
  public:
    static constexpr int INITIAL_SIZE = 4;

    VeskoZoneBuildJobViewsPool(platform::Ref<VeskoZoneBuildJobView> blueprint,
                               platform::Ref<platform::GameObject> container,
                               platform::ContainerHandle injector);

    [[nodiscard]] std::shared_ptr<modules::zones::Secondary::IZoneBuildJobView> Spawn() override;
    // Disposes and gives back a view this pool handed out; anything else is ignored.
    void Despawn(const std::shared_ptr<modules::zones::Secondary::IZoneBuildJobView>& view) override;

    [[nodiscard]] const core::pools::InternalPool<VeskoZoneBuildJobView>& pool() const { return pool_; }

  private:
    core::pools::InternalPool<VeskoZoneBuildJobView> pool_;
};

}  // namespace salon::rules
