#pragma once

#include <memory>

#include "modules/zones/Primary/IZonesHierarchyService.h"
#include "modules/zones/Primary/IZonesSystem.h"

namespace modules::zones {

// Links each registered zone under the zone bound to its view's parent view, then shows its level
// (unless the zone loads manually).
class ZonesHierarchyDefaultService : public Primary::IZonesHierarchyService {
  public:
    explicit ZonesHierarchyDefaultService(std::shared_ptr<Primary::IZonesSystem> zonesSystem)
        : zonesSystem_(std::move(zonesSystem)) {}

    void ResolveHierarchy() override;

  private:
    std::shared_ptr<Primary::IZonesSystem> zonesSystem_;
};

}  // namespace modules::zones
