/*
 * Hands out the scene's owned roots as weak handles and gives up ownership of one, matched by
 * address.
 */
#include "platform/objects/Scene.h"

#include <algorithm>

#include "platform/objects/GameObject.h"

namespace platform {

std::vector<Ref<GameObject>> Scene::rootObjects() const { return {roots_.begin(), roots_.end()}; }

void Scene::RemoveRoot(const GameObject& root) {
    std::erase_if(roots_, [&](const auto& own) { return own.get() == &root; });
}

}  // namespace platform
