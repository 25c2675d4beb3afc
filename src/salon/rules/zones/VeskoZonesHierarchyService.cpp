#include "salon/rules/zones/VeskoZonesHierarchyService.h"

namespace salon::rules {

void VeskoZonesHierarchyService::ResolveHierarchy() {
    if (!zonesSystem_) return;
    // Linking and redrawing walk the registry as it stood when the call began.
    const auto zones = zonesSystem_->Zones();
    for (const auto& zone : zones) {
        const auto* view = zone->baseView().Get();
        const auto parentView =
            view ? view->ParentZoneView() : platform::Ref<modules::zones::Secondary::IZoneView>();
        if (!parentView) continue;
        const auto parent = zonesSystem_->FindFirst([&](const modules::zones::ZoneController& candidate) {
            return candidate.baseView() == parentView;
        });
        if (parent && parent->Hierarchy()) parent->Hierarchy()->Add(zone);
    }
    // Only once every link exists: a parent's redraw reaches its children.
    for (const auto& zone : zones) zone->ShowViewCurrentLevel();
}

}  // namespace salon::rules
