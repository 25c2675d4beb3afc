#pragma once

#include <vector>

#include "modules/zones/Secondary/IZonesInSceneService.h"

namespace platform {
class World;
}

namespace salon::rules {

// Every active salon zone view of the loaded scenes (upgradeable and reception views included).
class VeskoZonesInSceneService : public modules::zones::Secondary::IZonesInSceneService {
  public:
    explicit VeskoZonesInSceneService(platform::World& world) : world_(world) {}

    [[nodiscard]] std::vector<platform::Ref<modules::zones::Secondary::IZoneView>> FindZoneViewsInScene()
        override;

  private:
    platform::World& world_;
};

}  // namespace salon::rules
