/*
 * Checks how a zone's state passes between the live zone and its saved record. Load applies a
 * record to the zone and settles its styles, unlocking and level, and Save reads them back. Tests
 * look at the zone and its view, or compare records as JSON text. For an upgradeable zone the
 * outcome also depends on whether the upgrades service is present.
 */
#include <gtest/gtest.h>

#include "SalonZoneFakes.h"
#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "salon/rules/zones/UpgradeableZonePersistentModel.h"
#include "salon/rules/zones/VeskoZonePersistenceService.h"

namespace salontest {
namespace {

VeskoZonePersistentModel StyleRecord(int level, int currentStyle, bool unlocked, std::vector<int> purchased) {
    VeskoZonePersistentModel record;
    record.level = level;
    record.currentStyle = currentStyle;
    record.unlocked = unlocked;
    record.purchasedStyles = std::move(purchased);
    return record;
}

TEST(VeskoZonePersistenceServiceTest, LoadKeepsValidDistinctStylesThenAddsTheCurrentOne) {
    SalonRig rig;
    auto zone = rig.Make("chair", SalonRig::Record("B_CHAIR_CUT_1", 5, 5));
    auto view = rig.Bind(zone);
    VeskoZonePersistenceService service;

    // The repeated 2 is kept once, -1 and 7 name no style, and the current style 3 is missing from
    // the list and so is added at the end: {2, 3}.
    service.Load(*zone, StyleRecord(2, 3, false, {2, 2, -1, 7}));
    EXPECT_EQ(zone->Style()->PurchasedStyles(), (std::vector<int>{2, 3}));
    EXPECT_EQ(zone->veskoModel()->CurrentStyle, 3);
    // The record says locked, but a zone with a chosen style counts as unlocked all the same.
    EXPECT_TRUE(zone->IsUnlocked());
    EXPECT_EQ(zone->model()->level, 2);
    EXPECT_EQ(view->styleName, "Style3");
}

TEST(VeskoZonePersistenceServiceTest, NoStyleLeavesTheZoneLockedOnItsInitialStyle) {
    SalonRig rig;
    auto record = SalonRig::Record("B_WAITING_AREA", 5, 3);
    auto zone = rig.Make("waiting", record);
    auto view = rig.Bind(zone);
    VeskoZonePersistenceService service;
    // A current style of -1 means that none was chosen. With no purchases and no unlocked flag
    // either, nothing unlocks the zone.
    service.Load(*zone, StyleRecord(1, -1, false, {}));
    EXPECT_FALSE(zone->IsUnlocked());
    EXPECT_EQ(view->styleName, "Initial");

    // The default is read from the shared static record on each call, so changing it now takes
    // effect at once. The model's own flag stays false, which keeps a default unlock apart from
    // one the zone has gained.
    record->unlockedByDefault = true;
    EXPECT_TRUE(zone->IsUnlocked());
    EXPECT_FALSE(zone->veskoModel()->isUnlocked_);
}

TEST(VeskoZonePersistenceServiceTest, SavingTwiceWithoutChangesGivesEqualRecords) {
    SalonRig rig;
    auto zone = rig.Make("chair", SalonRig::Record("B_CHAIR_CUT_1", 5, 5));
    rig.Bind(zone);
    VeskoZonePersistenceService service;
    service.Load(*zone, StyleRecord(2, 1, true, {4}));
    const core::json::JsonSystem json{nullptr};
    const auto first = json.SerializeObject(*service.Save(*zone));
    const auto second = json.SerializeObject(*service.Save(*zone));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    // The list was loaded as {4}, and the current style 1 was added on load, hence [4,1]. Saving
    // only reads the zone, so the second save must not add it again.
    EXPECT_EQ(*first,
              R"({"id":"chair","templateId":"B_CHAIR_CUT_1","level":2,"currentStyle":1,"unlocked":true,)"
              R"("purchasedStyles":[4,1]})");
}

TEST(VeskoZonePersistenceServiceTest, UpgradeableZoneSavesTheLevelOfItsUpgrades) {
    SalonRig rig;
    rig.upgrades->Add("SEATS", {10, 25, 50});
    rig.upgrades->Add("LIGHTS", {5, 10});
    auto record = SalonRig::Record("B_RECEPTION_AREA", 10);
    record->upgrades = {"SEATS", "LIGHTS"};
    auto zone = rig.Make<UpgradeableZoneController>("reception", record);
    rig.Bind(zone);
    VeskoZonePersistenceService service;

    UpgradeableZonePersistentModel saved;
    saved.level = 1;
    saved.upgrades = {{"SEATS", 30}, {"LIGHTS", 5}, {"GONE", 3}};  // thresholds 2 + 1
    service.Load(*zone, saved);
    // Level 1 plus three thresholds reached: SEATS at 30 has passed 10 and 25, and LIGHTS at 5 has
    // just reached 5.
    EXPECT_EQ(zone->Level(), 4);

    const auto written = service.Save(*zone);
    const auto* upgradeable = dynamic_cast<const UpgradeableZonePersistentModel*>(written.get());
    ASSERT_NE(upgradeable, nullptr);
    EXPECT_EQ(upgradeable->level, 4);
    // "GONE" is not among the upgrades the static record lists, so no upgrade takes its entry and
    // the save leaves it out.
    ASSERT_EQ(upgradeable->upgrades.size(), 2u);
    EXPECT_EQ(upgradeable->upgrades[0].id, "SEATS");
    EXPECT_EQ(upgradeable->upgrades[0].level, 30);
    EXPECT_EQ(upgradeable->upgrades[1].level, 5);
}

// Without the upgrades service the zone makes no upgrades: its level and upgrade records belong to no
// system, so a save writes them back as they were loaded.
TEST(VeskoZonePersistenceServiceTest, UpgradeableZoneWithoutUpgradesServiceSavesItsRecordAsLoaded) {
    SalonRig rig;
    // Has to come before Make, so that the zone is built without the service.
    rig.services->upgradesService = nullptr;
    auto record = SalonRig::Record("B_RECEPTION_AREA", 10, 2);
    record->upgrades = {"SEATS", "LIGHTS"};
    auto zone = rig.Make<UpgradeableZoneController>("reception", record);
    rig.Bind(zone);
    VeskoZonePersistenceService service;

    UpgradeableZonePersistentModel loaded;
    loaded.id = "reception";
    loaded.templateId = "B_RECEPTION_AREA";
    loaded.level = 2;
    loaded.currentStyle = 0;
    loaded.unlocked = true;
    loaded.purchasedStyles = {0};
    // Here "GONE" survives: with no upgrades made, there is nothing to match the entries against,
    // and the list is carried whole.
    loaded.upgrades = {{"SEATS", 3}, {"LIGHTS", 6}, {"GONE", 1}};
    service.Load(*zone, loaded);
    const core::json::JsonSystem json{nullptr};
    const auto written = service.Save(*zone);
    // Save hands back a base pointer. This check makes the static_cast below valid, and through
    // that cast the compared text covers the upgrades too.
    ASSERT_NE(dynamic_cast<const UpgradeableZonePersistentModel*>(written.get()), nullptr);
    EXPECT_EQ(json.SerializeObject(*static_cast<const UpgradeableZonePersistentModel*>(written.get())),
              json.SerializeObject(loaded));

    // A second load replaces what is carried.
    loaded.upgrades = {{"SEATS", 4}};
    service.Load(*zone, loaded);
    const auto again = service.Save(*zone);
    EXPECT_EQ(json.SerializeObject(*static_cast<const UpgradeableZonePersistentModel*>(again.get())),
              json.SerializeObject(loaded));
}

}  // namespace
}  // namespace salontest
