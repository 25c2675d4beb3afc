/*
 * Checks how a Building answers per-level questions from the parallel lists of its definition. The
 * level selects the list entry and is clamped, while the resource index selects one of the two
 * resource and cost pairs and is not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/records/templates/Building.h"

namespace data::records::templates {
namespace {

// Each list has four entries, for levels 0 to 3, which is where a MaxLevel of 3 comes from.
std::shared_ptr<BuildingStaticModel> Mill() {
    auto mill = std::make_shared<BuildingStaticModel>();
    mill->id = "mill";
    mill->build_duration = std::vector<int>{0, 60, 120, 240};
    mill->build_resource_1 = std::vector<std::string>{"wood", "wood", "stone", "iron"};
    mill->build_cost_1 = std::vector<int>{10, 20, 30, 40};
    mill->build_resource_2 = std::vector<std::string>{"none", "stone", "stone", "gold"};
    mill->build_cost_2 = std::vector<int>{0, 5, 6, 7};
    mill->boost_factor = 1.5;
    return mill;
}

TEST(Building, PerLevelLookupsClampTheLevelIntoTheList) {
    auto state = std::make_shared<BuildingDynamicModel>();
    state->bIsBuilding = 2;
    const Building building(Mill(), state);
    EXPECT_EQ(building.MaxLevel(), 3);
    EXPECT_EQ(building.GetBuildDuration(2), 120);
    // Level 7 is pulled down to 3 and reads 240; level -1 is raised to 0 and reads 0.
    EXPECT_EQ(building.GetBuildDuration(7), 240);
    EXPECT_EQ(building.GetBuildDuration(-1), 0);
    EXPECT_EQ(building.GetBuildResource(9, 0), "iron");
    // Resource indices count from zero, so index 1 at level 1 reads the second cost list: 5.
    EXPECT_EQ(building.GetBuildCost(1, 1), 5);
    EXPECT_TRUE(building.IsBuilding());  // any non-zero flag
    EXPECT_FALSE(building.IsBoosted());
    EXPECT_EQ(building.BoostFactor(), 1.5);
}

TEST(Building, AResourceIndexBeyondTheSecondPairAndAnAbsentListReadAsNoneAndZero) {
    const Building building(Mill(), std::make_shared<BuildingDynamicModel>());
    EXPECT_EQ(building.GetBuildResource(1, 2), "none");
    EXPECT_EQ(building.GetBuildCost(1, 2), 0);
    EXPECT_EQ(building.GetBuildCost(1, -1), 0);
    EXPECT_EQ(building.GetBoostCost(1), 0);  // no "boost_cost" in the definition
    EXPECT_EQ(building.GetResourceProduced(1), "none");
}

}  // namespace
}  // namespace data::records::templates
