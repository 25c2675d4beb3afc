#pragma once

namespace platform::physics {

// A component called at the start of every fixed physics step, before the bodies move.
class IFixedStepListener {
  public:
    virtual ~IFixedStepListener() = default;
    virtual void FixedUpdate(float fixedDeltaTime) = 0;
};

}  // namespace platform::physics
