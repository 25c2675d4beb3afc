#pragma once

#include <memory>
#include <vector>

#include "modules/zones/Secondary/IZoneView.h"

namespace modules::zones::Secondary {

class IZonesInSceneService {
  public:
    virtual ~IZonesInSceneService() = default;
    // Every zone view of the loaded scene, once each.
    [[nodiscard]] virtual std::vector<platform::Ref<IZoneView>> FindZoneViewsInScene() = 0;
};

}  // namespace modules::zones::Secondary
