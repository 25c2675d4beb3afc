/*
 * Builds the world in which the building engine scenarios run, and holds their shared edits and
 * checks. setup makes a new warehouse and controller from the fixtures before each scenario, so
 * edits to templates and balances do not carry over. The setting helpers rewrite levels of one
 * template through EditLevel, and MakeReady then creates a finished instance from a template.
 * Settings have to be written before MakeReady, which reads the costs and the duration of level 0.
 * Helpers that check pass on the caller's source position, so a failure points at the scenario's
 * line.
 */
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"

#include <stdexcept>

#include "framework_extras/buildings/scenarios/FixtureText.h"

namespace framework_extras::buildings::scenarios::building_case {

namespace {

constexpr const char* ResourcesFixture = "brenvik/buildings/test/resources.json";
constexpr const char* BuildingsFixture = "brenvik/buildings/test/buildings.json";

// Writes one entry of a per-level list; an entry the fixture does not hold is an error of the scenario.
template <class T, class V>
void Write(std::vector<T>& list, int level, const std::optional<V>& value, const BuildingStaticModel& model,
           const char* listName) {
    // An absent value leaves the fixture's entry as it is, and its level is not tested either.
    if (!value) return;
    // The list is never grown: one with three entries accepts levels 0 to 2, and level 3 throws.
    if (level < 0 || level >= static_cast<int>(list.size())) {
        throw std::out_of_range("the fixture template " + model.id + " has no entry " +
                                std::to_string(level) + " in " + listName);
    }
    list[static_cast<std::size_t>(level)] = *value;
}

}  // namespace

void UnitTests::setup() {
    const std::string resourcesText = ReadFixtureText(ResourcesFixture);
    const std::string buildingsText = ReadFixtureText(BuildingsFixture);
    resources = std::make_shared<ResourcesWarehouse>();
    controller = std::make_shared<BuildingsController>();
    if (!resources->Init(resourcesText))
        throw std::runtime_error("the resources fixture is not a definition array");
    if (!controller->Init(buildingsText))
        throw std::runtime_error("the buildings fixture is not a template array");
    controller->UpdateTime(0);
    // Scenario and controller share this one warehouse, so balances set by a helper are the ones
    // the engine works with.
    controller->resources = resources;

    BuildingStaticModel& main = Template("MAIN_BUILDING");
    // Written before the main building is created below, so that its first level has a duration of
    // 0 by then.
    Write(main.build_duration, 0, std::optional<int32_t>(0), main, "build_duration");
    controller->UpdateTime(0);
    controller->main_building_id = main.id;
    // The balances become exactly the first level's two costs. An empty list makes at() throw,
    // which ends the scenario as an error before its body runs.
    resources->Set(main.build_resource_1.at(0), main.build_cost_1.at(0));
    resources->Set(main.build_resource_2.at(0), main.build_cost_2.at(0));
    controller->Create("MAIN_BUILDING", "MAIN_BUILDING");
    controller->Create("BUILDERS_GUILD", "BUILDERS_GUILD");
}

// Turns a missing template into an error naming its id, so callers need no null test. The
// reference leads to the controller's own template, which is how the edits below reach the engine.
BuildingStaticModel& UnitTests::Template(const std::string& id) {
    BuildingStaticModel* model = controller->GetTemplate(id);
    if (!model) throw std::runtime_error("the fixtures hold no template " + id);
    return *model;
}

// Writes just the fields the edit sets: {.limit = 1, .cost1 = 0} changes two lists and leaves the
// other eight alone. The writes run in order, so a throw part way keeps the earlier ones.
void UnitTests::EditLevel(const std::string& templateId, int level, const LevelEdit& edit) {
    BuildingStaticModel& model = Template(templateId);
    Write(model.max_per_main_building_level, level, edit.limit, model, "max_per_main_building_level");
    Write(model.build_resource_1, level, edit.resource1, model, "build_resource_1");
    Write(model.build_cost_1, level, edit.cost1, model, "build_cost_1");
    Write(model.build_resource_2, level, edit.resource2, model, "build_resource_2");
    Write(model.build_cost_2, level, edit.cost2, model, "build_cost_2");
    Write(model.build_duration, level, edit.duration, model, "build_duration");
    Write(model.resource_produced, level, edit.produced, model, "resource_produced");
    Write(model.resource_production, level, edit.rate, model, "resource_production");
    Write(model.resource_storage, level, edit.storage, model, "resource_storage");
    Write(model.experience_reward, level, edit.xp, model, "experience_reward");
}

// With a second duration, level 1 costs 200 wood and takes that long. Without one it gets only the
// limit, and its costs and duration stay those of the fixture.
void UnitTests::WriteWorkerSetting(int limit, std::optional<int32_t> secondDuration) {
    EditLevel("TAVERN", 0, {.limit = limit, .resource1 = "wood", .cost1 = 100, .duration = 10});
    if (secondDuration)
        EditLevel("TAVERN", 1,
                  {.limit = limit, .resource1 = "wood", .cost1 = 200, .duration = secondDuration});
    else
        EditLevel("TAVERN", 1, {.limit = limit});
    Template("TAVERN").worker_required = "builder";
}

// Level 0 takes no time yet still costs 100 wood and 10 gold. Level 1 has the same costs when a
// second duration is given; otherwise it is not touched.
void UnitTests::WriteZeroDurationSetting(std::optional<int32_t> secondDuration) {
    const LevelEdit level{.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 10};
    LevelEdit first = level;
    first.duration = 0;
    EditLevel("TAVERN", 0, first);
    if (!secondDuration) return;
    LevelEdit second = level;
    second.duration = secondDuration;
    EditLevel("TAVERN", 1, second);
}

// A free level 0 that makes gold, with rate and storage both 60. The names of the cost resources
// stay as in the fixture.
void UnitTests::WriteProductionSetting() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .cost1 = 0, .cost2 = 0, .duration = 60, .produced = "gold", .rate = 60, .storage = 60});
}

// The given rate and storage go to level 0 alone; the levels above it get rate 0 and storage 60.
void UnitTests::WriteStorageSetting(int rate, int storage, int levels) {
    EditLevel("TAVERN", 0,
              {.limit = 1,
               .cost1 = 0,
               .cost2 = 0,
               .duration = 60,
               .produced = "gold",
               .rate = rate,
               .storage = storage});
    // With levels = 3 this writes levels 1 and 2; with 1 or less, only level 0 is written.
    for (int level = 1; level < levels; ++level) {
        EditLevel("TAVERN", level,
                  {.limit = 1,
                   .cost1 = 0,
                   .cost2 = 0,
                   .duration = 60,
                   .produced = "gold",
                   .rate = 0,
                   .storage = 60});
    }
}

void UnitTests::SetPremium(int32_t amount) { resources->Set(resources->GetPremiumId(), amount); }

// Creates the instance "Test_Building_Data_01" and finishes it at once. A refusal at either step
// fails the scenario, and both steps add to its check count.
void UnitTests::MakeReady(const std::string& templateId, std::source_location where) {
    const BuildingStaticModel& model = Template(templateId);
    resources->Set(model.build_resource_1.at(0), model.build_cost_1.at(0));
    resources->Set(model.build_resource_2.at(0), model.build_cost_2.at(0));
    // The premium balance is set to exactly the price of level 0's whole duration, taken as an
    // amount of "time". The clock does not move between Create and FinishBuildInstantly, so no
    // part of that duration has passed.
    SetPremium(resources->CalculateConversionToPremium("time", model.build_duration.at(0)));
    controller->UpdateTime(0);
    CheckTrue(controller->Create("Test_Building_Data_01", templateId), "Create", where);
    CheckTrue(controller->FinishBuildInstantly("Test_Building_Data_01"), "FinishBuildInstantly", where);
}

// An id the warehouse does not hold compares as 0. The first amount that differs ends the
// scenario, so later ones are not looked at.
void UnitTests::CheckAmounts(Amounts expected, std::source_location where) {
    for (const auto& [resource, amount] : expected) {
        CheckEqual(amount, resources->Get(resource), std::string("amount of ") + resource, where);
    }
}

void UnitTests::CheckPremium(int32_t expected, std::source_location where) {
    CheckEqual(expected, resources->GetPremium(), "premium", where);
}

void UnitTests::CheckState(const std::string& id, const StateCheck& expected, std::source_location where) {
    const BuildingDynamicModel* data = controller->GetData(id);
    // This check throws on a null pointer, so the reads below run only with an instance.
    CheckTrue(data != nullptr, id + " exists", where);
    // Only the fields set in the expectation are compared, so a scenario can check the level
    // alone.
    if (expected.level) CheckEqual(*expected.level, data->level, id + " level", where);
    if (expected.building) CheckEqual(*expected.building, data->bIsBuilding, id + " bIsBuilding", where);
    if (expected.stored) CheckEqual(*expected.stored, data->storedResources, id + " storedResources", where);
    if (expected.lastProduction)
        CheckEqual(*expected.lastProduction, data->lastProductionTime, id + " lastProductionTime", where);
}

// Absence is checked by comparing with nullptr, so a failure reads "expected absent, found
// present" instead of naming true and false.
void UnitTests::CheckExists(const std::string& id, bool exists, std::source_location where) {
    if (exists)
        CheckTrue(controller->GetData(id) != nullptr, id + " exists", where);
    else
        CheckEqual(nullptr, controller->GetData(id), id, where);
}

// Reads the controller's lastOperation, so call it right after the operation it is about. The
// first check ends the scenario when there is no record, before the pointer is used.
void UnitTests::CheckCode(int32_t expected, std::source_location where) {
    CheckTrue(controller->lastOperation != nullptr, "a record", where);
    CheckEqual(expected, controller->lastOperation->errorCode, "record errorCode", where);
}

}  // namespace framework_extras::buildings::scenarios::building_case
