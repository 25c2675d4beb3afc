/*
 * Answers each bonus query by adding up a few lookups, each keyed by system, sub-system and
 * resource. P, A and E wrap the passive, active and employee sources and turn a missing source or
 * subject into 0, so the public queries can add terms without checks of their own. PBoth and
 * StyleTerms combine those lookups for the waiting-area, tavern and style queries. Nothing is
 * cached, so each query asks the sources afresh.
 */
#include "salon/game/economy/BonusService.h"

#include "salon/rules/clients/ClientController.h"
#include "salon/rules/clients/PeopleRequestsSubController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/bonus/EmployeesBonusService.h"
#include "salon/rules/employees/bonus/ZonesBonusService.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::game::economy {

// Wraps the two services as the source functions. A null service leaves its functions empty, which
// P, A and E read as a bonus of 0.
BonusService::BonusService(std::shared_ptr<rules::EmployeesBonusService> employeesBonus,
                           std::shared_ptr<rules::ZonesBonusService> zonesBonus) {
    if (zonesBonus) {
        // The lambdas capture the shared pointer by value, so the service lives at least as long
        // as these functions do.
        sources_.passive = [zonesBonus](System system, Sub sub, Resource resource, Reach reach, Area area) {
            return zonesBonus->GetTotalPassiveBonusFromZones(system, sub, resource, reach, area);
        };
        sources_.active = [zonesBonus](const rules::UpgradeableZoneController& zone, System system, Sub sub,
                                       Resource resource) {
            return zonesBonus->GetActiveBonusFromZone(zone, system, sub, resource);
        };
    }
    if (employeesBonus) {
        sources_.employee = [employeesBonus](const rules::EmployeeController& employee, System system,
                                             Sub sub, Resource resource) {
            return employeesBonus->GetTotalBonusFromEmployee(employee, system, sub, resource);
        };
    }
}

// Anything other than Beard counts as Hair, including a style type added later.
BonusService::System BonusService::ConvertToUpgradeSystemType(rules::eStyleType type) {
    return type == rules::eStyleType::Beard ? System::Beard : System::Hair;
}

BonusService::Sub BonusService::ConvertToUpgradeSubSystemType(rules::eStyleCategory category) {
    switch (category) {
        case rules::eStyleCategory::Basic:
            return Sub::Basic;
        case rules::eStyleCategory::Advanced:
            return Sub::Advanced;
        case rules::eStyleCategory::Elaborated:
            return Sub::Elaborated;
        // Categories not named above fall back to General, so a new category needs its own case to
        // get bonuses of its own.
        default:
            return Sub::General;
    }
}

float BonusService::P(System system, Sub sub, Resource resource, Reach reach, Area area) const {
    return sources_.passive ? sources_.passive(system, sub, resource, reach, area) : 0.0f;
}

// Adds two separate lookups, one with the default reach Global and area None, one for the given
// work area. With 0.10 salon-wide and 0.05 for the area the result is 0.15.
float BonusService::PBoth(System system, Sub sub, Resource resource, Area area) const {
    return P(system, sub, resource) + P(system, sub, resource, Reach::WorkArea, area);
}

// The chair is tested before it is dereferenced, so callers may pass null; E does the same for the
// employee.
float BonusService::A(const rules::UpgradeableZoneController* chair, System system, Sub sub,
                      Resource resource) const {
    return chair && sources_.active ? sources_.active(*chair, system, sub, resource) : 0.0f;
}

float BonusService::E(const rules::EmployeeController* employee, System system, Sub sub,
                      Resource resource) const {
    return employee && sources_.employee ? sources_.employee(*employee, system, sub, resource) : 0.0f;
}

// Expects a concrete system such as Hair or Beard: the Global terms are added on top, so passing
// Global itself would count them twice.
float BonusService::StyleTerms(System system, Sub sub, const rules::UpgradeableZoneController* chair,
                               const rules::EmployeeController* employee, Resource resource) const {
    float total = E(employee, system, sub, resource) + P(system, sub, resource) +
                  P(System::Global, sub, resource) + A(chair, system, sub, resource);
    // The work area is known only through the employee. If every lookup gave 0.1, a chair and an
    // employee would make 0.6, and a chair alone 0.3.
    if (employee) {
        const Area area = employee->veskoModel().WorkArea;
        total += P(system, sub, resource, Reach::WorkArea, area) +
                 P(System::Global, sub, resource, Reach::WorkArea, area);
    }
    return total;
}

// Sums the general terms and those of the style's category. An Advanced beard style takes Beard
// with General, then Beard with Advanced, each including its Global counterparts.
float BonusService::GetStyleBonus(const rules::StyleController& style,
                                  const rules::UpgradeableZoneController* chair,
                                  const rules::EmployeeController* employee, Resource resource) const {
    const System system = ConvertToUpgradeSystemType(style.Type());
    // A style without a category counts its general bonuses twice.
    return StyleTerms(system, Sub::General, chair, employee, resource) +
           StyleTerms(system, ConvertToUpgradeSubSystemType(style.Category()), chair, employee, resource);
}

float BonusService::GetWaitingAreaTimeBonus(Area workArea) const {
    return PBoth(System::Global, Sub::Waiting, Resource::Time, workArea);
}

// Salon-wide passive upgrades only; those with work-area reach are not part of this sum.
float BonusService::GetSellingStandBonus(Sub subSystem, Resource resource) const {
    return P(System::SellingStand, subSystem, resource);
}

// Uses the serving chair and the employee under the Global system, with no passive zone upgrades
// added.
float BonusService::GetShampooBonus(const rules::UpgradeableZoneController* shampooChair,
                                    const rules::EmployeeController* employee, Sub subSystem,
                                    Resource resource) const {
    return A(shampooChair, System::Global, subSystem, resource) +
           E(employee, System::Global, subSystem, resource);
}

float BonusService::GetClientGenerationBonus(Sub subSystem) const {
    return P(System::ClientGeneration, subSystem, Resource::Fidelity);
}

float BonusService::GetBoostingBonus(Resource resource) const {
    return P(System::Boost, Sub::General, resource);
}

float BonusService::GetMinigameBonus() const { return P(System::Minigame, Sub::General, Resource::MaxGauge); }

float BonusService::GetMarketingBonus(Resource resource) const {
    return P(System::Marketing, Sub::General, resource);
}

// Tavern queries take CoffeeShop as the work area, so its own upgrades add to the salon-wide ones.
float BonusService::GetTavernTickBonus(Sub subSystem) const {
    return PBoth(System::BarWaiting, subSystem, Resource::Chance, Area::CoffeeShop);
}

namespace {

// A client without a requests part is treated as asking for Basic. The result picks the sub-system
// for both the time and the money bonus, so the two stay in step.
BonusService::Sub HighestRequestedSub(const rules::ClientController& client) {
    const auto& requests = client.Requests();
    return BonusService::ConvertToUpgradeSubSystemType(requests ? requests->HighestCategoryFromRequests()
                                                                : rules::eStyleCategory::Basic);
}

}  // namespace

float BonusService::GetTavernTimeBonus(const rules::ClientController* client) const {
    if (!client) return 0.0f;
    return PBoth(System::BarWaiting, HighestRequestedSub(*client), Resource::Time, Area::CoffeeShop);
}

// Without a client the result is 0 even if a chair is given, because the sub-system comes from the
// client's requests. A null chair only drops the last term.
float BonusService::GetTavernMoneyBonus(const rules::UpgradeableZoneController* chair,
                                        const rules::ClientController* client) const {
    if (!client) return 0.0f;
    const Sub sub = HighestRequestedSub(*client);
    return PBoth(System::BarWaiting, sub, Resource::Money, Area::CoffeeShop) +
           A(chair, System::BarWaiting, sub, Resource::Money);
}

}  // namespace salon::game::economy
