/*
 * Adds the shared button and tab types, a star effect and the splash screen to the registry it is
 * given. These types belong to no single menu, so they are gathered here and not in a menu's own
 * function. RegisterUiComponents calls this before it registers the popups and menus.
 */
#include "salon/ui/wiring/UiButtonComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/framework/buttons/BuyButton.h"
#include "salon/ui/framework/buttons/BuyDiscountButton.h"
#include "salon/ui/framework/buttons/BuyStyleButton.h"
#include "salon/ui/framework/buttons/TabButtonWidget.h"
#include "salon/ui/framework/buttons/TabGroupWidget.h"
#include "salon/ui/framework/buttons/ToggleButton.h"
#include "salon/ui/framework/buttons/UpgradeButton.h"
#include "salon/ui/framework/buttons/VeskoButton.h"
#include "salon/ui/framework/effects/StarsParticleUIEffect.h"
#include "salon/ui/splash/VeskoSplashScreen.h"
#include "salon/ui/widgets/video/VideoButtonWidget.h"

namespace salon::ui {

void RegisterUiButtonComponents(platform::ComponentRegistry& registry) {
    registry.Register<framework::VeskoButton>();
    // The specialised buttons are registered one by one next to VeskoButton; its line does not
    // stand in for theirs.
    registry.Register<framework::BuyButton>();
    registry.Register<framework::BuyDiscountButton>();
    registry.Register<framework::BuyStyleButton>();
    registry.Register<framework::UpgradeButton>();
    registry.Register<framework::ToggleButton>();
    registry.Register<framework::TabButtonWidget>();
    registry.Register<framework::TabGroupWidget>();
    registry.Register<framework::StarsParticleUIEffect>();
    registry.Register<splash::VeskoSplashScreen>();
    registry.Register<widgets::VideoButtonWidget>();
    // The marketing variant is a separate type, registered beside the plain video button.
    registry.Register<widgets::MarketingVideoButtonWidget>();
}

}  // namespace salon::ui
