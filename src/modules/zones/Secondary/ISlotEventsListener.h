/*
 * Hears of slot assignments and releases; SlotController calls it after its model has already
 * changed.
 */
#pragma once

namespace modules::zones {
class SlotController;
}

namespace modules::zones::Secondary {

class ISlotEventsListener {
  public:
    virtual ~ISlotEventsListener() = default;
    virtual void OnSlotAssigned(SlotController& slot) = 0;
    virtual void OnSlotFreed(SlotController& slot) = 0;
};

}  // namespace modules::zones::Secondary
