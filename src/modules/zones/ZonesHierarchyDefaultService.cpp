/*
 * Joins zones into a tree by matching view references, so zones must be created and bound to their
 * views beforehand.
 */
#include "modules/zones/ZonesHierarchyDefaultService.h"

namespace modules::zones {

void ZonesHierarchyDefaultService::ResolveHierarchy() {
    if (!zonesSystem_) return;
    // A copy, so zones registered or removed during the loop do not disturb it.
    const auto zones = zonesSystem_->Zones();
    for (const auto& zone : zones) {
        const auto* view = zone->baseView().Get();
        const auto parentView = view ? view->ParentZoneView() : platform::Ref<Secondary::IZoneView>();
        if (parentView) {
            const auto parent = zonesSystem_->FindFirst(
                [&](const ZoneController& candidate) { return candidate.baseView() == parentView; });
            if (parent && parent->Hierarchy()) parent->Hierarchy()->Add(zone);
        }
        // Comes after the linking above, so the zone already has its parent.
        if (!zone->model()->templateModel->manualLoad) zone->ShowViewCurrentLevel();
    }
}

}  // namespace modules::zones
