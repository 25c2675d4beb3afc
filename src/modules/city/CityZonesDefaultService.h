/*
 * Sets up the zones of a city scene in two steps, creation and then hierarchy, skipping a step
 * whose service is null. Disposing the scene does nothing here.
 */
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
        : creation_(std::move(creation)), hierarchy_(std::move(hierarchy)) {}

    void InitializeScene() override {
        if (creation_) creation_->Create();
        // Has to follow Create, since a zone can be linked to its enclosing zone only when both
        // exist.
        if (hierarchy_) hierarchy_->ResolveHierarchy();
    }
    void DisposeScene() override {}

  private:
    std::shared_ptr<zones::Primary::IZonesCreationService> creation_;
    std::shared_ptr<zones::Primary::IZonesHierarchyService> hierarchy_;
};

}  // namespace modules::city
