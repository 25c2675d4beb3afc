/*
 * Checks how a level picks its entry from the per-level duration tables and which JSON keys fill
 * the static model. Both tests work on records made in place, with no registry or view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/zones/ZoneModel.h"

namespace modules::zones {
namespace {

TEST(ZoneModelTest, PerLevelTablesReadEntryLevelMinusOneHeldToTheTable) {
    struct Row {
        std::vector<float> table;
        int level;
        float expected;
    };
    const Row rows[] = {
        {{30, 60}, 0, 0},                       // level 0 reads 0, not entry 0
        {{30, 60}, 1, 30},                      // level 1 reads entry 0
        {{30, 60}, 2, 60},  {{30, 60}, 7, 60},  // past the table: the last entry
        {{30, 60}, -3, 30},                     // negative: entry 0
        {{}, 1, 0},                             // empty table
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        auto record = std::make_shared<ZoneStaticModel>();
        record->buildDuration = row.table;
        // Both durations get the same table, so one expected value checks both getters.
        record->jobDuration = row.table;
        const ZoneModel model("z", record);
        EXPECT_FLOAT_EQ(model.GetBuildDuration(row.level), row.expected);
        EXPECT_FLOAT_EQ(model.GetJobDuration(row.level), row.expected);
    }
    // The lookup also takes int tables: level 2 reads entry 1, which holds 5.
    EXPECT_EQ(ZoneModel::GetValueFromArray(std::vector<int>{4, 5}, 2), 5);
}

TEST(ZoneStaticModelTest, ReadsItsGameDataKeys) {
    core::json::JsonSystem json(nullptr);
    const auto model = json.DeserializeObject<ZoneStaticModel>(
        R"({"id":"chair","localization_key":"CHAIR","type":"CUT","max_level":5,"build_duration":[30,60],)"
        R"("job_duration":[4.5],"visual_levels":[1,1,2],"manual_load":true})");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->localizationKey, "CHAIR");
    // The key is "type" while the field is zoneType, so renaming one does not carry over to the
    // other.
    EXPECT_EQ(model->zoneType, "CUT");
    EXPECT_EQ(model->maxLevel, 5);
    EXPECT_EQ(model->buildDuration, (std::vector<float>{30, 60}));
    // 4.5 has an exact float value, so comparing with == is sound here.
    EXPECT_EQ(model->jobDuration, (std::vector<float>{4.5f}));
    EXPECT_EQ(model->visualLevels, (std::vector<int>{1, 1, 2}));
    EXPECT_TRUE(model->manualLoad);
    // Keys other than the id may be left out: tables then stay empty and flags false.
    const auto fresh = json.DeserializeObject<ZoneStaticModel>(R"({"id":"x"})");
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->buildDuration.empty());
    EXPECT_FALSE(fresh->manualLoad);
}

}  // namespace
}  // namespace modules::zones
