#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/bonus/BonusStaticModel.h"

namespace modules::bonus::Secondary {

// The bonus definitions of the static game data.
class IBonusStaticModelsService {
  public:
    virtual ~IBonusStaticModelsService() = default;
    [[nodiscard]] virtual std::vector<std::string> BonusStaticIds() const = 0;
    // Null when no definition has that id.
    [[nodiscard]] virtual std::shared_ptr<const BonusStaticModel> GetStaticModel(
        const std::string& id) const = 0;
};

}  // namespace modules::bonus::Secondary
