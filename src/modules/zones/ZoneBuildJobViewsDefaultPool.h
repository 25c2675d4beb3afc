#pragma once

#include <memory>

#include "modules/zones/Secondary/IZoneBuildJobViewsPool.h"
#include "modules/zones/ZoneBuildJobDefaultView.h"

namespace modules::zones {

// A new silent indicator on every spawn; despawning drops it.
class ZoneBuildJobViewsDefaultPool : public Secondary::IZoneBuildJobViewsPool {
  public:
    [[nodiscard]] std::shared_ptr<Secondary::IZoneBuildJobView> Spawn() override {
        return std::make_shared<ZoneBuildJobDefaultView>();
    }
    void Despawn(const std::shared_ptr<Secondary::IZoneBuildJobView>&) override {}
};

}  // namespace modules::zones
