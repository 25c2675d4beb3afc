#pragma once

#include <string>

#include "platform/values/Vector.h"

namespace modules::walk::Secondary {

// Hears how a walk goes.
class INavigationEventsListener {
  public:
    virtual ~INavigationEventsListener() = default;
    // The last segment of the path is done.
    virtual void OnNavigationCompleted() = 0;
    // A segment starts; `directionNextPoint` is its direction (zero for a segment without length).
    virtual void OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) = 0;
    // No path could be walked; the walker stands still.
    virtual void OnNavigationError(const std::string& errorMessage) = 0;
};

}  // namespace modules::walk::Secondary
