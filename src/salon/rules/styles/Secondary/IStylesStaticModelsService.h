#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>

#include "salon/rules/styles/StyleStaticModel.h"

namespace salon::rules::Secondary {

// The styles table of the game data, id -> record, in the table's order.
class IStylesStaticModelsService {
  public:
    using StyleMap = nlohmann::ordered_map<std::string, std::shared_ptr<const StyleStaticModel>>;

    virtual ~IStylesStaticModelsService() = default;
    [[nodiscard]] virtual const StyleMap& Styles() const = 0;
};

}  // namespace salon::rules::Secondary
