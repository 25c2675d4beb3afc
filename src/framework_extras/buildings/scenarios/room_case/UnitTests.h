#pragma once

#include <memory>
#include <string>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/ResourcesWarehouse.h"
#include "framework_extras/buildings/scenarios/ScenarioCase.h"

namespace framework_extras::buildings::scenarios::room_case {

// Room production with worker bonuses, on the main building that `setup` prepares: level 0, producing
// "Gold" at 60 per hour into a storage of 999999, its production clock at 0.
class UnitTests : public ScenarioCase {
  public:
    using ThisCase = UnitTests;

    std::shared_ptr<ResourcesWarehouse> resources;
    std::shared_ptr<BuildingsController> controller;

    [[nodiscard]] std::string CaseName() const override { return "room_case::UnitTests"; }
    void setup() override;

    ENGINE_SCENARIO(testInvalidParameters);
    ENGINE_SCENARIO(testProductionAtStart);
    ENGINE_SCENARIO(testProductionWithoutWorkers);
    ENGINE_SCENARIO(testProductionWithOneWorker);
    ENGINE_SCENARIO(testProductionWithVariousWorkers);

  private:
    // Sets the level-0 rate to 60 and the clock to 3600.
    void PrepareHour();
};

}  // namespace framework_extras::buildings::scenarios::room_case
