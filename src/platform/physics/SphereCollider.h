#pragma once

#include <string>

#include "platform/physics/Collider.h"

namespace platform::physics {

// A sphere around `center` (in the object's space); the radius grows with the largest axis of the scale.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    Vector3 center;
    float radius = 0.5f;

    [[nodiscard]] Shape worldShape() const override;
    [[nodiscard]] std::string TypeName() const override { return "SphereCollider"; }
};

}  // namespace platform::physics
