#pragma once

#include <memory>

#include "modules/zones/Secondary/ISlotControllerFactory.h"
#include "modules/zones/Secondary/ISlotEventsListener.h"

namespace modules::zones {

// Makes module slot controllers that report to the given listener (none: nobody is told).
class SlotControllerDefaultFactory : public Secondary::ISlotControllerFactory {
  public:
    explicit SlotControllerDefaultFactory(std::shared_ptr<Secondary::ISlotEventsListener> listener)
        : listener_(std::move(listener)) {}

    [[nodiscard]] std::shared_ptr<SlotController> Create(ZoneController& ownerZone, SlotModel model) override;

  private:
    std::shared_ptr<Secondary::ISlotEventsListener> listener_;
};

}  // namespace modules::zones
