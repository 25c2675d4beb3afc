#pragma once

#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/ParamVisitor.h"

namespace platform::fsm::actions {

// Waits `time` seconds of frame time (real time when `realTime`), then finishes and sends `finishEvent`.
// Time is counted per step of the machine, from the step after the state was entered.
class Wait : public Action {
    // First, beside what a step reads of the base and the parameters.
    float elapsed_ = 0.0f;

  public:
    static constexpr std::string_view kTypeName = "Wait";

    FloatParam time;
    BoolParam realTime;
    EventParam finishEvent;

    void Describe(ParamVisitor& v) override {
        v(Required("time"), time);
        v("realTime", realTime);
        v("finishEvent", finishEvent);
    }
    void OnEnter() override;
    void OnUpdate() override;

  private:
    void Done();
};

}  // namespace platform::fsm::actions
