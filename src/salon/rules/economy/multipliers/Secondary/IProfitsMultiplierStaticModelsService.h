#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>

#include "salon/rules/economy/multipliers/ProfitsMultiplierStaticModel.h"

namespace salon::rules::Secondary {

class IProfitsMultiplierStaticModelsService {
  public:
    using StaticModels =
        nlohmann::ordered_map<std::string, std::shared_ptr<const ProfitsMultiplierStaticModel>>;

    virtual ~IProfitsMultiplierStaticModelsService() = default;
    // The game data's table by id, in table order.
    [[nodiscard]] virtual const StaticModels& ProfitsMultipliers() const = 0;
};

}  // namespace salon::rules::Secondary
