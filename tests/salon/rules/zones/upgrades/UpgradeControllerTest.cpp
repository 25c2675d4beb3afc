/*
 * Checks one upgrade on its own: its price, its prerequisites, its thresholds, and what loading
 * and saving do to it. Rig connects the controller to fake money, a switchable requirements
 * service and a listener that notes each reported level. Tests use Load to jump to a level, adjust
 * the money or the requirements, and then ask what can be bought.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/log/LogCapture.h"
#include "salon/rules/zones/SalonZoneFakes.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"

namespace salontest {
namespace {

// Notes the level at the moment of each report, so the list shows both how many reports came and
// in what order.
struct Heard : Secondary::IUpgradeEventsListener {
    std::vector<int> levels;
    void OnUpgradeLevelUp(UpgradeController& upgrade) override { levels.push_back(upgrade.Level()); }
};

// Answers by the prerequisites the upgrade lists, as the game's service does for statistics it lacks.
struct Requisites : Secondary::IUpgradeRequisitesService {
    bool met = false;
    // A level with listed prerequisites is refused until met is set, and a level without any
    // passes. The zone argument is ignored, which suits an upgrade that has no zone.
    bool MeetRequirements(const UpgradeableZoneController*, const UpgradeController& upgrade,
                          int level) const override {
        return met || !upgrade.PrerequisitesByLevel().contains(level);
    }
};

struct Rig {
    std::shared_ptr<FakeCurrency> currency = std::make_shared<FakeCurrency>();
    std::shared_ptr<Requisites> requisites = std::make_shared<Requisites>();
    std::shared_ptr<UpgradeStaticModel> record = std::make_shared<UpgradeStaticModel>();
    // Passed to the upgrade as a raw pointer. Being declared before upgrade, it is destroyed after
    // it.
    Heard heard;
    std::shared_ptr<UpgradeController> upgrade;

    Rig() {
        record->id = "SEATS";
        record->maxLevel = 50;
        record->levelsThresholds = {10, 25, 50};
        record->extraBonusOnThreshold = {5, 10, 20};
        record->baseCost = 100;
        // The bracketed entries line up by position with the levels: level 5 asks for STORY_A with
        // value 1, and level 10 for LIGHTS with value 3.
        record->prerequisitesRaw = "[STORY_A],[LIGHTS]";
        record->prerequisitesValuesRaw = "[1],[3]";
        record->prerequisitesLevels = {5, 10};
        upgrade = std::make_shared<UpgradeController>(std::weak_ptr<UpgradeableZoneController>{},
                                                      std::make_shared<UpgradeModel>(record), &heard,
                                                      currency, requisites);
    }
};

TEST(UpgradeControllerTest, LevellingNeedsMoneyAndTheNextLevelsPrerequisites) {
    Rig rig;
    EXPECT_TRUE(rig.upgrade->IsUnlocked()) << "level 0 lists no prerequisites";
    EXPECT_FALSE(rig.upgrade->CanLevelUp()) << "no money";
    // Exactly the base cost, which is enough at level 0.
    rig.currency->money = 100;
    EXPECT_TRUE(rig.upgrade->CanLevelUp());
    // Prerequisites are checked for the level about to be bought, so an upgrade at level 4 is
    // already held back by those of level 5.
    rig.upgrade->Load({"SEATS", 4});
    EXPECT_FALSE(rig.upgrade->CanLevelUp()) << "level 5 needs STORY_A";
    rig.requisites->met = true;
    EXPECT_TRUE(rig.upgrade->CanLevelUp());
    // From level 4 the first threshold, 10, is still ahead, and its bonus is the first entry, 5.
    EXPECT_EQ(rig.upgrade->NextThresholdLevel(), 10);
    EXPECT_FLOAT_EQ(rig.upgrade->NextThresholdBonus(), 5);
}

TEST(UpgradeControllerTest, AtTheMaximumLevelNothingIsLeftToBuyButLevelUpStillReports) {
    Rig rig;
    rig.currency->money = 1e9;
    rig.upgrade->Load({"SEATS", 50});
    // A cost of 0 means that nothing is left to buy, not that the next level is free: CanLevelUp
    // refuses despite the money.
    EXPECT_EQ(rig.upgrade->GetUpgradeCost(), 0);
    EXPECT_FALSE(rig.upgrade->CanLevelUp());
    EXPECT_FLOAT_EQ(rig.upgrade->NextThresholdBonus(), 0);
    EXPECT_EQ(rig.upgrade->NextThresholdLevel(), 50);
    EXPECT_FLOAT_EQ(rig.upgrade->GetThresholdExperience(), 1.0f);
    rig.upgrade->LevelUp();
    EXPECT_EQ(rig.upgrade->Level(), 50);
    // The first 50 was reported by Load and the second by LevelUp, which left the level where it
    // was.
    EXPECT_EQ(rig.heard.levels, (std::vector<int>{50, 50}));

    rig.upgrade->Load({"SEATS", 70});  // a saved level above the maximum is kept
    EXPECT_EQ(rig.upgrade->Level(), 70);
    EXPECT_EQ(rig.upgrade->GetUpgradeCost(), 0);
}

TEST(UpgradeControllerTest, APricePastTheIntRangeIsNeverAffordableAndSaysSo) {
    Rig rig;
    // The prices checked below fit 2^26 * level * 2^(level - 1). Level 3 gives 2^26 * 12 =
    // 805306368, and level 4 gives 2^26 * 32 = 2^31, one more than the largest int.
    rig.record->costLevelFactor = 1 << 26;
    rig.record->multiplierFactor = 2;
    rig.requisites->met = true;
    rig.currency->money = 1e12;  // covers even 2^31 as a double
    platform::LogCapture log;
    rig.upgrade->Load({"SEATS", 3});
    EXPECT_TRUE(rig.upgrade->CanLevelUp()) << "805306368 is inside the int range";
    rig.upgrade->Load({"SEATS", 4});
    // The cost is returned in 64 bits, so the real price is still visible here. The refusal
    // therefore comes from the int limit, as both money and requirements are met.
    EXPECT_EQ(rig.upgrade->GetUpgradeCost(), std::int64_t{1} << 31);
    EXPECT_FALSE(rig.upgrade->CanLevelUp());
    EXPECT_TRUE(
        log.Contains("#Upgrades# The price of upgrade SEATS at level 4 is past the int range "
                     "(2147483648); it cannot be bought."));
}

TEST(UpgradeControllerTest, ARecordOfAnotherIdOrTheSameLevelChangesNothing) {
    Rig rig;
    // The id is compared first, so a record for LIGHTS is ignored whatever its level. Loading the
    // level the upgrade already has reports nothing to the listener.
    rig.upgrade->Load({"LIGHTS", 7});
    rig.upgrade->Load({"SEATS", 0});
    EXPECT_EQ(rig.upgrade->Level(), 0);
    EXPECT_TRUE(rig.heard.levels.empty());
    const auto saved = rig.upgrade->Save();
    EXPECT_EQ(saved.id, "SEATS");
    EXPECT_EQ(saved.level, 0);
}

}  // namespace
}  // namespace salontest
