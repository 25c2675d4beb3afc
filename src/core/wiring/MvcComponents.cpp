/*
 * Adds the object pool, the two pooled controllers and the controller installer to the registry
 * the caller passes in, so that the registry knows them before scene data is read.
 */
#include "core/wiring/MvcComponents.h"

#include "core/mvc/GenericPooledController.h"
#include "core/mvc/PooledByTypeController.h"
#include "core/pools/ObjectPool.h"
#include "core/wiring/DIControllerInstaller.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace core::wiring {

void RegisterMvcComponents(platform::ComponentRegistry& registry) {
    registry.Register<pools::ObjectPool>();
    registry.Register<mvc::GenericPooledController>();
    registry.Register<mvc::PooledByTypeController>();
    registry.Register<DIControllerInstaller>();
}

}  // namespace core::wiring
