/*
 * Adds the HUD's component types to the registry passed in: the counters, the managers widget, the
 * main menu itself and the widgets for stories, events, boosters, upgrades, offers and marketing.
 */
#include "salon/ui/wiring/HudComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/hud/ManagersWidget.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/hud/counters/CurrencyWidget.h"
#include "salon/ui/hud/counters/ReputationWidget.h"
#include "salon/ui/hud/counters/StuffWidget.h"

namespace salon::ui {

void RegisterHudComponents(platform::ComponentRegistry& registry) {
    registry.Register<hud::CurrencyWidget>();
    registry.Register<hud::ReputationWidget>();
    registry.Register<hud::StuffWidget>();
    registry.Register<hud::ManagersWidget>();
    registry.Register<hud::VeskoMainMenu>();
    // This type and those after it have no include of their own here; their definitions arrive
    // through the headers above, so removing an include that seems to serve one type can break
    // these lines as well.
    registry.Register<hud::StoriesDisplayerWidget>();
    registry.Register<hud::NewStoriesButtonWidget>();
    registry.Register<hud::StoryElementWidget>();
    registry.Register<hud::NewEventWidget>();
    registry.Register<hud::BoosterWidget>();
    registry.Register<hud::BoosterTimerWidget>();
    registry.Register<hud::BoostWidget>();
    registry.Register<hud::UpgradeableWidget>();
    registry.Register<hud::PremiumOfferWidget>();
    registry.Register<hud::MarketingWidget>();
}

}  // namespace salon::ui
