/*
 * Turns a zone model into its controller, with shared pointers for both, so the caller can keep
 * the model too.
 */
#pragma once

#include <memory>

#include "modules/zones/ZoneModel.h"

namespace modules::zones {
class ZoneController;
}

namespace modules::zones::Secondary {

class IZoneControllerFactory {
  public:
    virtual ~IZoneControllerFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<ZoneController> Create(std::shared_ptr<ZoneModel> model) = 0;
};

}  // namespace modules::zones::Secondary
