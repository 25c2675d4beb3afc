#pragma once

#include <map>
#include <memory>
#include <string>

#include "salon/rules/zones/upgrades/UpgradeStaticModel.h"

namespace salon::rules::Secondary {

class IUpgradesStaticModelsService {
  public:
    virtual ~IUpgradesStaticModelsService() = default;
    // The upgrades of the game data by id.
    [[nodiscard]] virtual const std::map<std::string, std::shared_ptr<const UpgradeStaticModel>>& Upgrades()
        const = 0;
};

}  // namespace salon::rules::Secondary
