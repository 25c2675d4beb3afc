/*
 * Declares the callbacks through which a person's navigation reports a reached target, a reached
 * path node, a completed turn or an error.
 */
#pragma once

#include <string>

#include "platform/values/Vector.h"

namespace modules::people {
class PeopleController;
}

namespace modules::people::Secondary {

// Hears how a person's walks and turns go.
class IPeopleNavigationEventsListener {
  public:
    virtual ~IPeopleNavigationEventsListener() = default;
    virtual void OnTargetPointReached(PeopleController& person) = 0;
    virtual void OnPathNodeReached(PeopleController& person, platform::Vector3 directionNextNode) = 0;
    virtual void OnLookDirectionReached(PeopleController& person) = 0;
    // Carries no person, unlike the other callbacks, so a listener shared by several people cannot
    // tell from the call whose navigation failed.
    virtual void OnNavigationError(const std::string& errorMessage) = 0;
};

}  // namespace modules::people::Secondary
