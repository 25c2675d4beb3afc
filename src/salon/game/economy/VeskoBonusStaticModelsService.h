/*
 * Puts the salon's static model behind the bonus module's lookup interface, so code using that
 * interface needs no knowledge of the salon's model type.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/bonus/Secondary/IBonusStaticModelsService.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::economy {

// The bonus definitions of the salon's "bonuses" table.
class VeskoBonusStaticModelsService final : public modules::bonus::Secondary::IBonusStaticModelsService {
  public:
    // A null model is accepted: both lookups then come back empty.
    explicit VeskoBonusStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] std::vector<std::string> BonusStaticIds() const override;
    [[nodiscard]] std::shared_ptr<const modules::bonus::BonusStaticModel> GetStaticModel(
        const std::string& id) const override;

  private:
    // Shared ownership keeps the table alive as long as this service.
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
};

}  // namespace salon::game::economy
