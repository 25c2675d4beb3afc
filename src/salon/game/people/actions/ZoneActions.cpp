/*
 * Picks the zone a person belongs to, drops it, and answers questions about it. The assigning
 * actions filter the zones system and hand the result to Associate(), which passes it to the
 * person's zone sub-controller; the checks on the person read it back through AssociatedZone(). A
 * search that finds nothing leaves the earlier association in place, so a graph that must not keep
 * the old zone has to run FreeZone first.
 */
#include "salon/game/people/actions/ZoneActions.h"

#include <algorithm>
#include <array>
#include <limits>

#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "salon/rules/people/PeopleZoneAssociatedSubController.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/people/VeskoPeopleView.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/views/VeskoZoneView.h"

namespace salon::game::people::actions {

namespace {

using rules::VeskoZoneController;

// These are compared with the id of a zone's template record, not with the zone's own id; the
// array size has to grow with the list.
constexpr std::array<std::string_view, 2> kWaitingAreaIds = {"B_WAITING_AREA", "B_TAVERN_COUNTER"};

std::shared_ptr<modules::zones::Primary::IZonesSystem> Zones(platform::DiContainer& container) {
    return container.TryResolve<modules::zones::Primary::IZonesSystem>();
}

// A null zone is ignored, which lets callers pass a failed search straight in without losing the
// person's present zone.
void Associate(rules::VeskoPeopleController& person, const std::shared_ptr<VeskoZoneController>& zone) {
    if (zone && person.ZoneAssociated()) person.ZoneAssociated()->AssociateZone(zone);
}

std::shared_ptr<VeskoZoneController> AssociatedZone(const rules::VeskoPeopleController& person) {
    return person.ZoneAssociated() ? person.ZoneAssociated()->AssociatedZone() : nullptr;
}

// The point a zone is measured from: its view's entry point, else its level object; none without either.
std::optional<platform::Vector3> ReferencePoint(const VeskoZoneController& zone) {
    // The level object is consulted only when there is no entry point; a zone with a view but no
    // live blueprint instance then has no point at all.
    if (const auto entry = ZoneEntryPoint(zone)) return entry->position;
    const auto* view = dynamic_cast<const rules::VeskoZoneView*>(zone.View().Get());
    const auto instance = view ? view->BlueprintInstance() : nullptr;
    if (const auto* object = instance.Get()) return object->transform().position();
    return std::nullopt;
}

// The square root is left out, as only the order of distances matters: offsets 3, 0, 4 give 25 in
// place of 5.
float SquaredDistance(platform::Vector3 a, platform::Vector3 b) {
    const float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

}  // namespace

void AssignClosestZoneOfType::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("zoneType"), zoneType);
}

void AssignClosestZoneOfType::Inject(platform::DiContainer& container) { zones_ = Zones(container); }

void AssignClosestZoneOfType::OnEnterWith(rules::VeskoPeopleController& person) {
    Finish();
    // Distances are measured from the person's view, so a person without one keeps its zone.
    const auto* view = person.View().Get();
    if (!zones_ || !view) return;
    const auto from = view->Position();
    std::shared_ptr<VeskoZoneController> closest;
    float best = std::numeric_limits<float>::max();
    for (const auto& zone : zones_->Find<VeskoZoneController>([this](const VeskoZoneController& z) {
             // A built zone under an unbuilt parent is left out as well.
             return z.ZoneType() == zoneType && z.IsBuilt() && z.IsParentBuilt();
         })) {
        const auto point = ReferencePoint(*zone);
        if (!point) continue;
        const float distance = SquaredDistance(*point, from);
        // Strictly less keeps the earlier zone on a tie: with squared distances 25, 9, 9 the
        // second zone is chosen and the third does not replace it.
        if (distance < best) {
            best = distance;
            closest = zone;
        }
    }
    Associate(person, closest);
}

void AssignFirstZoneOfType::Describe(platform::fsm::ParamVisitor& v) {
    v(platform::fsm::Required("zoneType"), zoneType);
    v("ShouldBeSameWorkArea", ShouldBeSameWorkArea);
}

void AssignFirstZoneOfType::Inject(platform::DiContainer& container) { zones_ = Zones(container); }

void AssignFirstZoneOfType::OnEnterWith(rules::VeskoPeopleController& person) {
    Finish();
    if (!zones_) return;
    const bool sameArea = ShouldBeSameWorkArea.Value();
    const auto area = person.veskoModel().WorkArea;
    Associate(person, zones_->FindFirst<VeskoZoneController>([&](const VeskoZoneController& zone) {
        // The work area is compared only when sameArea is set; otherwise the type alone decides.
        return zone.ZoneType() == zoneType && (!sameArea || zone.veskoModel()->WorkArea == area);
    }));
}

void AssignWorkAreaWaitingZone::Inject(platform::DiContainer& container) { zones_ = Zones(container); }

void AssignWorkAreaWaitingZone::OnEnterWith(rules::VeskoPeopleController& person) {
    Finish();
    if (!zones_) return;
    const auto area = person.veskoModel().WorkArea;
    const auto zone = zones_->FindFirst<rules::UpgradeableZoneController>(
        [area](const rules::UpgradeableZoneController& candidate) {
            const auto& record = candidate.model()->templateModel;
            // A zone without a template record cannot match, and testing the record first keeps
            // its id from being read through null.
            const bool waiting = record && std::find(kWaitingAreaIds.begin(), kWaitingAreaIds.end(),
                                                     record->id) != kWaitingAreaIds.end();
            return waiting && candidate.IsBuilt() && candidate.veskoModel()->WorkArea == area;
        });
    Associate(person, zone);
}

void FreeZone::OnEnterWith(rules::VeskoPeopleController& person) {
    if (person.ZoneAssociated()) person.ZoneAssociated()->FreeZone();
    Finish();
}

void CheckAssignedZoneType::Describe(platform::fsm::ParamVisitor& v) {
    FlowConditionalPeopleControllerAction::Describe(v);
    v(platform::fsm::Required("zoneType"), zoneType);
}

bool CheckAssignedZoneType::Condition() {
    const auto zone = AssociatedZone(*PeopleController());
    // Having no zone answers false, even when zoneType is Unknown.
    return zone && zone->ZoneType() == zoneType;
}

bool HasZoneAssociated::Condition() { return AssociatedZone(*PeopleController()) != nullptr; }

void IsQuarterAreaBuilt::Inject(platform::DiContainer& container) { zones_ = Zones(container); }

bool IsQuarterAreaBuilt::Condition() {
    if (!zones_) return false;
    // Building is tested after the search, so only the first match counts: if that one is unbuilt
    // the answer is false, even when a later one is built.
    const auto zone = zones_->FindFirst<VeskoZoneController>(
        [](const VeskoZoneController& z) { return z.ZoneType() == rules::eZoneType::QuarterArea; });
    return zone && zone->IsBuilt();
}

}  // namespace salon::game::people::actions
