#include "salon/rules/RulesComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "salon/rules/zones/views/CutsceneSlotView.h"
#include "salon/rules/zones/views/ReceptionZoneView.h"
#include "salon/rules/zones/views/UpgradeableZoneView.h"
#include "salon/rules/zones/views/VeskoSlotView.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobView.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::rules {

void RegisterRulesComponents(platform::ComponentRegistry& registry) {
    registry.Register<VeskoZoneView>();
    registry.Register<UpgradeableZoneView>();
    registry.Register<ReceptionZoneView>();
    registry.Register<VeskoSlotView>();
    registry.Register<CutsceneSlotView>();
    registry.Register<VeskoZoneBuildJobView>();
}

}  // namespace salon::rules
