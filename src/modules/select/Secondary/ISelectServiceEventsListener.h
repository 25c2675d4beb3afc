#pragma once

#include "platform/objects/Ref.h"

namespace platform {
class GameObject;
}

namespace modules::select::Secondary {

// Implemented by the game: hears the scene objects a tap selected.
class ISelectServiceEventsListener {
  public:
    virtual ~ISelectServiceEventsListener() = default;
    virtual void OnSceneObjectSelected(const platform::Ref<platform::GameObject>& sceneObject) = 0;
};

}  // namespace modules::select::Secondary
