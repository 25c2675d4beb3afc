#pragma once

#include <memory>

#include "modules/bonus/BonusStaticModel.h"
#include "modules/bonus/Secondary/IBonusApplicator.h"

namespace modules::bonus::Secondary {

// Chooses the applicator of a definition (the game decides by its `type`); may answer null.
class IBonusApplicatorFactory {
  public:
    virtual ~IBonusApplicatorFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<IBonusApplicator> Create(const BonusStaticModel& bonusTemplate) = 0;
};

}  // namespace modules::bonus::Secondary
