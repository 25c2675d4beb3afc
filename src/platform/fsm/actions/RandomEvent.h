#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/Action.h"
#include "platform/fsm/ParamVisitor.h"

namespace platform::fsm::actions {

// Random branch: sends one of `events`, each as likely, and finishes. No events: just finishes.
class RandomEvent : public Action {
  public:
    static constexpr std::string_view kTypeName = "RandomEvent";

    std::vector<std::string> events;

    void Describe(ParamVisitor& v) override { v("events", events); }
    void OnEnter() override;
};

}  // namespace platform::fsm::actions
