/*
 * Copies object templates into a running scene and removes objects from it again. Both ways of
 * copying end in InstantiateWithInjection, which finds the world through the container object and
 * lets that world make the copy. Destroy likewise goes through the world the object is in.
 */
#include "core/assets/SceneObjectUtils.h"

#include "core/pools/PoolInjection.h"
#include "platform/log/Log.h"
#include "platform/objects/World.h"

namespace core::assets {

platform::Ref<platform::GameObject> SceneObjectUtils::Instantiate(
    const platform::GameObject& blueprint, const platform::Ref<platform::GameObject>& container) {
    return InstantiateWithInjection(blueprint, container, {});
}

platform::Ref<platform::GameObject> SceneObjectUtils::InstantiateWithInjection(
    const platform::GameObject& blueprint, const platform::Ref<platform::GameObject>& container,
    const platform::ContainerHandle& injector) {
    const auto parent = container.Get();
    platform::World* world = parent ? parent->GetWorld() : nullptr;
    if (!world) {
        platform::Log::Error("#Fsm# Cannot instantiate " + blueprint.name() +
                             ": its container is not in a scene");
        return {};
    }
    const platform::Ref<platform::GameObject> copy =
        world->Instantiate(blueprint, parent, pools::InjectCallback(injector));
    // Only position and rotation are reset; the scale stays as the copy has it.
    if (const auto instance = copy.Get()) {
        instance->transform().SetLocalPosition({});
        instance->transform().SetLocalRotation(platform::Quaternion::Identity());
    }
    return copy;
}

void SceneObjectUtils::Destroy(const platform::Ref<platform::GameObject>& instance) {
    const auto object = instance.Get();
    // An object that is gone or in no world is passed over silently.
    if (object && object->GetWorld()) object->GetWorld()->Destroy(*object);
}

}  // namespace core::assets
