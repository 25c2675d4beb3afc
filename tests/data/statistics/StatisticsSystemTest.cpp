/*
 * Checks how progress statistics are looked up and raised when they can live in two places, a
 * warehouse of wrapped statistics and the dynamic game model. The fixture has the installer wire
 * the system over both sources and fills them with one id they share and one that just the model
 * knows. The tests then read and add through the system and look into the sources to see which
 * record changed.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "data/gamedata/DataWarehouse.h"
#include "data/gamedata/TemplateGameDynamicModel.h"
#include "data/statistics/StatisticsSystem.h"
#include "data/wiring/DIStatisticsSystemInstaller.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"

namespace data::frameworks {
namespace {

using records::quests::StatisticsDynamicModel;

class StatisticsWarehouse : public gamedata::DataWarehouse<statistics::Statistic> {};

std::shared_ptr<StatisticsDynamicModel> Record(const std::string& id, int value,
                                               std::optional<std::string> text) {
    auto record = std::make_shared<StatisticsDynamicModel>();
    record->id = id;
    record->int_value = value;
    record->string_value = std::move(text);
    return record;
}

struct FrameworkStatisticsSystemTest : ::testing::Test {
    std::shared_ptr<gamedata::TemplateGameDynamicModel> dynamicModel =
        std::make_shared<gamedata::TemplateGameDynamicModel>();
    std::shared_ptr<StatisticsWarehouse> warehouse = std::make_shared<StatisticsWarehouse>();
    platform::DiContainer container;
    std::shared_ptr<statistics::StatisticsSystem> statistics;

    // Both sources are bound before the installer runs, and Finalize comes before the first
    // Resolve. The interface and the concrete type must resolve to one and the same object.
    FrameworkStatisticsSystemTest() {
        container.Bind<gamedata::IGameDynamicModel>().FromInstance(dynamicModel);
        container.Bind<gamedata::IWarehouse<statistics::Statistic>>().FromInstance(warehouse);
        wiring::DIStatisticsSystemInstaller installer;
        installer.InstallBindings(container);
        container.Finalize();
        statistics = container.Resolve<statistics::StatisticsSystem>();
        EXPECT_EQ(container.Resolve<core::IStatisticsProvider>(), statistics);

        // "visits" lives in both sources with different values: the warehouse's copy wins.
        warehouse->Register("visits", std::make_shared<statistics::Statistic>(Record("visits", 10, "ten")));
        dynamicModel->SetStatistic("visits", Record("visits", 99, "ninety-nine"));
        dynamicModel->SetStatistic("cuts", Record("cuts", 4, std::nullopt));
    }
};

TEST_F(FrameworkStatisticsSystemTest, ReadsTheWarehouseFirstThenTheServerSideState) {
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->GetProgressValue("visits"), 10);
    EXPECT_EQ(statistics->GetProgressMessage("visits"), "ten");
    EXPECT_EQ(statistics->GetProgressValue("cuts"), 4);
    // This must follow the read of "cuts" above: it shows that a lookup served by the model leaves
    // no entry in the warehouse.
    EXPECT_EQ(warehouse->Find(std::optional<std::string>("cuts")), nullptr) << "the wrapper is not stored";

    EXPECT_EQ(statistics->GetProgressValue("nope", 7), 7);
    EXPECT_EQ(statistics->GetProgressValueAsString("nope"), "none");
    EXPECT_EQ(statistics->GetProgressMessage("nope", "n/a"), "n/a");
}

// An addition goes to the record that a read would find. "cuts" goes from 4 to 7 in the model,
// while "visits" goes from 10 to 11 in the warehouse and the model's 99 stays.
TEST_F(FrameworkStatisticsSystemTest, AddingLandsInTheSharedRecordAndNegativeAmountsCountAsZero) {
    statistics->AddProgress("cuts", 3);
    EXPECT_EQ(dynamicModel->GetStatistic("cuts")->int_value, 7);
    statistics->AddProgress("cuts", -5);
    EXPECT_EQ(dynamicModel->GetStatistic("cuts")->int_value, 7);
    statistics->AddProgress("visits", 1);
    EXPECT_EQ(statistics->GetProgressValue("visits"), 11);
    EXPECT_EQ(dynamicModel->GetStatistic("visits")->int_value, 99);

    // Writes straight into the stored record, which the system must then see: a stale 7 would give
    // 17. Adding 10 to max - 1 has to stop at max, since signed overflow is undefined behaviour.
    dynamicModel->GetStatistic("cuts")->int_value = std::numeric_limits<int>::max() - 1;
    statistics->AddProgress("cuts", 10);
    EXPECT_EQ(dynamicModel->GetStatistic("cuts")->int_value, std::numeric_limits<int>::max());
}

TEST_F(FrameworkStatisticsSystemTest, AddingToAnUnknownIdIsAnErrorLineAndChangesNothing) {
    platform::LogCapture log;
    EXPECT_NO_THROW(statistics->AddProgress("nope", 1));
    EXPECT_TRUE(
        log.Contains("#Statistics# No statistic found with id nope. Make sure it's being created by the "
                     "server and loaded in the "
                     "game dynamic model during login/register."));
    // Still the two records from the fixture: a failed addition doesn't create one.
    EXPECT_EQ(dynamicModel->GetStatisticsCount(), 2);
}

}  // namespace
}  // namespace data::frameworks
