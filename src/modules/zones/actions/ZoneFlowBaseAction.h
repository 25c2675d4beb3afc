#pragma once

#include <memory>

#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/fsm/Action.h"
#include "platform/fsm/ParamVisitor.h"

namespace modules::zones::actions {

// Base of the zone actions: a state-machine action that reaches the zones registry. Every zone action
// acts once when its state is entered and finishes, unless it says otherwise.
class ZoneFlowBaseAction : public platform::fsm::Action {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    std::shared_ptr<Primary::IZonesSystem> zonesSystem;
};

// Base of the actions on one slot of one zone. The slot is looked up by zone id and slot index; a zone
// that is missing yields no slot silently, a slot missing in an existing zone is logged.
class ZoneSlotAction : public ZoneFlowBaseAction {
  public:
    platform::fsm::StringParam zoneId;
    platform::fsm::IntParam slotId;

    void Describe(platform::fsm::ParamVisitor& v) override;

  protected:
    [[nodiscard]] std::shared_ptr<SlotController> FindSlot() const;
    // "<what> <slot id>. No slot found with that id in zone <zone id>", after a failed lookup.
    void LogMissing(const char* what) const;
};

}  // namespace modules::zones::actions
