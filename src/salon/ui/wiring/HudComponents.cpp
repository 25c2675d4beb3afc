#include "salon/ui/wiring/HudComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "salon/ui/hud/ManagersWidget.h"
#include "salon/ui/hud/counters/CurrencyWidget.h"
#include "salon/ui/hud/counters/ReputationWidget.h"
#include "salon/ui/hud/counters/StuffWidget.h"

namespace salon::ui {

void RegisterHudComponents(platform::ComponentRegistry& registry) {
    registry.Register<hud::CurrencyWidget>();
    registry.Register<hud::ReputationWidget>();
    registry.Register<hud::StuffWidget>();
    registry.Register<hud::ManagersWidget>();
}

}  // namespace salon::ui
