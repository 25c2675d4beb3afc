#include "salon/game/wiring/ZonesComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/wiring/VeskoZonesGameInstaller.h"
#include "salon/game/zones/VeskoZoneFlashOfferView.h"

namespace salon::game::zones {

void RegisterZonesComponents(platform::ComponentRegistry& registry) {
    registry.Register<VeskoZoneFlashOfferView>();
    registry.Register<VeskoZonesGameInstaller>();
}

}  // namespace salon::game::zones
