#include "salon/game/GameComponents.h"

#include "core/assets/AssetComponents.h"
#include "core/ui/UiFrameworkComponents.h"
#include "data/server/ServerComponents.h"
#include "platform/ui/UiComponents.h"
#include "services/ServicesComponents.h"

namespace salon::game {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    data::server::RegisterServerComponents(registry);
    services::RegisterServicesComponents(registry);
    core::assets::RegisterAssetComponents(registry);
    platform::ui::RegisterUiComponents(registry);
    core::ui::RegisterUiFrameworkComponents(registry);
}

}  // namespace salon::game
