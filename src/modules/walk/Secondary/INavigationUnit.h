#pragma once

#include "platform/objects/Ref.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform {
class Transform;
}
namespace platform::pathfinding {
class Seeker;
}

namespace modules::walk::Secondary {

// The walking object: where it stands, how fast it walks and turns, and its transform and seeker.
class INavigationUnit {
  public:
    virtual ~INavigationUnit() = default;
    [[nodiscard]] virtual platform::Vector3 Position() const = 0;
    virtual void SetPosition(platform::Vector3 position) = 0;
    [[nodiscard]] virtual platform::Quaternion Rotation() const = 0;
    virtual void SetRotation(platform::Quaternion rotation) = 0;
    // World units per second.
    [[nodiscard]] virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    // Degrees per second.
    [[nodiscard]] virtual float RotationSpeed() const = 0;
    [[nodiscard]] virtual bool IsMoving() const = 0;
    virtual void SetIsMoving(bool moving) = 0;
    // The transform the walk job moves; null once the object is gone.
    [[nodiscard]] virtual platform::Transform* Transform() const = 0;
    [[nodiscard]] virtual platform::Ref<platform::pathfinding::Seeker> PathfindingSeeker() const = 0;
};

}  // namespace modules::walk::Secondary
