#pragma once

#include <memory>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/physics/Shapes.h"

namespace platform::physics {

class Rigidbody;

// A collision shape on a scene object, placed by the object's transform. A trigger collider reports
// contacts (ITriggerListener) instead of blocking; the physics world finds colliders of live, active
// objects by itself.
class Collider : public Component {
  public:
    [[nodiscard]] bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger) { isTrigger_ = trigger; }

    // The shape in world space, from the current transform.
    [[nodiscard]] virtual Shape worldShape() const = 0;
    // What the world shape is made of besides the transform: equal inputs on an unchanged transform chain
    // give the same world shape.
    struct ShapeInputs {
        Vector3 center;
        Vector3 extent;
        bool operator==(const ShapeInputs&) const = default;
    };
    [[nodiscard]] virtual ShapeInputs Inputs() const = 0;
    // The body the collider moves with: one on its object or the nearest above it.
    [[nodiscard]] Ref<Rigidbody> attachedRigidbody() const;

    // Scene field "isTrigger", for the described colliders.
    template <class V>
    void Describe(V& v) {
        v.Custom("isTrigger", [this](const auto& in) {
            bool trigger = isTrigger_;
            if (in(trigger)) isTrigger_ = trigger;
        });
    }

  private:
    bool isTrigger_ = false;
};

}  // namespace platform::physics
