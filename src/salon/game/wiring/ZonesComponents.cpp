/*
 * Adds the flash-offer bubble and the zones installer to the component registry that the caller
 * passes in. Both types carry a kTypeName and a Describe that names their scene fields.
 */
#include "salon/game/wiring/ZonesComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/wiring/VeskoZonesGameInstaller.h"
#include "salon/game/zones/VeskoZoneFlashOfferView.h"

namespace salon::game::wiring {

void RegisterZonesComponents(platform::ComponentRegistry& registry) {
    registry.Register<zones::VeskoZoneFlashOfferView>();
    registry.Register<VeskoZonesGameInstaller>();
}

}  // namespace salon::game::wiring
