/*
 * Checks the rules a zone model applies to its static record: names parsed into work area and zone
 * type, table lookups held to their range, and a next level that stops at the maximum. Models are
 * built straight from a record, with no controller or view. The last test covers the cycle between
 * work areas.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "salon/rules/zones/VeskoZoneModel.h"
#include "salon/rules/zones/ZonesCoreExtension.h"

namespace salon::rules {
namespace {

std::shared_ptr<VeskoZoneStaticModel> ZoneRecord(std::string workArea, std::string type = "ChairCut") {
    auto record = std::make_shared<VeskoZoneStaticModel>();
    record->id = "B_CHAIR_CUT_1";
    record->zoneType = std::move(type);
    record->maxLevel = 3;
    record->workArea = std::move(workArea);
    return record;
}

TEST(VeskoZoneModelTest, WorkAreaAndTypeAreReadByExactName) {
    struct Row {
        const char* workArea;
        eWorkAreaType expected;
    };
    // An empty, unknown or "None" name falls back to ZezuvIder. "coffeeshop" lands there for its
    // letter case alone.
    const Row rows[] = {{"None", eWorkAreaType::ZezuvIder},
                        {"", eWorkAreaType::ZezuvIder},
                        {"coffeeshop", eWorkAreaType::ZezuvIder},
                        {"ZezuvIder", eWorkAreaType::ZezuvIder},
                        {"CoffeeShop", eWorkAreaType::CoffeeShop}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.workArea);
        EXPECT_EQ(VeskoZoneModel("z", ZoneRecord(row.workArea)).WorkArea, row.expected);
    }
    EXPECT_EQ(VeskoZoneModel("z", ZoneRecord("", "QuarterArea")).ZoneType(), eZoneType::QuarterArea);
    // Zone types have no such fallback: "Chair" is only the start of a known name, and it gives
    // Unknown.
    EXPECT_EQ(VeskoZoneModel("z", ZoneRecord("", "Chair")).ZoneType(), eZoneType::Unknown);
}

TEST(VeskoZoneModelTest, StyleTablesAndNextLevelAreHeldToTheirRange) {
    auto record = ZoneRecord("");
    record->styleNames = {"Wood", "Gold"};
    record->styleMoneyCost = {100, 900};
    VeskoZoneModel model("z", record);
    // An index below the table takes the first entry and one above it takes the last. An empty
    // table has no entry to hold to, so it gives a cost of 0 and an empty name.
    EXPECT_EQ(model.GetStyleName(-1), "Wood");
    EXPECT_EQ(model.GetStyleName(7), "Gold");
    EXPECT_DOUBLE_EQ(model.GetStyleMoneyCost(1), 900.0);
    EXPECT_DOUBLE_EQ(VeskoZoneModel("z", ZoneRecord("")).GetStyleMoneyCost(0), 0.0);
    EXPECT_EQ(VeskoZoneModel("z", ZoneRecord("")).GetStyleName(0), "");

    EXPECT_EQ(model.NextLevel(), 1);
    // Three is the maxLevel set by ZoneRecord, so the next level stays there.
    model.level = 3;
    EXPECT_EQ(model.NextLevel(), 3);
}

TEST(VeskoZoneModelTest, BuildTimesFollowTheZoneTableRuleAndStylesTheIndexRule) {
    auto record = ZoneRecord("");
    record->buildDuration = {30, 60};
    record->styleMoneyCost = {100, 900};
    const VeskoZoneModel model("z", record);
    // Zone tables: entry level - 1 held to the table, 0 for level 0; style tables: the index held to the
    // table.
    const std::tuple<int, float, double> rows[] = {
        {0, 0, 100}, {1, 30, 900}, {2, 60, 900}, {5, 60, 900}, {-1, 30, 100}};
    // Level 5 reads build entry 4, held to entry 1, and gives 60. Level -1 is held to entry 0 and
    // gives 30, whereas level 0 is a case of its own and gives 0.
    for (const auto& [level, build, cost] : rows) {
        EXPECT_FLOAT_EQ(model.GetBuildDuration(level), build) << level;
        EXPECT_DOUBLE_EQ(model.GetStyleMoneyCost(level), cost) << level;
    }
}

TEST(ZonesCoreExtensionTest, WorkAreasCycleThroughTheTwoAreas) {
    // None leads into the cycle but is never its result.
    EXPECT_EQ(ZonesCoreExtension::Next(eWorkAreaType::None), eWorkAreaType::ZezuvIder);
    EXPECT_EQ(ZonesCoreExtension::Next(eWorkAreaType::ZezuvIder), eWorkAreaType::CoffeeShop);
    EXPECT_EQ(ZonesCoreExtension::Next(eWorkAreaType::CoffeeShop), eWorkAreaType::ZezuvIder);
}

}  // namespace
}  // namespace salon::rules
