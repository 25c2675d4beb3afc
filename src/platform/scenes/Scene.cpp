/*
 * Removes a root from the scene's list by object identity; an absent one changes nothing.
 */
#include "platform/scenes/Scene.h"

#include <algorithm>

#include "platform/objects/GameObject.h"

namespace platform {

void Scene::RemoveRoot(const GameObject& root) {
    std::erase_if(roots_, [&](const auto& own) { return own.get() == &root; });
}

}  // namespace platform
