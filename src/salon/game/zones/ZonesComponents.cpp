/*
 * Adds the zone view and the zone installer to the component registry; a further zone scene
 * component needs its own line here.
 */
#include "salon/game/zones/ZonesComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "salon/game/zones/VeskoZoneFlashOfferView.h"
#include "salon/game/zones/VeskoZonesGameInstaller.h"

namespace salon::game::zones {

void RegisterZonesComponents(platform::ComponentRegistry& registry) {
    registry.Register<VeskoZoneFlashOfferView>();
    registry.Register<VeskoZonesGameInstaller>();
}

}  // namespace salon::game::zones
