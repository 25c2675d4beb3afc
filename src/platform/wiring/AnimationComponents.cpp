/*
 * Registers by type alone, with no name or reader passed, unlike the MachineComponent
 * registration.
 */
#include "platform/wiring/AnimationComponents.h"

#include "platform/animation/Animator.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace platform::wiring {

void RegisterAnimationComponents(ComponentRegistry& registry) { registry.Register<animation::Animator>(); }

}  // namespace platform::wiring
