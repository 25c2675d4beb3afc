/*
 * Registers the clients installer with the caller's component registry; it is the one type added
 * here.
 */
#include "salon/game/wiring/ClientsComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/wiring/ClientsGameInstaller.h"

namespace salon::game::wiring {

void RegisterClientsComponents(platform::ComponentRegistry& registry) {
    registry.Register<ClientsGameInstaller>();
}

}  // namespace salon::game::wiring
