#pragma once

#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"

namespace platform {
class GameObject;
}

namespace salon::rules::Secondary {

// Implemented by the game: the long presses on zones the salon's select service recognises.
class IVeskoSelectServiceEventsListener {
  public:
    virtual ~IVeskoSelectServiceEventsListener() = default;
    // A long press started on the object at that screen position.
    virtual void OnSceneObjectLongTapStart(const platform::Ref<platform::GameObject>& sceneObject,
                                           platform::Vector2 screenPosition) = 0;
    // The press was held long enough.
    virtual void OnSceneObjectLongTapSuccess(const platform::Ref<platform::GameObject>& sceneObject) = 0;
    // The press ended too early; the object may be none.
    virtual void OnSceneObjectLongTapLifted(const platform::Ref<platform::GameObject>& sceneObject) = 0;
    // Progress of the running press: 0 at its start, 1 on success (it can pass 1).
    virtual void OnSceneLongTapProcess(float process) = 0;
};

}  // namespace salon::rules::Secondary
