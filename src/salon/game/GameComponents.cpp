#include "salon/game/GameComponents.h"

#include "core/assets/AssetComponents.h"
#include "data/server/ServerComponents.h"
#include "services/ServicesComponents.h"

namespace salon::game {

void RegisterGameComponents(platform::ComponentRegistry& registry) {
    data::server::RegisterServerComponents(registry);
    services::RegisterServicesComponents(registry);
    core::assets::RegisterAssetComponents(registry);
}

}  // namespace salon::game
