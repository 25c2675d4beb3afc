#include "modules/zones/ZonesInSceneDefaultService.h"

#include "modules/zones/ZoneView.h"
#include "platform/objects/World.h"

namespace modules::zones {

std::vector<platform::Ref<Secondary::IZoneView>> ZonesInSceneDefaultService::FindZoneViewsInScene() {
    std::vector<platform::Ref<Secondary::IZoneView>> views;
    for (const auto& root : world_.AllRootObjects()) {
        const auto* object = root.Get();
        if (!object) continue;
        for (const auto& view : object->GetComponentsInChildren<ZoneView>()) views.emplace_back(view);
    }
    return views;
}

}  // namespace modules::zones
