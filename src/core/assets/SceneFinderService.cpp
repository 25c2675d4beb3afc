/*
 * Looks up tagged objects in the world it was given and injects components through the container
 * passed to Inject.
 */
#include "core/assets/SceneFinderService.h"

#include "platform/di/DiContainer.h"
#include "platform/objects/World.h"

namespace core {

void SceneFinderService::Inject(platform::DiContainer& container) { container_ = container.handle(); }

platform::Ref<platform::GameObject> SceneFinderService::FindObjectWithTag(std::string_view tag) const {
    const platform::Ref<platform::GameObject> found = world_.FindWithTag(tag);
    return found;
}

void SceneFinderService::InjectComponent(const platform::Ref<platform::Component>& component) {
    // Without a container or a component nothing happens, and nothing is logged.
    if (const auto container = container_.Get(); container && component) container->Inject(component);
}

}  // namespace core
