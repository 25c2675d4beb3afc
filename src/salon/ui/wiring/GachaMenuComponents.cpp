/*
 * Adds the card-pack result menu, its portrait widget and its card information widget to the
 * registry passed in, keeping the widget headers out of the callers' includes.
 */
#include "salon/ui/wiring/GachaMenuComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/menus/gacha/GachaCardInfoWidget.h"
#include "salon/ui/menus/gacha/GachaCardPortraitWidget.h"
#include "salon/ui/menus/gacha/GachaMenu.h"

namespace salon::ui {

void RegisterGachaMenuComponents(platform::ComponentRegistry& registry) {
    using namespace menus::gacha;
    registry.Register<GachaMenu>();
    registry.Register<GachaCardPortraitWidget>();
    registry.Register<GachaCardInfoWidget>();
}

}  // namespace salon::ui
