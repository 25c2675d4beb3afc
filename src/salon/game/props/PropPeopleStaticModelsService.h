#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <vector>

#include "salon/rules/people/Secondary/IPropPeopleStaticModelsService.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::props {

// The people records of type "PropPeople", copied from the game data on the first read and kept: records
// added later are seen only by the next scene's service.
class PropPeopleStaticModelsService final : public rules::Secondary::IPropPeopleStaticModelsService {
  public:
    static constexpr const char* PROP_PEOPLE_TYPE = "PropPeople";

    explicit PropPeopleStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] std::vector<std::shared_ptr<const rules::VeskoPeopleStaticModel>> PropPeople()
        const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
    // Record id -> record, in table order; built once.
    mutable nlohmann::ordered_map<std::string, std::shared_ptr<const rules::VeskoPeopleStaticModel>>
        propPeople_;
    mutable bool built_ = false;
};

}  // namespace salon::game::props
