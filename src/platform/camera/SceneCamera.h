#pragma once

#include <string>
#include <string_view>

#include "platform/camera/Camera.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace platform {

class World;

// A camera placed in a scene. The main camera is the first enabled one on an active object tagged
// "MainCamera". It renders to the whole screen, so its aspect is the screen's while it is live.
class SceneCamera : public Cloneable<SceneCamera> {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera camera;

    // Width / height.
    float aspect() const;

    static Ref<SceneCamera> Main(const World& world);

    static constexpr std::string_view kTypeName = "SceneCamera";
};

}  // namespace platform
