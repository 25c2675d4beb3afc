#pragma once

#include "platform/scenes/ComponentRegistry.h"

namespace core::wiring {

// Registers the scene component types of pools and controllers under their type names: ObjectPool,
// GenericPooledController, PooledByTypeController and DIControllerInstaller. Fields:
//   ObjectPool: "pooledPosition" [x, y, z], "initialElements" int, "reparentOnFree" bool, "pooledParent" and
//     "blueprint" object references, "pooledElements" array of object references
//   PooledByTypeController: "Pools" array of {"Type": text, "Pool": reference to a GenericPooledController}
//   DIControllerInstaller: "pooledByTypeController" reference
// A field of the wrong kind logs an error and keeps its default.
void RegisterMvcComponents(platform::ComponentRegistry& registry);

}  // namespace core::wiring
