#pragma once

#include <memory>

#include "modules/people/PeopleModel.h"

namespace modules::people {
class PeopleController;
}

namespace modules::people::Secondary {

// Builds the controller that owns the given model, its services filled in; none on failure.
class IPeopleControllerFactory {
  public:
    virtual ~IPeopleControllerFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<PeopleController> CreateController(
        std::unique_ptr<PeopleModel> model) = 0;
};

}  // namespace modules::people::Secondary
