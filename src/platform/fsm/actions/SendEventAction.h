#pragma once

#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/ParamVisitor.h"

namespace platform::fsm::actions {

// Registered as "SendEvent": sends `sendEvent` to its machine on entry, or at the machine's next step when
// `nextFrame`; finishes at once.
class SendEventAction : public Action {
  public:
    static constexpr std::string_view kTypeName = "SendEvent";

    EventParam sendEvent;
    BoolParam nextFrame;

    void Describe(ParamVisitor& v) override {
        v(Required("sendEvent"), sendEvent);
        v("nextFrame", nextFrame);
    }
    void OnEnter() override;
};

}  // namespace platform::fsm::actions
