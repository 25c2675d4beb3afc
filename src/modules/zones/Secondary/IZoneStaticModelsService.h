#pragma once

#include <memory>
#include <string>

#include "modules/zones/ZoneStaticModel.h"

namespace modules::zones::Secondary {

class IZoneStaticModelsService {
  public:
    virtual ~IZoneStaticModelsService() = default;
    // The zone record with that id, or null.
    [[nodiscard]] virtual std::shared_ptr<const ZoneStaticModel> FindZoneStaticModel(
        const std::string& id) const = 0;
};

}  // namespace modules::zones::Secondary
