/*
 * Adds up zone upgrades by triple through one shared summing helper. The active query reads the
 * single zone it is given, and the passive query collects the built zones and applies the reach
 * rules on top. Sums are computed from the upgrades at each call and nothing is cached, so a
 * change in an upgrade's bonus value shows in the next query.
 */
#include "salon/rules/employees/bonus/ZonesBonusService.h"

#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::rules {
namespace {

// Sums GetBonusValue over the zone's upgrades of that type and triple that the filter accepts.
template <class Filter>
float SumUpgrades(const UpgradeableZoneController& zone, eUpgradeType type, eUpgradeSystemType system,
                  eUpgradeSubSystemType subSystem, eUpgradeResourceType resource, const Filter& accept) {
    // A zone may have no upgrades object at all; it then counts as 0.
    const auto* upgrades = zone.Upgrades();
    if (!upgrades) return 0.0f;
    float sum = 0.0f;
    for (const auto& [id, upgrade] : upgrades->Upgrades()) {
        // The map can hold empty pointers, which are passed over before the model is read.
        if (!upgrade) continue;
        const auto& model = *upgrade->Model();
        // Type and triple must match exactly; the filter comes last and sees only upgrades that
        // passed these tests.
        if (model.Type() == type && model.UpgradeSystemType() == system &&
            model.UpgradeSubSystemType() == subSystem && model.UpgradeResourceType() == resource &&
            accept(model)) {
            sum += upgrade->GetBonusValue();
        }
    }
    return sum;
}

}  // namespace

float ZonesBonusService::GetActiveBonusFromZone(const UpgradeableZoneController& zone,
                                                eUpgradeSystemType system, eUpgradeSubSystemType subSystem,
                                                eUpgradeResourceType resource) const {
    // Every reach is accepted, and the zone is not asked whether it is built.
    return SumUpgrades(zone, eUpgradeType::Active, system, subSystem, resource,
                       [](const UpgradeModel&) { return true; });
}

float ZonesBonusService::GetTotalPassiveBonusFromZones(eUpgradeSystemType system,
                                                       eUpgradeSubSystemType subSystem,
                                                       eUpgradeResourceType resource, eUpgradeReachType reach,
                                                       eWorkAreaType workArea) const {
    if (!zonesSystem_) return 0.0f;
    float sum = 0.0f;
    const auto built = zonesSystem_->Find<UpgradeableZoneController>(
        [](const UpgradeableZoneController& zone) { return zone.IsBuilt(); });
    for (const auto& zone : built) {
        // The work area matters only for reach WorkArea; for another reach the workArea argument
        // has no effect and every built zone is summed.
        const bool inArea = reach != eUpgradeReachType::WorkArea || zone->Model()->WorkArea == workArea;
        if (!inArea) continue;
        // The upgrade's own reach must equal the requested one, so a WorkArea query leaves out
        // upgrades of a wider reach even in a matching zone. A caller that wants several reaches
        // has to query each and add the results.
        sum += SumUpgrades(*zone, eUpgradeType::Passive, system, subSystem, resource,
                           [reach](const UpgradeModel& model) { return model.UpgradeReachType() == reach; });
    }
    return sum;
}

}  // namespace salon::rules
