/*
 * Joins a stored projection with its object's pose and the engine's screen, and finds the main
 * camera. View works on a copy, so the stored camera does not take on the live pose or size.
 */
#include "platform/camera/SceneCamera.h"

#include "platform/engine/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"

namespace platform {

float SceneCamera::aspect() const {
    // Without a world, a screen or a positive screen height, the stored pixel size decides.
    if (const Screen* screen = GetWorld() ? GetWorld()->screen() : nullptr; screen && screen->height > 0)
        return static_cast<float>(screen->width) / static_cast<float>(screen->height);
    return camera.aspect();
}

Camera SceneCamera::View() const {
    Camera view = camera;
    if (const auto* place = transform()) {
        view.position = place->position();
        view.rotation = place->rotation();
    }
    if (const Screen* screen = GetWorld() ? GetWorld()->screen() : nullptr) {
        view.pixelWidth = screen->width;
        view.pixelHeight = screen->height;
    }
    return view;
}

Ref<SceneCamera> SceneCamera::Main(const World& world) {
    for (const auto& object : world.FindGameObjectsWithTag(kMainCameraTag)) {
        const auto target = object.Get();
        if (!target) continue;
        const auto found = target->GetComponent<SceneCamera>();
        // A disabled camera does not end the search; the next tagged object is tried.
        if (found && found->enabled()) return found;
    }
    return {};
}

}  // namespace platform
