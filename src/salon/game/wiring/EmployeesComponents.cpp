/*
 * Registers the employees installer with the caller's component registry; it is the one type added
 * here.
 */
#include "salon/game/wiring/EmployeesComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/game/wiring/EmployeesGameInstaller.h"

namespace salon::game::wiring {

void RegisterEmployeesComponents(platform::ComponentRegistry& registry) {
    registry.Register<EmployeesGameInstaller>();
}

}  // namespace salon::game::wiring
