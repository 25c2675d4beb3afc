/*
 * Makes zones that share one settings object and one set of sub-controller factories. Create only
 * constructs: the zone has no sub-controllers until its Initialize runs. It is made by
 * make_shared, which gives the shared ownership that weak references from slots and the tree rely
 * on.
 */
#pragma once

#include <memory>

#include "modules/zones/Secondary/IZoneControllerFactory.h"
#include "modules/zones/ZoneController.h"

namespace modules::zones {

// Module zone controllers over the given settings and sub-controller factories.
class ZoneControllerDefaultFactory : public Secondary::IZoneControllerFactory {
  public:
    ZoneControllerDefaultFactory(std::shared_ptr<Secondary::IZoneSettings> settings,
                                 std::shared_ptr<const ZoneSubControllerFactories> factories)
        : settings_(std::move(settings)), factories_(std::move(factories)) {}

    [[nodiscard]] std::shared_ptr<ZoneController> Create(std::shared_ptr<ZoneModel> model) override {
        return std::make_shared<ZoneController>(std::move(model), settings_, factories_);
    }

  private:
    std::shared_ptr<Secondary::IZoneSettings> settings_;
    std::shared_ptr<const ZoneSubControllerFactories> factories_;
};

}  // namespace modules::zones
