#pragma once

namespace platform::fsm {

class ActionRegistry;

namespace actions {

// Registers the stock actions for authored graphs: "Wait", "SendEvent", "SetIntValue", "SetFloatValue",
// "SetBoolValue", "SetStringValue", "IntCompare", "FloatCompare", "BoolTest", "StringCompare", "RandomEvent"
// and "Log".
void RegisterStockActions(ActionRegistry& registry);

}  // namespace actions
}  // namespace platform::fsm
