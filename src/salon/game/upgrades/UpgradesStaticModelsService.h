/*
 * Offers the upgrade records as a map by id, which Upgrades refills inside the service and returns
 * by reference.
 */
#pragma once

#include <memory>

#include "salon/rules/zones/upgrades/Secondary/IUpgradesStaticModelsService.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::upgrades {

// The records of the salon's "upgrades" table, read afresh on every call.
class UpgradesStaticModelsService final : public rules::Secondary::IUpgradesStaticModelsService {
  public:
    using StaticModels = std::map<std::string, std::shared_ptr<const rules::UpgradeStaticModel>>;

    explicit UpgradesStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] const StaticModels& Upgrades() const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
    // Mutable because the const Upgrades refills it. The next call clears it, so iterators into
    // the map must not be kept across calls.
    mutable StaticModels records_;
};

}  // namespace salon::game::upgrades
