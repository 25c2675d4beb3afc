#pragma once

#include <memory>

#include "modules/bonus/BonusModel.h"
#include "modules/bonus/Secondary/IBonusApplicator.h"
#include "salon/rules/employees/bonus/BonusRuntimeModel.h"
#include "salon/rules/employees/bonus/VeskoBonusStaticModel.h"

namespace salon::rules {

// A salon applicator over the shared bonus runtime model.
class VeskoBonusApplicator : public modules::bonus::Secondary::IBonusApplicator {
  public:
    explicit VeskoBonusApplicator(std::shared_ptr<BonusRuntimeModel> bonusModel)
        : bonusModel_(std::move(bonusModel)) {}

  protected:
    // The salon record of the bonus; none for a record of another kind, which the applicators ignore.
    [[nodiscard]] static const VeskoBonusStaticModel* Record(const modules::bonus::BonusModel& bonus) {
        return dynamic_cast<const VeskoBonusStaticModel*>(&bonus.Template());
    }

    std::shared_ptr<BonusRuntimeModel> bonusModel_;
};

}  // namespace salon::rules
