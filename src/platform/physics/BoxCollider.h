#pragma once

#include <string>
#include <string_view>

#include "platform/physics/Collider.h"

namespace platform::physics {

// A box of `size` around `center` (in the object's space), turned and scaled with the object.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
  public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    [[nodiscard]] Shape worldShape() const override;
    [[nodiscard]] ShapeInputs Inputs() const override { return {center, size}; }
    static constexpr std::string_view kTypeName = "BoxCollider";
    template <class V>
    void Describe(V& v) {
        Collider::Describe(v);
        v("center", center);
        v("size", size);
    }
};

}  // namespace platform::physics
