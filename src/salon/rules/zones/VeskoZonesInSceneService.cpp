/*
 * Collects the salon zone views found in the world, as references to the module's view interface;
 * the list is built anew on each call.
 */
#include "salon/rules/zones/VeskoZonesInSceneService.h"

#include "platform/objects/World.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::rules {

std::vector<platform::Ref<modules::zones::Secondary::IZoneView>>
VeskoZonesInSceneService::FindZoneViewsInScene() {
    std::vector<platform::Ref<modules::zones::Secondary::IZoneView>> views;
    for (const auto& view : world_.FindObjectsOfType<VeskoZoneView>()) views.emplace_back(view);
    return views;
}

}  // namespace salon::rules
