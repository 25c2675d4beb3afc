#pragma once

#include <memory>

#include "modules/city/Secondary/ICityZonesService.h"
#include "modules/zones/Primary/IZonesCreationService.h"
#include "modules/zones/Primary/IZonesHierarchyService.h"

namespace modules::city {

// A city scene's zones: created from its views, then linked to their enclosing zones.
class CityZonesDefaultService : public Secondary::ICityZonesService {
  public:
    CityZonesDefaultService(std::shared_ptr<zones::Primary::IZonesCreationService> creation,
                            std::shared_ptr<zones::Primary::IZonesHierarchyService> hierarchy)
        : _creation(std::move(creation)), _hierarchy(std::move(hierarchy)) {}

    void InitializeScene() override {
        if (_creation) _creation->Create();
        if (_hierarchy) _hierarchy->ResolveHierarchy();
    }
    void DisposeScene() override {}

  private:
    std::shared_ptr<zones::Primary::IZonesCreationService> _creation;
    std::shared_ptr<zones::Primary::IZonesHierarchyService> _hierarchy;
};

}  // namespace modules::city
