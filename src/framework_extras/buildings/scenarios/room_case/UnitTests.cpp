/*
 * Checks how worker bonuses raise a room's production, on a controller and a warehouse filled from
 * fixture files. The setup overwrites the main building's level-0 entry, so the expected amounts
 * rest on values written here. Each production scenario then sets the clock, calls RoomOperations
 * and compares both the returned amount and what the building stores.
 */
#include "framework_extras/buildings/scenarios/room_case/UnitTests.h"

#include <stdexcept>

#include "framework_extras/buildings/rooms/RoomOperations.h"
#include "framework_extras/buildings/scenarios/FixtureText.h"

namespace framework_extras::buildings::scenarios::room_case {

using rooms::RoomOperations;
using rooms::Worker;
using rooms::WorkerList;

namespace {

const std::string Main = "MAIN_BUILDING";

}  // namespace

void UnitTests::setup() {
    const std::string resourcesText = ReadFixtureText("brenvik/buildings/test/resources.json");
    const std::string buildingsText = ReadFixtureText("brenvik/buildings/test/buildings.json");
    resources = std::make_shared<ResourcesWarehouse>();
    controller = std::make_shared<BuildingsController>();
    if (!resources->Init(resourcesText))
        throw std::runtime_error("the resources fixture is not a definition array");
    // Init has to come before the lookup below, which reads the templates it loads.
    if (!controller->Init(buildingsText))
        throw std::runtime_error("the buildings fixture is not a template array");
    controller->UpdateTime(0);
    controller->resources = resources;

    const auto found = controller->buildings_templates.find(Main);
    if (found == controller->buildings_templates.end())
        throw std::runtime_error("the fixtures hold no " + Main);
    // The shared pointer refers to the loaded template itself, so the edits below change it in
    // place, and it stays alive while SetTemplates is given the new list.
    const std::shared_ptr<BuildingStaticModel> main = found->second;
    main->id = Main;
    // `at` throws on a missing entry and does not add one, so the fixture must already describe
    // level 0 in each of these lists.
    main->build_resource_1.at(0) = "Gold";
    main->build_cost_1.at(0) = 0;
    main->build_resource_2.at(0) = "Wood";
    main->build_cost_2.at(0) = 0;
    // With zero costs and no duration, Create brings the building to level 0 at once, whatever the
    // warehouse holds.
    main->build_duration.at(0) = 0;
    main->resource_produced.at(0) = "Gold";
    main->resource_production.at(0) = 60;
    main->resource_storage.at(0) = 999999;
    controller->SetTemplates({main});
    controller->Create(Main, Main);
    controller->FinishBuild(Main);  // nothing is being built: refused, nothing changes
}

void UnitTests::PrepareHour() {
    controller->GetTemplate(Main)->resource_production.at(0) = 60;
    // The production clock starts at 0, so exactly one hour has passed and the base amount is 60.
    controller->UpdateTime(3600);
}

void UnitTests::testInvalidParameters() {
    const WorkerList workers{Worker("01", 0.1)};
    // Reads the building anew at each call, so every refusal is checked for leaving the storage
    // untouched.
    const auto stored = [&] { return controller->GetData(Main)->storedResources; };
    CheckEqual(0, RoomOperations::ProduceResourcesInternal(nullptr, Main, workers), "without engine");
    CheckEqual(0, stored(), "storedResources");
    CheckEqual(0, RoomOperations::ProduceResourcesInternal(controller.get(), std::nullopt, std::nullopt),
               "without building and workers");
    CheckEqual(0, stored(), "storedResources");
    CheckEqual(0, RoomOperations::ProduceResourcesInternal(nullptr, std::nullopt, workers), "without engine");
    CheckEqual(0, stored(), "storedResources");
    CheckEqual(0, RoomOperations::ProduceResourcesInternal(nullptr, Main, std::nullopt), "without engine");
    CheckEqual(0, stored(), "storedResources");
}

void UnitTests::testProductionAtStart() {
    // The clock is still at 0, so no time has passed and there is nothing to produce.
    CheckEqual(0, RoomOperations::ProduceResourcesInternal(controller.get(), Main, WorkerList{}), "produced");
    CheckEqual(0, controller->GetData(Main)->storedResources, "storedResources");
}

void UnitTests::testProductionWithoutWorkers() {
    PrepareHour();
    // An empty list is valid input, unlike a missing one: it adds no bonus and leaves the base 60.
    CheckEqual(60, RoomOperations::ProduceResourcesInternal(controller.get(), Main, WorkerList{}),
               "produced");
    CheckEqual(60, controller->GetData(Main)->storedResources, "storedResources");
}

void UnitTests::testProductionWithOneWorker() {
    PrepareHour();
    // A factor of 0.1 adds a tenth of the base: 60 + 6 = 66.
    const WorkerList workers{Worker("01", 0.1)};
    CheckEqual(66, RoomOperations::ProduceResourcesInternal(controller.get(), Main, workers), "produced");
    CheckEqual(66, controller->GetData(Main)->storedResources, "storedResources");
}

void UnitTests::testProductionWithVariousWorkers() {
    PrepareHour();
    const WorkerList workers{Worker("01", 0.1), Worker("02", 0.2), Worker("03", 0.3)};
    // The factors add up to 0.6000000000000001 and the bonus to 36.00000000000001: its whole part is 36.
    CheckEqual(96.0, RoomOperations::ProduceResourcesInternal(controller.get(), Main, workers), "produced");
    CheckEqual(96.0, controller->GetData(Main)->storedResources, "storedResources");
}

}  // namespace framework_extras::buildings::scenarios::room_case
