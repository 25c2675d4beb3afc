#pragma once

#include "modules/zones/Secondary/ISlotEventsListener.h"

namespace salon::rules {

// The salon does nothing when a slot is assigned or freed.
class VeskoSlotEventsListener : public modules::zones::Secondary::ISlotEventsListener {
  public:
    void OnSlotAssigned(modules::zones::SlotController&) override {}
    void OnSlotFreed(modules::zones::SlotController&) override {}
};

}  // namespace salon::rules
