#pragma once

#include <memory>
#include <string>

#include "modules/people/PeopleStaticModel.h"

namespace modules::people::Secondary {

// The people records of the static game data.
class IPeopleStaticModelsService {
  public:
    virtual ~IPeopleStaticModelsService() = default;
    [[nodiscard]] virtual std::shared_ptr<const PeopleStaticModel> FindPeopleStaticModel(
        const std::string& id) = 0;
};

}  // namespace modules::people::Secondary
