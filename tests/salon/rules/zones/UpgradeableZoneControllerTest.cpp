/*
 * Checks how a zone's level grows from its upgrades. Level() is computed from the thresholds the
 * upgrades have reached, while the model's level follows through builds, one level at a time.
 * Loading or levelling an upgrade sets this going, and Tick() moves a timed build on; when it
 * ends, the next one starts if the model is still behind. The cases also cover saving in the
 * middle of a build, the maximum level, progress and selection.
 */
#include <gtest/gtest.h>

#include "SalonZoneFakes.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/UpgradeableZonePersistentModel.h"
#include "salon/rules/zones/VeskoZonePersistenceService.h"

namespace salontest {
namespace {

// Writes id and level as text, such as "SEATS 10", in the order of the calls. Loading an upgrade
// leads to such a call too.
struct ProxyLog : Secondary::IUpgradesEventsListenerProxy {
    std::vector<std::string> heard;
    void OnUpgradeLevelUp(UpgradeController& upgrade) override {
        heard.push_back(upgrade.ID() + " " + std::to_string(upgrade.Level()));
    }
};

struct Reception {
    SalonRig rig;
    std::shared_ptr<ProxyLog> proxy = std::make_shared<ProxyLog>();
    // The zone holds this same object, so a case can change durations or limits after the zone was
    // made.
    std::shared_ptr<VeskoZoneStaticModel> record = SalonRig::Record("B_RECEPTION_AREA", 10);
    std::shared_ptr<UpgradeableZoneController> zone;

    // Records and listener are in place before Make(), which sets up the upgrades. MISSING has no
    // record, so it is logged and left out, and the zone ends up with two upgrades.
    Reception() {
        rig.upgrades->Add("SEATS", {10, 25, 50});
        rig.upgrades->Add("LIGHTS", {5, 10, 20});
        record->upgrades = {"SEATS", "MISSING", "LIGHTS"};
        record->levelingUpgradeFactor = 4;
        rig.services->upgradesListener = proxy;
        zone = rig.Make<UpgradeableZoneController>("reception", record);
        rig.Bind(zone);
    }
    // Takes ids of upgrades the zone has, since Find() gives null for others.
    UpgradeController& Upgrade(const std::string& id) { return *zone->Upgrades()->Find(id); }
};

TEST(UpgradeableZoneControllerTest, LevelIsOnePlusTheThresholdLevelsOfItsUpgradesOnceBuilt) {
    platform::LogCapture capture;
    Reception reception;
    EXPECT_TRUE(
        capture.Contains("#Upgrades# Tried to retrieve static model with id MISSING but none was found"));
    ASSERT_EQ(reception.zone->Upgrades()->Upgrades().size(), 2u);

    reception.Upgrade("SEATS").Load({"SEATS", 10});    // threshold level 1
    reception.Upgrade("LIGHTS").Load({"LIGHTS", 10});  // threshold level 2
    // The upgrades have already reached 1 + 2 thresholds, yet a model level of 0 holds Level() at
    // 0 and no build starts.
    EXPECT_EQ(reception.zone->Level(), 0) << "not built";
    EXPECT_EQ(reception.zone->model()->level, 0);

    reception.zone->model()->level = 1;
    // 1 + 1 + 2: SEATS at 10 has reached its first threshold, LIGHTS at 10 its thresholds 5 and
    // 10.
    EXPECT_EQ(reception.zone->Level(), 4);
    // Level 4 is three steps past the first, and against a factor of 4 that is 3/4. At level 5 the
    // fourth step completes the round and progress starts over at 0.
    EXPECT_FLOAT_EQ(reception.zone->GetLevelProgress(), 3.0f / 4.0f);

    // The maximum of an upgrade counts one level more.
    reception.Upgrade("LIGHTS").Load({"LIGHTS", 20});
    EXPECT_EQ(reception.zone->Level(), 5);
    EXPECT_FLOAT_EQ(reception.zone->GetLevelProgress(), 0.0f);
    EXPECT_EQ(reception.proxy->heard, (std::vector<std::string>{"SEATS 10", "LIGHTS 10", "LIGHTS 20"}));
    EXPECT_EQ(reception.zone->Upgrades()->Find("NOPE"), nullptr);
    EXPECT_TRUE(capture.Contains("#Upgrades# No upgrade NOPE for zone reception was found."));
}

TEST(UpgradeableZoneControllerTest, TheModelLevelFollowsOneBuildPerThresholdChange) {
    Reception reception;
    reception.zone->model()->level = 1;
    auto& seats = reception.Upgrade("SEATS");
    // Nine level-ups leave SEATS at 9, one short of its first threshold of 10.
    for (int i = 0; i < 9; ++i) seats.LevelUp();
    EXPECT_EQ(reception.zone->model()->level, 1) << "no threshold reached yet";
    seats.LevelUp();  // level 10: a threshold; no build time, so the level is reached at once
    EXPECT_EQ(reception.zone->model()->level, 2);
    EXPECT_EQ(reception.zone->Level(), 2);
    // Level 11 lies between the thresholds 10 and 25, so the model's level stays.
    seats.LevelUp();
    EXPECT_EQ(reception.zone->model()->level, 2);
}

// Thresholds reached while a build runs wait for it: when it ends the next level-up starts, and a saved
// build under upgrades that went further catches up the same way once loaded.
TEST(UpgradeableZoneControllerTest, ThresholdsReachedDuringABuildAreCaughtUpWhenItEnds) {
    Reception reception;
    // With durations set, a build waits for Tick(); the two builds followed here take 5 each.
    reception.record->buildDuration = {0, 5, 5, 5};
    reception.zone->model()->level = 1;
    reception.Upgrade("SEATS").Load({"SEATS", 10});
    ASSERT_TRUE(reception.zone->Build()->IsBuilding()) << "level 2 is being built";
    // One more threshold while level 2 is being built: Level() rises to 1 + 1 + 1, but the running
    // build still ends at 2.
    reception.Upgrade("LIGHTS").Load({"LIGHTS", 5});
    EXPECT_EQ(reception.zone->Level(), 3);
    reception.zone->Tick(5.0f);
    EXPECT_EQ(reception.zone->model()->level, 2);
    EXPECT_TRUE(reception.zone->Build()->IsBuilding()) << "level 3 follows at once";
    reception.zone->Tick(5.0f);
    EXPECT_EQ(reception.zone->model()->level, 3);
    EXPECT_FALSE(reception.zone->Build()->IsBuilding());

    // A record saved in the middle of the build to 3 with upgrades worth level 4.
    Reception loaded;
    loaded.record->buildDuration = {0, 5, 5, 5};
    UpgradeableZonePersistentModel record;
    record.level = 2;
    // A length of 5 with 1 already gone, so the Tick() of 4 below finishes it.
    record.buildJob = modules::zones::BuildJobSaveModel{5, 1, 0};
    // Worth 1 + 1 + 2 = 4, one above the level 3 that the saved build leads to.
    record.upgrades = {{"SEATS", 10}, {"LIGHTS", 10}};
    VeskoZonePersistenceService().Load(*loaded.zone, record);
    EXPECT_EQ(loaded.zone->Level(), 4);
    ASSERT_TRUE(loaded.zone->Build()->IsBuilding());
    loaded.zone->Tick(4.0f);
    EXPECT_EQ(loaded.zone->model()->level, 3);

    // Saved again during the build to 4: the build resumes from level 3 and ends at 4, not beyond.
    const auto saved = VeskoZonePersistenceService().Save(*loaded.zone);
    EXPECT_EQ(saved->level, 3);
    Reception again;
    again.record->buildDuration = {0, 5, 5, 5};
    VeskoZonePersistenceService().Load(*again.zone, *saved);
    // The zone that was saved and the one loaded from it get the same time and must end alike.
    loaded.zone->Tick(5.0f);
    again.zone->Tick(5.0f);
    for (const auto* zone : {loaded.zone.get(), again.zone.get()}) {
        EXPECT_EQ(zone->model()->level, 4);
        EXPECT_FALSE(zone->Build()->IsBuilding());
    }
}

// A zone whose upgrades read past its maximum stops there instead of building forever.
TEST(UpgradeableZoneControllerTest, CatchingUpStopsAtTheMaximumLevel) {
    Reception reception;
    reception.record->maxLevel = 2;
    reception.zone->model()->level = 1;
    reception.Upgrade("SEATS").Load({"SEATS", 50});
    reception.Upgrade("LIGHTS").Load({"LIGHTS", 20});
    // Level() itself is not capped: three thresholds of each upgrade give 1 + 3 + 3 = 7. The limit
    // of 2 holds for the model's level, which is where building stops.
    EXPECT_EQ(reception.zone->Level(), 7);
    EXPECT_EQ(reception.zone->model()->level, 2);
    EXPECT_FALSE(reception.zone->Build()->IsBuilding());
}

TEST(UpgradeableZoneControllerTest, ALevelingFactorOfZeroGivesNoProgress) {
    Reception reception;
    // Progress is a share of this factor, so zero needs an answer of its own: the result is 0 even
    // though SEATS at 30 has passed two thresholds.
    reception.record->levelingUpgradeFactor = 0;
    reception.zone->model()->level = 1;
    reception.Upgrade("SEATS").Load({"SEATS", 30});
    EXPECT_FLOAT_EQ(reception.zone->GetLevelProgress(), 0.0f);
}

TEST(UpgradeableZoneControllerTest, SelectableByItsUpgradeLevel) {
    Reception reception;
    // The limit is inclusive: LIGHTS at 10 takes Level() from 1 to 1 + 2 = 3, and the zone becomes
    // selectable. With unlockedByDefault set throughout, the level is what changes the answer.
    reception.record->minLevelForSelect = 3;
    reception.record->unlockedByDefault = true;
    reception.zone->model()->level = 1;
    EXPECT_FALSE(reception.zone->IsSelectable());
    reception.Upgrade("LIGHTS").Load({"LIGHTS", 10});
    EXPECT_TRUE(reception.zone->IsSelectable());
}

}  // namespace
}  // namespace salontest
