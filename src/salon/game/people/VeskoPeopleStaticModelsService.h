#pragma once

#include <memory>
#include <string>

#include "modules/people/Secondary/IPeopleStaticModelsService.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::people {

// The people records of the salon's static game data; a missing one is logged.
class VeskoPeopleStaticModelsService final : public modules::people::Secondary::IPeopleStaticModelsService {
  public:
    explicit VeskoPeopleStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] std::shared_ptr<const modules::people::PeopleStaticModel> FindPeopleStaticModel(
        const std::string& id) override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
};

}  // namespace salon::game::people
