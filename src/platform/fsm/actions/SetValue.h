#pragma once

#include <string_view>
#include <type_traits>

#include "platform/fsm/Action.h"
#include "platform/fsm/ParamVisitor.h"

namespace platform::fsm::actions {

// Stores `value` into the variable that `variable` references; once on entry, or on every step when
// `everyFrame`. Registered as "SetIntValue", "SetFloatValue", "SetBoolValue" and "SetStringValue".
template <class T>
class SetValue : public Action {
  public:
    static constexpr std::string_view kTypeName = std::is_same_v<T, int>     ? "SetIntValue"
                                                  : std::is_same_v<T, float> ? "SetFloatValue"
                                                  : std::is_same_v<T, bool>  ? "SetBoolValue"
                                                                             : "SetStringValue";

    Param<T> variable;
    Param<T> value;
    BoolParam everyFrame;

    void Describe(ParamVisitor& v) override {
        v(Output("variable"), variable);
        v(Required("value"), value);
        v("everyFrame", everyFrame);
    }
    void OnEnter() override {
        variable.SetValue(value.Value());
        if (!everyFrame.Value()) Finish();
    }
    void OnUpdate() override { variable.SetValue(value.Value()); }
};

using SetIntValue = SetValue<int>;
using SetFloatValue = SetValue<float>;
using SetBoolValue = SetValue<bool>;
using SetStringValue = SetValue<std::string>;

}  // namespace platform::fsm::actions
