/*
 * Fills two registries handed in by the caller, one with the zone scene component types and the
 * other with the zone state-machine action types. Each entry is given by its type alone. The two
 * functions share no state, so either can be called first.
 */
#include "modules/wiring/ZoneComponents.h"

#include "modules/zones/BaseSlotView.h"
#include "modules/zones/ZoneView.h"
#include "modules/zones/ZoneZoomPoint.h"
#include "modules/zones/actions/ZoneFindActions.h"
#include "modules/zones/actions/ZoneSlotActions.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::wiring {

void RegisterZoneComponents(platform::ComponentRegistry& registry) {
    registry.Register<zones::ZoneView>();
    registry.Register<zones::BaseSlotView>();
    registry.Register<zones::ZoneZoomPoint>();
}

// Nothing here discovers actions by itself, so a new zone action needs its own line in this list.
void RegisterZoneActions(platform::fsm::ActionRegistry& registry) {
    using namespace zones::actions;
    registry.Register<ZoneFindByType>();
    registry.Register<ZoneFindChidlByType>();
    registry.Register<ZoneGetLinkedSlotId>();
    registry.Register<ZoneAssignSlot>();
    registry.Register<ZoneCanUseSlot>();
    registry.Register<ZoneFreeSlot>();
    registry.Register<ZoneGetSlotAnimation>();
    registry.Register<ZoneGetSlotAssociatedId>();
    registry.Register<ZoneGetSlotWorldPoint>();
    registry.Register<ZoneLeaveSlot>();
    registry.Register<ZoneReachSlot>();
}

}  // namespace modules::wiring
