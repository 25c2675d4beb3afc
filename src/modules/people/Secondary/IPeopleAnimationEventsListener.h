#pragma once

namespace modules::people::Secondary {

// Waits for the end of the animation it asked for.
class IPeopleAnimationEventsListener {
  public:
    virtual ~IPeopleAnimationEventsListener() = default;
    virtual void OnAnimationFinished() = 0;
};

}  // namespace modules::people::Secondary
