/*
 * Makes the controller of one slot in a given zone; the zone comes by reference, the model by
 * value, and the result is a shared pointer.
 */
#pragma once

#include <memory>

#include "modules/zones/SlotModel.h"

namespace modules::zones {
class SlotController;
class ZoneController;
}  // namespace modules::zones

namespace modules::zones::Secondary {

class ISlotControllerFactory {
  public:
    virtual ~ISlotControllerFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<SlotController> Create(ZoneController& ownerZone,
                                                                 SlotModel model) = 0;
};

}  // namespace modules::zones::Secondary
