/*
 * Pins the arithmetic of the upgrade model with hand-made records: the threshold a level falls
 * under, the price of the next upgrade, the bonus earned so far and the progress within a band.
 * Each test gets a record from the shared helper and wraps it in a model. The cost tests go on
 * changing that record afterwards, so they also need the model to read it live through the shared
 * pointer.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "salon/rules/zones/upgrades/UpgradeModel.h"

namespace salon::rules {
namespace {

std::shared_ptr<UpgradeStaticModel> Record(std::vector<int> thresholds, std::vector<float> perLevel = {},
                                           std::vector<float> extra = {}) {
    auto record = std::make_shared<UpgradeStaticModel>();
    record->id = "SEATS";
    // Has to run before the move below, which gives the thresholds away. The last threshold
    // becomes the maximum level, so {10, 25, 50} gives 50; an empty list gives 0, as it has no
    // last entry to read.
    record->maxLevel = thresholds.empty() ? 0 : thresholds.back();
    record->levelsThresholds = std::move(thresholds);
    record->bonusPerThreshold = std::move(perLevel);
    record->extraBonusOnThreshold = std::move(extra);
    return record;
}

// The index counts the thresholds reached but stops at the last entry: level 24 has passed only 10
// and reads 1, while 50 has passed all three and still reads 2.
TEST(UpgradeModelTest, ThresholdIndexAndFlagPerLevel) {
    UpgradeModel model(Record({10, 25, 50}));
    struct Row {
        int level, index;
        bool atThreshold;
    };
    const Row rows[] = {
        {0, 0, false},  {9, 0, false}, {10, 1, true}, {24, 1, false}, {25, 2, true},
        {49, 2, false}, {50, 2, true}, {80, 2, true}};  // beyond the last threshold: read as that threshold
    for (const auto& row : rows) {
        SCOPED_TRACE(row.level);
        const auto result = model.GetCurrentThresholdIndex(row.level);
        EXPECT_EQ(result.index, row.index);
        EXPECT_EQ(result.atThreshold, row.atThreshold);
    }
    EXPECT_EQ(UpgradeModel(Record({})).GetCurrentThresholdIndex(5).index, 0);
}

TEST(UpgradeModelTest, CostGrowsByTheLinearAndPowerFactors) {
    auto record = Record({10});
    record->baseCost = 100.9;  // level 0 truncates
    record->costLevelFactor = 50;
    record->multiplierFactor = 1.2;
    UpgradeModel model(record);
    const std::pair<int, int> rows[] = {{0, 100}, {1, 151}, {2, 221}, {3, 317}};
    for (const auto& [level, cost] : rows) {
        model.level = level;
        EXPECT_EQ(model.GetUpgradeCost(), cost) << level;
    }
    record->baseCost = 100;
    const std::pair<int, int> exact[] = {{0, 100}, {1, 150}, {2, 220}, {3, 316}};
    for (const auto& [level, cost] : exact) {
        model.level = level;
        EXPECT_EQ(model.GetUpgradeCost(), cost) << level;
    }
}

TEST(UpgradeModelTest, APricePastTheIntRangeIsHeldIn64BitsNeverWrapped) {
    auto record = Record({50});
    record->costLevelFactor = 1 << 26;
    record->multiplierFactor = 2;  // powers of two: every price below is exact in single precision
    UpgradeModel model(record);
    struct Row {
        int level;
        std::int64_t cost;
    };
    const Row rows[] = {{3, 805306368},              // 2^26 * 3 * 4, inside the int range
                        {4, std::int64_t{1} << 31},  // one past the int range
                        {16, std::int64_t{1} << (26 + 4 + 15)}};
    for (const auto& row : rows) {
        model.level = row.level;
        EXPECT_EQ(model.GetUpgradeCost(), row.cost) << row.level;
    }
    // The level is still 16 from the last row, so the power is 1e30^15.
    record->multiplierFactor = 1e30;  // the single-precision power overflows to infinity
    EXPECT_EQ(model.GetUpgradeCost(), UpgradeModel::kPastIntRange);
    record->baseCost = 1e300;  // level 0 reads the base cost alone
    model.level = 0;
    EXPECT_EQ(model.GetUpgradeCost(), UpgradeModel::kPastIntRange);
}

// A threshold level earns its extra in place of the per-level bonus. Level 10 gives 9 * 1 + 5 = 14
// percent, level 12 adds 2 * 2, and level 25 gives 14 + 14 * 2 + 10 = 52, where it stays.
TEST(UpgradeModelTest, BonusEarnsEachBandPerLevelAndItsExtraAtTheThreshold) {
    UpgradeModel model(Record({10, 25}, {1, 2}, {5, 10}));
    const std::pair<int, float> rows[] = {{0, 0.0f},   {9, 0.09f},  {10, 0.14f},
                                          {12, 0.18f}, {25, 0.52f}, {40, 0.52f}};
    for (const auto& [level, bonus] : rows) {
        model.level = level;
        EXPECT_NEAR(model.GetTotalUpgradePercentage(level), bonus, 1e-6f) << level;
    }
}

TEST(UpgradeModelTest, ShortBonusArraysReadTheirLastEntry) {
    UpgradeModel model(Record({10, 25}, {1}, {}));
    model.level = 12;
    EXPECT_NEAR(model.GetTotalUpgradePercentage(12), (9 + 2) / 100.0f, 1e-6f);
}

// Level 17 is 7 levels into the 15 between 10 and 25; level 10 itself opens a new band at 0.
TEST(UpgradeModelTest, BandProgressRunsFromThePreviousThreshold) {
    UpgradeModel model(Record({10, 25}));
    const std::pair<int, float> rows[] = {{0, 0.0f}, {9, 0.9f}, {10, 0.0f}, {17, 7.0f / 15.0f}};
    for (const auto& [level, progress] : rows) {
        model.level = level;
        EXPECT_FLOAT_EQ(model.GetThresholdExperience(false), progress) << level;
    }
    model.level = 25;
    EXPECT_FLOAT_EQ(model.GetThresholdExperience(true), 1.0f);
}

}  // namespace
}  // namespace salon::rules
