#pragma once

#include <memory>
#include <string>

#include "modules/zones/ZoneModel.h"

namespace modules::zones::Secondary {

class IZoneModelFactory {
  public:
    virtual ~IZoneModelFactory() = default;
    // Null when no zone record has that template id.
    [[nodiscard]] virtual std::shared_ptr<ZoneModel> Create(const std::string& id,
                                                            const std::string& templateId) = 0;
};

}  // namespace modules::zones::Secondary
