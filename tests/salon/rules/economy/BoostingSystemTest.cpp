/*
 * Exercises the boost that players buy with taps: energy spent and recovered, boost time, the
 * bonus that makes taps free, and saving and reading settings. Two clocks are involved. Boosts run
 * on the engine time that Frame advances, while the bonus is measured on the fake server clock,
 * which a test moves by hand. A fake game stands behind the system, supplies the upgrade bonuses
 * and records what the system asks of it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "EconomyFakes.h"
#include "salon/rules/economy/boosting/BoostingSystem.h"

namespace salon::rules {
namespace {

// Plays both services the system needs, so the rig passes the same object twice.
struct Game : Secondary::IBoostingActivationService, Secondary::IBoostingBonusService {
    bool applied = false;
    bool somethingToBoost = true;
    float power = 0;
    float recovery = 0;
    // Sum of the deltas received, compared with the expected total gain.
    float boosted = 0;
    std::vector<std::string> calls;

    bool IsActivated() const override { return applied; }
    bool WillAffectSomething() const override { return somethingToBoost; }
    void Activate(float amount) override {
        applied = true;
        // std::to_string writes six decimals, so a factor of 3 is recorded as "activate 3.000000".
        calls.push_back("activate " + std::to_string(amount));
    }
    void BoostSystems(float delta) override { boosted += delta; }
    void Deactivate() override {
        applied = false;
        calls.push_back("deactivate");
    }
    // Resources other than Power and Time get no bonus.
    float GetBoostingBonus(eUpgradeResourceType resource) const override {
        return resource == eUpgradeResourceType::Power  ? power
               : resource == eUpgradeResourceType::Time ? recovery
                                                        : 0;
    }
};

// The members below have their initial values before the constructor body runs, so game, clock and
// engineTime are ready for the system. The time function captures this, so a rig must not be
// moved.
struct Rig {
    Rig() {
        auto settings = std::make_shared<BoostingSettings>();
        settings->baseEnergy = 30;
        settings->energyPerTap = 10;
        settings->boostDurationPerTap = 5;
        settings->movementSpeedBonus = 2;
        settings->jobSpeedBonus = 1;
        settings->energyRecoveryPerSecond = 1;
        system = std::make_shared<BoostingSystem>(
            BoostingSystemPorts{settings, game, game, nullptr, clock, [this] { return engineTime; }});
        system->Initialize();
    }
    // One frame of the engine clock.
    void Frame(float delta) {
        // Time moves first, so that Tick already sees the new moment.
        engineTime += delta;
        system->Tick(delta);
    }

    float engineTime = 100;
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<salontest::ServerClock> clock = std::make_shared<salontest::ServerClock>();
    std::shared_ptr<BoostingSystem> system;
};

TEST(BoostingSystem, TapsSpendEnergyAndBuyBoostTimeOnTheEngineClock) {
    Rig rig;
    rig.game->power = 0.5f;
    // 30 energy at 10 per tap pays for exactly three taps. They extend one boost to 3 x 5 = 15 s,
    // and its factor is (1 + 0.5) x 2 = 3.
    for (int i = 0; i < 3; ++i) rig.system->Activate();
    EXPECT_FLOAT_EQ(rig.system->CurrentEnergy(), 0);
    EXPECT_FALSE(rig.system->CanBeActivated());
    EXPECT_EQ(rig.game->calls, std::vector<std::string>{"activate " + std::to_string(3.0f)})
        << "one boost, its factor (1 + power) x movement bonus";

    for (int i = 0; i < 14; ++i) rig.Frame(1);
    EXPECT_TRUE(rig.system->IsActive());
    // Each second adds 1.5 x 1 / 5 = 0.3, which makes 4.2 after 14 frames.
    EXPECT_NEAR(rig.game->boosted, 14 * 1.5f / 5, 1e-4) << "jobs gain (1 + power) x job bonus per tap's time";
    rig.Frame(1);
    EXPECT_FALSE(rig.system->IsActive()) << "three taps of 5 s end 15 s after the first";
    EXPECT_EQ(rig.game->calls.back(), "deactivate");
    EXPECT_FLOAT_EQ(rig.system->CurrentEnergy(), 15) << "energy recovers during a boost too";
}

TEST(BoostingSystem, EnergyRecoversWithinItsBoundsAndATapNeedsAFullTapOfIt) {
    Rig rig;
    // A recovery bonus of 1 doubles the rate to 2 per second: 4.9 s give 9.8, just short of a tap,
    // and 5 s give 10.
    rig.game->recovery = 1;
    rig.system->Activate();
    rig.system->Activate();
    rig.system->Activate();
    rig.Frame(4.9f);
    EXPECT_NEAR(rig.system->CurrentEnergy(), 9.8f, 1e-4);
    EXPECT_FALSE(rig.system->CanBeActivated());
    rig.Frame(0.1f);
    EXPECT_TRUE(rig.system->CanBeActivated()) << "exactly one tap's energy is enough";
    // 100 s would add 200, but the energy stops at 30.
    rig.Frame(100);
    EXPECT_FLOAT_EQ(rig.system->CurrentEnergy(), 30) << "never above the base energy";

    // Energy is full at this point, so only the lack of something to boost can block the tap.
    rig.game->somethingToBoost = false;
    EXPECT_FALSE(rig.system->CanBeActivated()) << "nobody to speed up";
    rig.system->Activate();
    rig.system->ResetValues();
    EXPECT_FLOAT_EQ(rig.system->CurrentEnergy(), 30);
}

TEST(BoostingSystem, TheStaminaBonusMakesTapsFreeAndIsSavedOnServerTime) {
    Rig rig;
    rig.system->ActivateBonus(600, 0);
    EXPECT_EQ(rig.system->BonusActivationTimestamp(), rig.clock->now);
    rig.system->Activate();
    EXPECT_FLOAT_EQ(rig.system->CurrentEnergy(), 30) << "a tap during the bonus costs nothing";
    rig.clock->now += 100;
    // Started 100 s into the first bonus, this keeps the old start and sets the length to 300, so
    // 300 - 100 = 200 s remain.
    rig.system->ActivateBonus(300, 0);
    EXPECT_EQ(rig.system->BonusActivationTimestamp(), rig.clock->now - 100)
        << "a running bonus keeps its start";
    EXPECT_EQ(rig.system->BonusRemainingTime(), 200) << "the duration is replaced, not added";

    BoostingPersistanceDataService persistence(rig.system);
    const auto saved = persistence.Save();
    EXPECT_EQ(saved.totalDuration, 300);
    // The server clock now stands exactly 300 s after the start, and a bonus with 0 s left already
    // counts as ended.
    rig.clock->now += 200;
    EXPECT_EQ(persistence.Save().totalDuration, 0) << "an ended bonus saves zeros";

    Rig later;
    later.clock->now = rig.clock->now - 100;
    // Loaded as started 100 s ago with a length of 600, so 500 s are left.
    BoostingPersistanceDataService(later.system).Load({later.clock->now - 100, 600});
    EXPECT_EQ(later.system->BonusRemainingTime(), 500);
    Rig fresh;
    // Empty data starts no bonus and leaves the activation time at the current server time.
    BoostingPersistanceDataService(fresh.system).Load({});
    EXPECT_FALSE(fresh.system->BonusActivated());
    EXPECT_EQ(fresh.system->BonusActivationTimestamp(), fresh.clock->now);
}

TEST(BoostingSettings, TheAuthoredAssetReadsAndBadMembersKeepTheirDefaults) {
    std::ifstream file(SALON_ASSETS_DIR "/settings/economy/BoostingSettings.json");
    std::stringstream text;
    text << file.rdbuf();
    // A missing file would leave the text empty, and parse throws on that, so the test also fails
    // when the asset cannot be read.
    const auto settings = BoostingSettings::FromJson(nlohmann::ordered_json::parse(text.str()));
    EXPECT_GT(settings.baseEnergy, 0);
    // A full bar must pay for at least one tap, otherwise no boost could be bought.
    EXPECT_GE(settings.baseEnergy, settings.energyPerTap);
    EXPECT_GT(settings.boostDurationPerTap, 0);
    EXPECT_GT(settings.energyRecoveryPerSecond, 0);
    // Text where a number belongs does not throw; the member keeps its default of 0.
    EXPECT_FLOAT_EQ(
        BoostingSettings::FromJson(nlohmann::ordered_json::parse(R"({"energyPerTap":"x"})")).energyPerTap, 0);
}

}  // namespace
}  // namespace salon::rules
