#pragma once

#include <memory>

#include "salon/rules/economy/marketing/Secondary/IMarketingPorts.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::economy {

// The campaign records of the salon's "marketing" table, read afresh on every call.
class MarketingStaticModelService final : public rules::Secondary::IMarketingStaticModelService {
  public:
    explicit MarketingStaticModelService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] const StaticModels& Marketing() const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
    mutable StaticModels records_;
};

}  // namespace salon::game::economy
