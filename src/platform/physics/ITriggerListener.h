#pragma once

namespace platform::physics {

class Collider;

// A component told when a collider of another object begins or ends touching a collider of its own object,
// when at least one of the two is a trigger.
class ITriggerListener {
  public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& other) = 0;
};

}  // namespace platform::physics
