#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/physics/IFixedStepListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/values/Vector.h"

namespace core {

// Turns the rigid body of its object every physics step by Axis x RotationSpeed x step time (Euler degrees,
// about the body's own axes), through the body's kinematic rotation move.
class Rotate : public platform::Cloneable<Rotate>, public platform::physics::IFixedStepListener {
  public:
    float RotationSpeed = 0;  // degrees per second
    platform::Vector3 Axis;

    void FixedUpdate(float fixedDeltaTime) override;
    static constexpr std::string_view kTypeName = "Rotate";

  protected:
    void Awake() override;

  private:
    platform::Ref<platform::physics::Rigidbody> body_;
};

}  // namespace core
