#pragma once

#include <string>
#include <string_view>

#include "platform/physics/Collider.h"

namespace platform::physics {

// A sphere around `center` (in the object's space); the radius grows with the largest axis of the scale.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    Vector3 center;
    float radius = 0.5f;

    [[nodiscard]] Shape worldShape() const override;
    [[nodiscard]] ShapeInputs Inputs() const override { return {center, {radius, 0, 0}}; }
    static constexpr std::string_view kTypeName = "SphereCollider";
    template <class V>
    void Describe(V& v) {
        Collider::Describe(v);
        v("center", center);
        v("radius", radius);
    }
};

}  // namespace platform::physics
