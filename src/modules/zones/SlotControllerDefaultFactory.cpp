/*
 * Builds slots that refer to their zone weakly, so a slot never keeps its zone alive, and that
 * share the factory's one listener.
 */
#include "modules/zones/SlotControllerDefaultFactory.h"

#include "modules/zones/SlotController.h"
#include "modules/zones/ZoneController.h"

namespace modules::zones {

std::shared_ptr<SlotController> SlotControllerDefaultFactory::Create(ZoneController& ownerZone,
                                                                     SlotModel model) {
    return std::make_shared<SlotController>(ownerZone.weak_from_this(), model, listener_);
}

}  // namespace modules::zones
