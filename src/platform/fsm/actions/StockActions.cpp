/*
 * Fills a registry with the built-in action types, so that they can be created for authored
 * graphs.
 */
#include "platform/fsm/actions/StockActions.h"

#include "platform/fsm/ActionRegistry.h"
#include "platform/fsm/actions/Compare.h"
#include "platform/fsm/actions/LogMessage.h"
#include "platform/fsm/actions/RandomEvent.h"
#include "platform/fsm/actions/SendEventAction.h"
#include "platform/fsm/actions/SetValue.h"
#include "platform/fsm/actions/Wait.h"

namespace platform::fsm::actions {

void RegisterStockActions(ActionRegistry& registry) {
    registry.Register<Wait>();
    registry.Register<SendEventAction>();
    // These four are one template whose kTypeName depends on T. Any type besides int, float and
    // bool gets "SetStringValue", so a further instantiation needs its own name there first.
    registry.Register<SetIntValue>();
    registry.Register<SetFloatValue>();
    registry.Register<SetBoolValue>();
    registry.Register<SetStringValue>();
    registry.Register<IntCompare>();
    registry.Register<FloatCompare>();
    registry.Register<BoolTest>();
    registry.Register<StringCompare>();
    registry.Register<RandomEvent>();
    registry.Register<LogMessage>();
}

}  // namespace platform::fsm::actions
