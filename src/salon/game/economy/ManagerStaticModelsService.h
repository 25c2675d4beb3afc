/*
 * Adapts the game's static model to the record queries of the managers module, sharing ownership
 * of a model it can only read.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "modules/managers/Secondary/IManagerStaticModelsService.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::economy {

// The manager records of the salon's "managers" table.
class ManagerStaticModelsService final : public modules::managers::Secondary::IManagerStaticModelsService {
  public:
    // A null model is accepted, since both queries test for it.
    explicit ManagerStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] std::shared_ptr<const modules::managers::ManagerStaticModel> FindManagerStaticModel(
        const std::string& id) const override;
    // The map is the caller's own, but its records are shared with the static model.
    [[nodiscard]] std::map<std::string, std::shared_ptr<const modules::managers::ManagerStaticModel>>
    GetManagerStaticModels() const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
};

}  // namespace salon::game::economy
