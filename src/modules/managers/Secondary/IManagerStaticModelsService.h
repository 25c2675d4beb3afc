#pragma once

#include <map>
#include <memory>
#include <string>

#include "modules/managers/ManagerStaticModel.h"

namespace modules::managers::Secondary {

// The manager definitions of the static game data.
class IManagerStaticModelsService {
  public:
    virtual ~IManagerStaticModelsService() = default;
    // Null when no manager has that id.
    [[nodiscard]] virtual std::shared_ptr<const ManagerStaticModel> FindManagerStaticModel(
        const std::string& id) const = 0;
    [[nodiscard]] virtual std::map<std::string, std::shared_ptr<const ManagerStaticModel>>
    GetManagerStaticModels() const = 0;
};

}  // namespace modules::managers::Secondary
