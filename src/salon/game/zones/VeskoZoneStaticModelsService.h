/*
 * Adapts the salon's static game data to the zones module's lookup port, so that module needs to
 * know only the interface.
 */
#pragma once

#include <memory>
#include <string>

#include "modules/zones/Secondary/IZoneStaticModelsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::zones {

// Looks zone records up in the salon's static game data.
class VeskoZoneStaticModelsService : public modules::zones::Secondary::IZoneStaticModelsService {
  public:
    // Null is accepted; lookups then find nothing.
    explicit VeskoZoneStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] std::shared_ptr<const modules::zones::ZoneStaticModel> FindZoneStaticModel(
        const std::string& id) const override;

  private:
    // Shared and const: the service keeps the data alive but cannot change it.
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
};

}  // namespace salon::game::zones
