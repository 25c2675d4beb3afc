/*
 * Lets a TutorialController tell the rest of the game that a step or a whole tutorial is done.
 */
#pragma once

#include <string>

namespace modules::tutorials::Secondary {

class ITutorialEventsListener {
  public:
    virtual ~ITutorialEventsListener() = default;
    virtual void OnTutorialStepCompleted(const std::string& tutorialId, int step) = 0;
    virtual void OnTutorialFinished(const std::string& tutorialId) = 0;
};

}  // namespace modules::tutorials::Secondary
