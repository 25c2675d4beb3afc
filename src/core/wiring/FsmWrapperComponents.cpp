/*
 * Adds the Fsm and AsyncLoadedFsm component types to the registry the caller passes in, and keeps
 * no state of its own.
 */
#include "core/wiring/FsmWrapperComponents.h"

#include "core/fsm/AsyncLoadedFsm.h"
#include "core/fsm/Fsm.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::wiring {

void RegisterFsmWrapperComponents(platform::ComponentRegistry& registry) {
    registry.Register<fsm::Fsm>();
    registry.Register<fsm::AsyncLoadedFsm>();
}

}  // namespace core::wiring
