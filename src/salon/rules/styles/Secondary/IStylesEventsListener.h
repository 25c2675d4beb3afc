#pragma once

namespace salon::rules::Secondary {

class IStylesEventsListener {
  public:
    virtual ~IStylesEventsListener() = default;
    // A style the player can unlock has not been seen yet.
    virtual void OnNewStyleAvailable() = 0;
};

}  // namespace salon::rules::Secondary
