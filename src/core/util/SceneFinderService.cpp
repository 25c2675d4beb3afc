/*
 * Finds scene objects by tag through the engine and has the container inject a given component,
 * doing nothing when the container or the component is null.
 */
#include "core/util/SceneFinderService.h"

#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"

namespace core::util {

platform::Ref<platform::GameObject> SceneFinderService::FindObjectWithTag(std::string_view tag) const {
    const platform::Ref<platform::GameObject> found = engine_.FindWithTag(tag);
    return found;
}

void SceneFinderService::InjectComponent(const std::shared_ptr<platform::Component>& component) {
    if (_container && component) _container->Inject(component);
}

}  // namespace core::util
