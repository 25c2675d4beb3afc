#include "core/wiring/FsmWrapperComponents.h"

#include "core/fsm/AsyncLoadedFsm.h"
#include "core/fsm/Fsm.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::fsm {

void RegisterFsmWrapperComponents(platform::ComponentRegistry& registry) {
    registry.Register<Fsm>();
    registry.Register<AsyncLoadedFsm>();
}

}  // namespace core::fsm
