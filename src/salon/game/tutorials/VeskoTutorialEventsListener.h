#pragma once

#include <string>

#include "modules/tutorials/Secondary/ITutorialEventsListener.h"

namespace salon::game::tutorials {

// The game needs no reaction to steps and finishes beyond the progress service's.
class VeskoTutorialEventsListener final : public modules::tutorials::Secondary::ITutorialEventsListener {
  public:
    void OnTutorialStepCompleted(const std::string&, int) override {}
    void OnTutorialFinished(const std::string&) override {}
};

}  // namespace salon::game::tutorials
