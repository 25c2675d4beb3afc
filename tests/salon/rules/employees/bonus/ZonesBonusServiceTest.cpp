/*
 * Checks how upgrade levels in zones add up to bonus fractions, for one zone's active upgrades and
 * for the passive upgrades across a whole registry. A Salon joins a fake registry, the service
 * that reads it and helpers that fill both. Tests register upgrade records first and then the
 * zones that list them, since the zone helper looks up every listed upgrade to load its level. The
 * service is then queried by system, subsystem and resource, plus reach and work area for the
 * passive total.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "salon/rules/employees/bonus/ZonesBonusService.h"
#include "salon/rules/zones/SalonZoneFakes.h"

namespace employeestest {
namespace {

using namespace salon::rules;
using S = eUpgradeSystemType;
using SS = eUpgradeSubSystemType;
using R = eUpgradeResourceType;

// Only the registry is read.
struct ZonesList : modules::zones::Primary::IZonesSystem {
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    std::shared_ptr<modules::zones::ZoneController> Create(const std::string&, const std::string&) override {
        return nullptr;
    }
    void Remove(const std::string&) override {}
    std::shared_ptr<modules::zones::ZoneController> Find(const std::string&) const override {
        return nullptr;
    }
    std::vector<std::shared_ptr<modules::zones::ZoneController>> Find(const Predicate&) const override {
        return {};
    }
    std::shared_ptr<modules::zones::ZoneController> FindFirst(const Predicate&) const override {
        return nullptr;
    }
    const std::vector<std::shared_ptr<modules::zones::ZoneController>>& Zones() const override {
        return zones;
    }
    // Filled after the service has been built. Zones() hands out this vector by reference, so a
    // call sees the zones added up to then.
    std::vector<std::shared_ptr<modules::zones::ZoneController>> zones;
};

// Every upgrade gives 1 % per level up to its single threshold at 10: level n is worth n / 100.
struct Salon {
    salontest::SalonRig rig;
    std::shared_ptr<ZonesList> zones = std::make_shared<ZonesList>();
    // Declared after zones because members are initialised in declaration order and the service
    // takes that pointer.
    ZonesBonusService service{zones};

    void Upgrade(const std::string& id, const char* type, const char* system, const char* subSystem,
                 const char* resource, const char* reach) {
        auto record = rig.upgrades->Add(id, {10});
        record->type = type;
        record->systemType = system;
        record->subsystemType = subSystem;
        record->resourceType = resource;
        record->reachType = reach;
        record->bonusPerThreshold = {1};
        // Zero extra keeps the bonus linear, and the levels used in the tests stay below the
        // threshold of 10, so expected values are plain sums of levels over 100.
        record->extraBonusOnThreshold = {0};
    }
    std::shared_ptr<UpgradeableZoneController> Zone(const std::string& id, const char* workArea, bool built,
                                                    const std::vector<std::pair<std::string, int>>& levels) {
        auto record = salontest::SalonRig::Record(id);
        record->workArea = workArea;
        // The ids go on the record before the controller is made from it, so that the lookups
        // further down find an upgrade for each one; their result is dereferenced without a check.
        for (const auto& [upgrade, level] : levels) record->upgrades.push_back(upgrade);
        auto zone = rig.Make<UpgradeableZoneController>(id, record);
        // Level 0 is what makes a zone unbuilt for the passive total.
        zone->model()->level = built ? 1 : 0;
        for (const auto& [upgrade, level] : levels) zone->Upgrades()->Find(upgrade)->Load({upgrade, level});
        zones->zones.push_back(zone);
        return zone;
    }
};

TEST(ZonesBonusServiceTest, ActiveUpgradesCountForTheirOwnZoneOnlyAndByExactTriple) {
    Salon salon;
    salon.Upgrade("CHAIR_SPEED", "Active", "Hair", "General", "Time", "Global");
    salon.Upgrade("CHAIR_SPEED_2", "Active", "Hair", "General", "Time", "WorkArea");
    salon.Upgrade("CHAIR_MONEY", "Active", "Hair", "General", "Money", "Global");
    salon.Upgrade("CHAIR_PASSIVE", "Passive", "Hair", "General", "Time", "Global");
    // Two of the four upgrades match Active, Hair, General and Time: levels 3 and 4, giving 0.07.
    // Counting the passive one as well would give 0.16.
    const auto chair =
        salon.Zone("CHAIR_1", "ZezuvIder", true,
                   {{"CHAIR_SPEED", 3}, {"CHAIR_SPEED_2", 4}, {"CHAIR_MONEY", 7}, {"CHAIR_PASSIVE", 9}});
    const auto other = salon.Zone("CHAIR_2", "ZezuvIder", true, {});
    EXPECT_FLOAT_EQ(salon.service.GetActiveBonusFromZone(*chair, S::Hair, SS::General, R::Time), 0.07f)
        << "3 + 4 levels at 1 %, whatever the reach";
    // The same 0.07 comes here from a single upgrade, CHAIR_MONEY at level 7, not from the two
    // time upgrades.
    EXPECT_FLOAT_EQ(salon.service.GetActiveBonusFromZone(*chair, S::Hair, SS::General, R::Money), 0.07f);
    EXPECT_FLOAT_EQ(salon.service.GetActiveBonusFromZone(*chair, S::Beard, SS::General, R::Time), 0.0f);
    // The second chair shares the work area but has no upgrades. Zero shows that the first chair's
    // active upgrades stay with it, even the one with Global reach.
    EXPECT_FLOAT_EQ(salon.service.GetActiveBonusFromZone(*other, S::Hair, SS::General, R::Time), 0.0f);
}

TEST(ZonesBonusServiceTest, PassiveUpgradesOfBuiltZonesCountByReachAndWorkArea) {
    Salon salon;
    for (const char* area : {"SALON", "BAR", "UNBUILT"}) {
        salon.Upgrade(std::string(area) + "_GLOBAL", "Passive", "Global", "Waiting", "Time", "Global");
        salon.Upgrade(std::string(area) + "_AREA", "Passive", "Global", "Waiting", "Time", "WorkArea");
        salon.Upgrade(std::string(area) + "_ACTIVE", "Active", "Global", "Waiting", "Time", "Global");
    }
    // The active upgrades of the built zones are at level 5 and match everything but the type, so
    // including them would raise the Global total from 0.04 to 0.14.
    salon.Zone("SALON", "ZezuvIder", true, {{"SALON_GLOBAL", 1}, {"SALON_AREA", 2}, {"SALON_ACTIVE", 5}});
    salon.Zone("BAR", "CoffeeShop", true, {{"BAR_GLOBAL", 3}, {"BAR_AREA", 4}, {"BAR_ACTIVE", 5}});
    // Level 8 makes a leak visible: counting this zone would turn both the Global and the
    // CoffeeShop totals from 0.04 into 0.12.
    salon.Zone("UNBUILT", "CoffeeShop", false,
               {{"UNBUILT_GLOBAL", 8}, {"UNBUILT_AREA", 8}, {"UNBUILT_ACTIVE", 8}});

    struct Case {
        eUpgradeReachType reach;
        eWorkAreaType area;
        float expected;
    };
    const std::vector<Case> cases{
        {eUpgradeReachType::Global, eWorkAreaType::None, 0.04f},  // 1 + 3, whatever the zones' areas
        {eUpgradeReachType::Global, eWorkAreaType::CoffeeShop, 0.04f},
        {eUpgradeReachType::WorkArea, eWorkAreaType::ZezuvIder, 0.02f},
        {eUpgradeReachType::WorkArea, eWorkAreaType::CoffeeShop, 0.04f},  // the unbuilt bar never counts
        {eUpgradeReachType::WorkArea, eWorkAreaType::None, 0.0f},
    };
    for (const auto& c : cases) {
        // Packs reach and area into one number, so a failure tells which row of the table it came
        // from.
        SCOPED_TRACE(static_cast<int>(c.reach) * 10 + static_cast<int>(c.area));
        EXPECT_FLOAT_EQ(
            salon.service.GetTotalPassiveBonusFromZones(S::Global, SS::Waiting, R::Time, c.reach, c.area),
            c.expected);
    }
    // No upgrade here gives Money, so a query that differs in the resource alone finds nothing.
    EXPECT_FLOAT_EQ(salon.service.GetTotalPassiveBonusFromZones(
                        S::Global, SS::Waiting, R::Money, eUpgradeReachType::Global, eWorkAreaType::None),
                    0.0f);
}

}  // namespace
}  // namespace employeestest
