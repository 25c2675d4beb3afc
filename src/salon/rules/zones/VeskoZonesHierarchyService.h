#pragma once

#include <memory>

#include "modules/zones/Primary/IZonesHierarchyService.h"
#include "modules/zones/Primary/IZonesSystem.h"

namespace salon::rules {

// Links every zone under the zone whose view encloses its view in the scene, then redraws every zone.
class VeskoZonesHierarchyService : public modules::zones::Primary::IZonesHierarchyService {
  public:
    explicit VeskoZonesHierarchyService(std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem)
        : zonesSystem_(std::move(zonesSystem)) {}

    void ResolveHierarchy() override;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
};

}  // namespace salon::rules
