#pragma once

#include <memory>
#include <vector>

#include "salon/rules/people/VeskoPeopleStaticModel.h"

namespace salon::rules::Secondary {

// The people records of type "PropPeople", in the game data's order.
class IPropPeopleStaticModelsService {
  public:
    virtual ~IPropPeopleStaticModelsService() = default;
    [[nodiscard]] virtual std::vector<std::shared_ptr<const VeskoPeopleStaticModel>> PropPeople() const = 0;
};

}  // namespace salon::rules::Secondary
