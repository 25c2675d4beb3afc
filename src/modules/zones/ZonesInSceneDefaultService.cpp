/*
 * Searches the world for zone views on every call and returns them as interface references, in
 * search order, with nothing cached.
 */
#include "modules/zones/ZonesInSceneDefaultService.h"

#include "modules/zones/ZoneView.h"
#include "platform/objects/World.h"

namespace modules::zones {

std::vector<platform::Ref<Secondary::IZoneView>> ZonesInSceneDefaultService::FindZoneViewsInScene() {
    std::vector<platform::Ref<Secondary::IZoneView>> views;
    for (const auto& view : world_.FindObjectsOfType<ZoneView>()) views.emplace_back(view);
    return views;
}

}  // namespace modules::zones
