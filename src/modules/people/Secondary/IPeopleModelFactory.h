#pragma once

#include <memory>
#include <string>

#include "modules/people/PeopleModel.h"

namespace modules::people::Secondary {

// Builds the model of a new person; none when the template names no person (the spawn stops silently).
class IPeopleModelFactory {
  public:
    virtual ~IPeopleModelFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<PeopleModel> CreateModel(int id, const std::string& templateId) = 0;
};

}  // namespace modules::people::Secondary
