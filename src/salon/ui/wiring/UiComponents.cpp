#include "salon/ui/wiring/UiComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "salon/ui/framework/ShowUpMenuAnimation.h"
#include "salon/ui/framework/SlideBottomMenuAnimation.h"
#include "salon/ui/framework/VeskoUIInstaller.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"

namespace salon::ui {

void RegisterUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<framework::VeskoUISystem>();
    registry.Register<framework::VeskoUIInstaller>();
    registry.Register<framework::ShowUpMenuAnimation>();
    registry.Register<framework::SlideBottomMenuAnimation>();
    registry.Register<hud::VeskoHeaderWidget>();
}

}  // namespace salon::ui
