/*
 * Checks when an upgrade opens and what follows from an upgrade gaining a level. The fixture puts
 * three upgrade models in a rig, makes an upgrades service over the requisites service, and builds
 * one zone that carries all three. The requisites service and the level-up listener share a single
 * statistics store, so a test can set a chapter there for the prerequisites or read back what the
 * listener wrote. Levels are put in place with Load, and the listener is called directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modules/statistics/StatisticsSystem.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/upgrades/UpgradeRequisitesService.h"
#include "salon/game/upgrades/UpgradesEventsListenerProxy.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"
#include "salon/rules/zones/upgrades/UpgradesService.h"

namespace salon::game::upgrades {
namespace {

// Notes every statistic written, in order.
struct WrittenStatistics : modules::statistics::StatisticsSystem {
    // Passing the value on to the base keeps it readable. Without that call the chapter set by a
    // test would be noted here but not stored for the prerequisite check.
    void SetInt(const std::string& id, int value) override {
        written.push_back(id + "=" + std::to_string(value));
        StatisticsSystem::SetInt(id, value);
    }
    std::vector<std::string> written;
};

// A chair with a speed upgrade, a price upgrade whose first level needs a finished story chapter and the
// speed at level 3, and a beard upgrade without prerequisites; upgrades made over the requisites service.
struct UpgradesGlueFixture : ::testing::Test {
    // The steps build on one another: the service takes the rig's upgrade models, and the zone's
    // record names those models by id.
    void SetUp() override {
        speed = rig.upgrades->Add("SPEED", {5, 10});
        speed->systemType = "Hair";
        price = rig.upgrades->Add("PRICE", {5, 10});
        price->systemType = "Hair";
        // The prerequisites apply at the levels listed here, so level 0 alone is guarded. The two
        // raw lists pair up by position: MAIN_CHAPTER_COMPLETED goes with 1 and SPEED with 3, and
        // both must be reached.
        price->prerequisitesLevels = {0};
        price->prerequisitesRaw = "[MAIN_CHAPTER_COMPLETED,SPEED]";
        price->prerequisitesValuesRaw = "[1,3]";
        beard = rig.upgrades->Add("BEARD", {5, 10});
        beard->systemType = "Beard";
        rig.services->upgradesService =
            std::make_shared<rules::UpgradesService>(rig.upgrades, rig.currency, requisites);
        auto record = salontest::SalonRig::Record("B_CHAIR", 10);
        record->upgrades = {"SPEED", "PRICE", "BEARD"};
        zone = rig.Make<rules::UpgradeableZoneController>("B_CHAIR", record);
        rig.Bind(zone);
    }
    rules::UpgradeController& Upgrade(const std::string& id) { return *zone->Upgrades()->Find(id); }

    // Declared ahead of the requisites service because members are initialised in declaration
    // order and the next initialiser uses this pointer.
    std::shared_ptr<WrittenStatistics> statistics = std::make_shared<WrittenStatistics>();
    std::shared_ptr<UpgradeRequisitesService> requisites =
        std::make_shared<UpgradeRequisitesService>(statistics);
    salontest::SalonRig rig;
    std::shared_ptr<rules::UpgradeStaticModel> speed;
    std::shared_ptr<rules::UpgradeStaticModel> price;
    std::shared_ptr<rules::UpgradeStaticModel> beard;
    std::shared_ptr<rules::UpgradeableZoneController> zone;
};

TEST_F(UpgradesGlueFixture, AnUpgradeOpensOnceEveryPrerequisiteOfItsLevelHolds) {
    struct Case {
        int chapter;
        int speedLevel;
        bool unlocked;
    };
    // The second row is one speed level short and the third lacks the chapter, so one prerequisite
    // alone is not enough. The last row passes with 2 and 7, which shows that the values are
    // minimums and not exact matches.
    for (const Case c :
         {Case{0, 0, false}, Case{1, 2, false}, Case{0, 3, false}, Case{1, 3, true}, Case{2, 7, true}}) {
        statistics->SetInt("MAIN_CHAPTER_COMPLETED", c.chapter);
        Upgrade("SPEED").Load({"SPEED", c.speedLevel});
        EXPECT_EQ(Upgrade("PRICE").IsUnlocked(), c.unlocked)
            << "chapter " << c.chapter << ", speed " << c.speedLevel;
    }
    EXPECT_TRUE(Upgrade("SPEED").IsUnlocked()) << "no prerequisites at level 0";
    // This asks about level 1 directly, which is not in the list of guarded levels, so chapter and
    // speed do not matter.
    EXPECT_TRUE(Upgrade("PRICE").MeetRequirements(1)) << "no prerequisites at level 1";
}

TEST_F(UpgradesGlueFixture, AnUpgradeTheZoneLacksNeverHolds) {
    // Level 0 is the telling value. If a missing upgrade counted as level 0 this would hold, so
    // absence has to be told apart from an upgrade that is present at level 0, as SPEED is on the
    // next line. A null zone also gives false.
    EXPECT_FALSE(UpgradeRequisitesService::HasParentZoneUpgradeAtLevel(zone.get(), "ELSEWHERE", 0));
    EXPECT_TRUE(UpgradeRequisitesService::HasParentZoneUpgradeAtLevel(zone.get(), "SPEED", 0));
    EXPECT_FALSE(UpgradeRequisitesService::HasParentZoneUpgradeAtLevel(nullptr, "SPEED", 0));
    // The same rule through a whole prerequisite check. Chapter 5 satisfies the required 1, so the
    // absent ELSEWHERE, asked for at level 0, is what keeps PRICE shut.
    price->prerequisitesRaw = "[MAIN_CHAPTER_COMPLETED,ELSEWHERE]";
    price->prerequisitesValuesRaw = "[1,0]";
    auto record = salontest::SalonRig::Record("B_OTHER", 10);
    record->upgrades = {"PRICE"};
    const auto other = rig.Make<rules::UpgradeableZoneController>("B_OTHER", record);
    statistics->SetInt("MAIN_CHAPTER_COMPLETED", 5);
    EXPECT_FALSE(other->Upgrades()->Find("PRICE")->IsUnlocked());
}

// Adds the listener to the zone fixture. Its statistics service writes into the recording store,
// and its two callbacks raise counters that the tests compare.
struct UpgradesEventsListenerProxyTest : UpgradesGlueFixture {
    void SetUp() override {
        // GoogleTest runs only the most derived SetUp, so the zone and its upgrades have to be
        // built by this explicit call.
        UpgradesGlueFixture::SetUp();
        UpgradesEventsListenerProxy::Ports ports;
        ports.statistics = std::make_shared<statistics::VeskoStatisticsService>(statistics);
        ports.refreshUpgradeableWidget = [this] { ++widgetRefreshes; };
        ports.updateSpawnRate = [this] { ++spawnRateUpdates; };
        proxy = std::make_shared<UpgradesEventsListenerProxy>(std::move(ports));
    }
    std::shared_ptr<UpgradesEventsListenerProxy> proxy;
    int widgetRefreshes = 0;
    int spawnRateUpdates = 0;
};

TEST_F(UpgradesEventsListenerProxyTest, ALevelSetsTheUpgradeAndZoneStatisticsAndRefreshesTheMarkers) {
    proxy->OnUpgradeLevelUp(Upgrade("SPEED"));
    EXPECT_EQ(statistics->written,
              (std::vector<std::string>{"B_CHAIR_SPEED_LVL=0", "B_CHAIR_ALL_UPGRADES_LVL_COUNT=0"}))
        << "hair and beard at level 0 write only the all-upgrades count";
    // Drops the two entries of the first call so that the next comparison sees the second call
    // alone.
    statistics->written.clear();
    Upgrade("SPEED").Load({"SPEED", 4});
    Upgrade("PRICE").Load({"PRICE", 2});
    Upgrade("BEARD").Load({"BEARD", 3});
    proxy->OnUpgradeLevelUp(Upgrade("BEARD"));
    // The first entry is the level of the upgrade passed in. The sums cover the whole zone by
    // system type: hair is SPEED 4 + PRICE 2 = 6, beard is 3, and all together 9. The order of the
    // writes is part of the expectation.
    EXPECT_EQ(statistics->written,
              (std::vector<std::string>{"B_CHAIR_BEARD_LVL=3", "B_CHAIR_ALL_HAIR_UPGRADES_LVL_COUNT=6",
                                        "B_CHAIR_ALL_BEARD_UPGRADES_LVL_COUNT=3",
                                        "B_CHAIR_ALL_UPGRADES_LVL_COUNT=9"}));
    // One refresh for each of the two level-ups, including the first one at level 0.
    EXPECT_EQ(widgetRefreshes, 2);
    EXPECT_EQ(spawnRateUpdates, 0) << "not a fidelity upgrade";
}

TEST_F(UpgradesEventsListenerProxyTest, OnlyAFidelityUpgradeRedrawsTheSpawnRate) {
    auto& fidelity = *rig.upgrades->Add("FIDELITY", {5});
    // These two types mark the upgrade as a fidelity one. The fixture's own upgrades set no
    // resource type, and PRICE below leaves the counter at 1.
    fidelity.systemType = "ClientGeneration";
    fidelity.resourceType = "Fidelity";
    auto record = salontest::SalonRig::Record("B_DOOR", 10);
    record->upgrades = {"FIDELITY"};
    const auto door = rig.Make<rules::UpgradeableZoneController>("B_DOOR", record);
    proxy->OnUpgradeLevelUp(*door->Upgrades()->Find("FIDELITY"));
    EXPECT_EQ(spawnRateUpdates, 1);
    proxy->OnUpgradeLevelUp(Upgrade("PRICE"));
    EXPECT_EQ(spawnRateUpdates, 1);
}

}  // namespace
}  // namespace salon::game::upgrades
