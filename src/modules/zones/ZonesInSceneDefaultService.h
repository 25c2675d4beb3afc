#pragma once

#include <vector>

#include "modules/zones/Secondary/IZonesInSceneService.h"

namespace platform {
class World;
}

namespace modules::zones {

// Every module ZoneView of the loaded scenes that is active in its scene, in scene search order.
class ZonesInSceneDefaultService : public Secondary::IZonesInSceneService {
  public:
    explicit ZonesInSceneDefaultService(platform::World& world) : world_(world) {}

    [[nodiscard]] std::vector<platform::Ref<Secondary::IZoneView>> FindZoneViewsInScene() override;

  private:
    platform::World& world_;
};

}  // namespace modules::zones
