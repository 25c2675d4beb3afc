#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <utility>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/ResourcesWarehouse.h"
#include "framework_extras/buildings/scenarios/ScenarioCase.h"

namespace framework_extras::buildings::scenarios::building_case {

// The id the scenarios give the building they create and operate on.
inline const std::string kTestBuilding = "Test_Building_01";

// The building engine's scenarios: creation, ids and upgrades; production; instant operations, premium
// and cancellation; experience and workers; free operations and timing; capacity, limits and clean-up.
// Every scenario starts from `setup`: a fresh engine and warehouse loaded from the two fixtures, the clock
// at 0, the main building finished at level 0 and the instance "BUILDERS_GUILD".
class UnitTests : public ScenarioCase {
  public:
    using ThisCase = UnitTests;

    std::shared_ptr<BuildingsController> controller;
    std::shared_ptr<ResourcesWarehouse> resources;

    [[nodiscard]] std::string CaseName() const override { return "building_case::UnitTests"; }
    void setup() override;

    // Creation, ids and upgrades.
    ENGINE_SCENARIO(testCreateBuildingInvalidId);
    ENGINE_SCENARIO(testCreateBuildingUsedId);
    ENGINE_SCENARIO(testCreateBuildingWithNoTime);
    ENGINE_SCENARIO(testCreateBuildingWithTime);
    ENGINE_SCENARIO(testBuildingUpgradeLevel);
    ENGINE_SCENARIO(testCreateVarious);
    ENGINE_SCENARIO(testUpgradeBuilding);
    ENGINE_SCENARIO(testUpgradeBuildingStillBuilding);
    ENGINE_SCENARIO(testCreation);
    ENGINE_SCENARIO(testCheckFinished);
    ENGINE_SCENARIO(testCheckUnfinished);
    ENGINE_SCENARIO(testUpgrade);

    // Production.
    ENGINE_SCENARIO(testBoostedProduction);
    ENGINE_SCENARIO(testRegularProduction);
    ENGINE_SCENARIO(testTotalProduction);
    ENGINE_SCENARIO(testProduction);
    ENGINE_SCENARIO(testCombinedProduction);
    ENGINE_SCENARIO(testCombinedProductionFail);
    ENGINE_SCENARIO(testCombinedProductionWhenFull);
    ENGINE_SCENARIO(testProductionPrecision);

    // Instant operations, premium and cancellation.
    ENGINE_SCENARIO(testInstantBuilding);
    ENGINE_SCENARIO(testCancelBuilding);
    ENGINE_SCENARIO(testInstantlyCreationOnlyPremium);
    ENGINE_SCENARIO(testInstantlyCreationWithRegularResources);
    ENGINE_SCENARIO(testInstantlyCreationWithNoResources);
    ENGINE_SCENARIO(testInstantlyUpgradeWithOnlyPremium);
    ENGINE_SCENARIO(testInstantlyUpgradeWithRegularResources);
    ENGINE_SCENARIO(testInstantlyUpgradeWithNoResources);
    ENGINE_SCENARIO(testMixedUpgradeWithNoResources);
    ENGINE_SCENARIO(testCancelUpgrade);

    // Experience and workers.
    ENGINE_SCENARIO(testXpReward);
    ENGINE_SCENARIO(testWorkerRequiredForCreate);
    ENGINE_SCENARIO(testWorkerRequiredForCreateFail);
    ENGINE_SCENARIO(testWorkerRequiredForCreateInstant);
    ENGINE_SCENARIO(testWorkerNotRequiredForCreateInstant);
    ENGINE_SCENARIO(testWorkerRequiredForBuild);
    ENGINE_SCENARIO(testWorkerRequiredForBuildInstant);
    ENGINE_SCENARIO(testWorkerRequiredForFinishInstant);

    // Free operations and timing.
    ENGINE_SCENARIO(testFreeCreate);
    ENGINE_SCENARIO(testFreeCreateInstantly);
    ENGINE_SCENARIO(testFreeBuild);
    ENGINE_SCENARIO(testFreeBuildInstantly);
    ENGINE_SCENARIO(testFreeFinishInstantly);
    ENGINE_SCENARIO(testCreateInstantlyWhileCreating);
    ENGINE_SCENARIO(testBuildInstantlyWhileBuilding);
    ENGINE_SCENARIO(testCreationWithNoTime);
    ENGINE_SCENARIO(testBuildWithNoTime);
    ENGINE_SCENARIO(testBuildWithMixedTime);
    ENGINE_SCENARIO(testSimpleBuild);
    ENGINE_SCENARIO(testProduceWhileCreating);
    ENGINE_SCENARIO(testProductionWithCorruptedBuilding);

    // Capacity, limits and clean-up.
    ENGINE_SCENARIO(testCapacity);
    ENGINE_SCENARIO(testMaxUpgradeWithBuild);
    ENGINE_SCENARIO(testMaxUpgradeWithFinish);
    ENGINE_SCENARIO(testClear);
    ENGINE_SCENARIO(testRemoveResources);

  private:
    // The entries of one level a scenario writes into a template; unnamed ones keep their fixture values.
    struct LevelEdit {
        std::optional<int32_t> limit{};
        std::optional<std::string> resource1{};
        std::optional<int32_t> cost1{};
        std::optional<std::string> resource2{};
        std::optional<int32_t> cost2{};
        std::optional<int32_t> duration{};
        std::optional<std::string> produced{};
        std::optional<int32_t> rate{};
        std::optional<int32_t> storage{};
        std::optional<int32_t> xp{};
    };
    // The instance fields a step checks; unnamed ones are not read.
    struct StateCheck {
        std::optional<int32_t> level{};
        std::optional<int32_t> building{};
        std::optional<int32_t> stored{};
        std::optional<int32_t> lastProduction{};
    };
    using Amounts = std::initializer_list<std::pair<const char*, int32_t>>;

    // The template to edit; a missing one is an error of the scenario.
    BuildingStaticModel& Template(const std::string& id);
    void EditLevel(const std::string& templateId, int level, const LevelEdit& edit);
    // Template settings W (worker), T (zero durations), P (production) and S (storage) of the scenarios;
    // without a second duration W and T write the level-0 column only (W also both limits).
    void WriteWorkerSetting(int limit, std::optional<int32_t> secondDuration);
    void WriteZeroDurationSetting(std::optional<int32_t> secondDuration);
    void WriteProductionSetting();
    void WriteStorageSetting(int rate, int storage, int levels);
    void WriteInstantSetting(std::initializer_list<int> levels);
    // Sets the warehouse amount of the premium resource.
    void SetPremium(int32_t amount);
    // Grants the level-0 fixture costs of a template, buys its construction time and finishes it.
    void MakeReady(const std::string& templateId,
                   std::source_location where = std::source_location::current());

    void CheckAmounts(Amounts expected, std::source_location where = std::source_location::current());
    void CheckPremium(int32_t expected, std::source_location where = std::source_location::current());
    void CheckState(const std::string& id, const StateCheck& expected,
                    std::source_location where = std::source_location::current());
    void CheckExists(const std::string& id, bool exists,
                     std::source_location where = std::source_location::current());
    void CheckCode(int32_t expected, std::source_location where = std::source_location::current());
};

}  // namespace framework_extras::buildings::scenarios::building_case
