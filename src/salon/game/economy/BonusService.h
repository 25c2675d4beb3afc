/*
 * Declares the service that game rules query for upgrade and employee bonuses through two
 * interfaces, IBonusService and IBoostingBonusService. Everything it knows comes through three
 * replaceable functions held in Sources, given directly or built from the two bonus services. The
 * public queries choose the system, sub-system, resource and area, and the private helpers do the
 * lookups and add them up. No query changes the object.
 */
#pragma once

#include <functional>
#include <memory>

#include "salon/rules/economy/boosting/Secondary/IBoostingBonusService.h"
#include "salon/rules/styles/StyleEnums.h"
#include "salon/rules/zones/Primary/IBonusService.h"

namespace salon::rules {
// Declared only by name, as this header just passes shared pointers to them; their members are
// used in the source file.
class EmployeesBonusService;
class ZonesBonusService;
}  // namespace salon::rules

namespace salon::game::economy {

// Adds up the matching bonuses of the zones' upgrades (passive ones of every zone, active ones of the
// serving chair) and of the employee. A missing chair, employee or client adds nothing; without an
// employee its work area's upgrades add nothing either.
class BonusService final : public rules::IBonusService, public rules::Secondary::IBoostingBonusService {
  public:
    using System = rules::eUpgradeSystemType;
    using Sub = rules::eUpgradeSubSystemType;
    using Resource = rules::eUpgradeResourceType;
    using Reach = rules::eUpgradeReachType;
    using Area = rules::eWorkAreaType;

    // The three sums the queries are made of.
    struct Sources {
        // Passive upgrades, looked up by reach and work area as well; no particular zone is named.
        std::function<float(System, Sub, Resource, Reach, Area)> passive;
        // Active upgrades of one given zone. It takes a reference, so A has to rule out a null
        // chair before calling.
        std::function<float(const rules::UpgradeableZoneController&, System, Sub, Resource)> active;
        // The employee's own bonus, again by reference, with E making the null check. Any of the
        // three functions may be left empty and then counts as 0.
        std::function<float(const rules::EmployeeController&, System, Sub, Resource)> employee;
    };

    // Takes the functions as they are, so a caller can supply plain lambdas without either bonus
    // service.
    explicit BonusService(Sources sources) : sources_(std::move(sources)) {}
    BonusService(std::shared_ptr<rules::EmployeesBonusService> employeesBonus,
                 std::shared_ptr<rules::ZonesBonusService> zonesBonus);

    // Both pointers may be null and are only used during the call, not kept.
    [[nodiscard]] float GetStyleBonus(const rules::StyleController& style,
                                      const rules::UpgradeableZoneController* chair,
                                      const rules::EmployeeController* employee,
                                      Resource resource) const override;
    [[nodiscard]] float GetWaitingAreaTimeBonus(Area workArea) const override;
    [[nodiscard]] float GetSellingStandBonus(Sub subSystem, Resource resource) const override;
    [[nodiscard]] float GetShampooBonus(const rules::UpgradeableZoneController* shampooChair,
                                        const rules::EmployeeController* employee, Sub subSystem,
                                        Resource resource) const override;
    [[nodiscard]] float GetClientGenerationBonus(Sub subSystem) const override;
    [[nodiscard]] float GetBoostingBonus(Resource resource) const override;
    [[nodiscard]] float GetMinigameBonus() const override;
    [[nodiscard]] float GetMarketingBonus(Resource resource) const override;
    [[nodiscard]] float GetTavernTickBonus(Sub subSystem) const override;
    [[nodiscard]] float GetTavernTimeBonus(const rules::ClientController* client) const override;
    [[nodiscard]] float GetTavernMoneyBonus(const rules::UpgradeableZoneController* chair,
                                            const rules::ClientController* client) const override;

    // Static, since the mapping needs no sources; the sub-system conversion next to it is also
    // called from a free helper in the source file.
    [[nodiscard]] static System ConvertToUpgradeSystemType(rules::eStyleType type);
    [[nodiscard]] static Sub ConvertToUpgradeSubSystemType(rules::eStyleCategory category);

  private:
    // The defaults make the short call P(system, sub, resource) a salon-wide lookup. For a
    // work-area lookup, pass both reach and area, as PBoth does.
    [[nodiscard]] float P(System system, Sub sub, Resource resource, Reach reach = Reach::Global,
                          Area area = Area::None) const;
    // Salon-wide plus the work area's own.
    [[nodiscard]] float PBoth(System system, Sub sub, Resource resource, Area area) const;
    [[nodiscard]] float A(const rules::UpgradeableZoneController* chair, System system, Sub sub,
                          Resource resource) const;
    [[nodiscard]] float E(const rules::EmployeeController* employee, System system, Sub sub,
                          Resource resource) const;
    // The six terms of one sub-system of a style bonus.
    [[nodiscard]] float StyleTerms(System system, Sub sub, const rules::UpgradeableZoneController* chair,
                                   const rules::EmployeeController* employee, Resource resource) const;

    // Set at construction and not reassigned afterwards; the functions in it may own the services
    // they call.
    Sources sources_;
};

}  // namespace salon::game::economy
