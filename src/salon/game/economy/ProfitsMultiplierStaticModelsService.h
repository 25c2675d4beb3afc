#pragma once

#include <memory>

#include "salon/rules/economy/multipliers/Secondary/IProfitsMultiplierStaticModelsService.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::economy {

// The timed multipliers of the salon's "profitsMultipliers" table, read afresh on every call.
class ProfitsMultiplierStaticModelsService final
    : public rules::Secondary::IProfitsMultiplierStaticModelsService {
  public:
    explicit ProfitsMultiplierStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] const StaticModels& ProfitsMultipliers() const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
    mutable StaticModels records_;
};

}  // namespace salon::game::economy
