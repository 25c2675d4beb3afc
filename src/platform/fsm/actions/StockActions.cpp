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
    registry.Register<Wait>("Wait");
    registry.Register<SendEventAction>("SendEvent");
    registry.Register<SetIntValue>("SetIntValue");
    registry.Register<SetFloatValue>("SetFloatValue");
    registry.Register<SetBoolValue>("SetBoolValue");
    registry.Register<SetStringValue>("SetStringValue");
    registry.Register<IntCompare>("IntCompare");
    registry.Register<FloatCompare>("FloatCompare");
    registry.Register<BoolTest>("BoolTest");
    registry.Register<StringCompare>("StringCompare");
    registry.Register<RandomEvent>("RandomEvent");
    registry.Register<LogMessage>("Log");
}

}  // namespace platform::fsm::actions
