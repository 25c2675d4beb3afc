/*
 * Adds two collider shapes and the rigid body to the given registry; a further shape needs its
 * header included and its own Register call.
 */
#include "platform/wiring/PhysicsComponents.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform::wiring {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<physics::BoxCollider>();
    registry.Register<physics::SphereCollider>();
    registry.Register<physics::Rigidbody>();
}

}  // namespace platform::wiring
