// Every scenario of the two cases as its own test, against the authored fixtures.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework_extras/buildings/CheckedNumbers.h"
#include "framework_extras/buildings/scenarios/ScenarioFixtureFolder.h"
#include "framework_extras/buildings/scenarios/ScenarioRunner.h"
#include "framework_extras/buildings/scenarios/building_case/DoTests.h"
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"
#include "framework_extras/buildings/scenarios/room_case/DoTests.h"
#include "framework_extras/buildings/scenarios/room_case/UnitTests.h"

namespace framework_extras::buildings::scenarios {
namespace {

// Holds its own copy of the name, because the case that lists the scenarios is gone by the time
// the tests run.
struct ScenarioId {
    bool rooms;
    std::string name;
};

// GoogleTest finds this overload by its name and parameter type and uses it to show the parameter
// in messages.
void PrintTo(const ScenarioId& id, std::ostream* out) {
    *out << (id.rooms ? "room_case." : "building_case.") << id.name;
}

std::unique_ptr<ScenarioCase> MakeCase(bool rooms) {
    if (rooms) return std::make_unique<room_case::UnitTests>();
    return std::make_unique<building_case::UnitTests>();
}

// Runs while the tests are being registered, before any of them starts. It reads names and runs no
// scenario, so it does not need the fixture folder.
std::vector<ScenarioId> AllScenarios() {
    std::vector<ScenarioId> ids;
    for (const bool rooms : {false, true}) {
        const auto scenarioCase = MakeCase(rooms);
        for (const auto& scenario : scenarioCase->Scenarios()) {
            if (ScenarioRunner::IsScenarioName(scenario.name)) ids.push_back({rooms, scenario.name});
        }
    }
    return ids;
}

// The scenarios open their files by relative path, so the working directory must stay on the
// fixture folder until RunOne returns. An unknown name is reported as a failure of the calling
// test, which then goes on with a default outcome.
ScenarioOutcome RunInFixtures(ScenarioCase& scenarioCase, const std::string& name) {
    testing::ScopedWorkingDirectory inFixtures(testing::FixtureFolder());
    for (const auto& scenario : scenarioCase.Scenarios()) {
        if (scenario.name == name) return ScenarioRunner::RunOne(scenarioCase, scenario);
    }
    ADD_FAILURE() << "no scenario " << name;
    return {};
}

class BuildingScenariosTest : public ::testing::TestWithParam<ScenarioId> {};

TEST_P(BuildingScenariosTest, Passes) {
    // A new case for each test, so no engine state passes from one scenario to the next.
    const auto scenarioCase = MakeCase(GetParam().rooms);
    const ScenarioOutcome outcome = RunInFixtures(*scenarioCase, GetParam().name);
    EXPECT_EQ(outcome.status, ScenarioOutcome::Status::Passed) << outcome.report;
    // A scenario that checks nothing would also end as passed, so it is rejected here.
    EXPECT_FALSE(outcome.madeNoCheck);
}

INSTANTIATE_TEST_SUITE_P(AllCases, BuildingScenariosTest, ::testing::ValuesIn(AllScenarios()),
                         [](const ::testing::TestParamInfo<ScenarioId>& info) {
                             // GoogleTest requires unique names made of letters, digits and
                             // underscores. The prefix keeps equal scenario names of the two cases
                             // apart, and the dot used by PrintTo would not be accepted.
                             return std::string(info.param.rooms ? "rooms_" : "buildings_") + info.param.name;
                         });

// The parameterized tests come from the same lists, so a scenario dropped from a list would vanish
// without a failure. The fixed counts make that visible.
TEST(BuildingScenarioCasesTest, TheCasesHoldFiftySixAndFiveScenarios) {
    EXPECT_EQ(building_case::UnitTests().Scenarios().size(), 56u);
    EXPECT_EQ(room_case::UnitTests().Scenarios().size(), 5u);
}

TEST(BuildingScenarioCasesTest, EachEntryPointRunsItsCaseAndEndsWithTheSummary) {
    testing::ScopedWorkingDirectory inFixtures(testing::FixtureFolder());
    ::testing::internal::CaptureStdout();
    building_case::DoTests::main();
    room_case::DoTests::main();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("56 passed, 0 failed\n"), std::string::npos) << out;
    // This text cannot match inside the first summary, where "56 passed" has a 6 before the space,
    // so both entry points must have printed their own line.
    EXPECT_NE(out.find("5 passed, 0 failed\n"), std::string::npos) << out;
}

TEST(BuildingScenarioCasesTest, WithoutTheFixturesEveryScenarioIsAnErrorNamingTheFile) {
    building_case::UnitTests scenarioCase;
    // One folder deeper than the fixtures, the relative path no longer leads to the resource file.
    // The outcome must be an error, which is distinct from a check that failed.
    testing::ScopedWorkingDirectory elsewhere(testing::FixtureFolder() / "brenvik");
    const ScenarioOutcome outcome = ScenarioRunner::RunOne(scenarioCase, scenarioCase.Scenarios().front());
    EXPECT_EQ(outcome.status, ScenarioOutcome::Status::Error);
    EXPECT_NE(outcome.report.find("\"brenvik/buildings/test/resources.json\" cannot be read"),
              std::string::npos)
        << outcome.report;
}

// Finishes a construction only after its due time, not at it.
class LateFinishController : public BuildingsController {
  public:
    bool FinishBuildInternal(const std::string& id, bool recordOperation) override {
        const BuildingDynamicModel* data = GetData(id);
        const BuildingStaticModel* model = data ? GetTemplate(data->templateId) : nullptr;
        if (data && model && data->bIsBuilding == 1) {
            // The level under construction is the current one plus 1, so a creation at level -1
            // reads entry 0. A level past the list has no duration and goes on to the base class.
            const auto duration = EntryAt(model->build_duration, static_cast<int64_t>(data->level) + 1);
            // Started at 0 with a duration of 10, the finish is refused at 10 and handed to the
            // base class at any other time. Durations of 0 are exempt, or a construction without
            // build time could not finish at once. The 64-bit sum cannot overflow.
            if (duration && *duration > 0 && time == static_cast<int64_t>(data->startBuildTime) + *duration)
                return Refuse(GenerateInvalidOperationError(id, data->templateId, time));
        }
        return BuildingsController::FinishBuildInternal(id, recordOperation);
    }
};

class LateFinishCase : public building_case::UnitTests {
  public:
    void setup() override {
        // The base setup must run first, since it fills the engine whose state is copied below.
        UnitTests::setup();
        auto late = std::make_shared<LateFinishController>();
        // Hands the prepared state to the replacement engine. A field that setup fills and this
        // list omits would keep its default, and scenarios could then fail for reasons unrelated
        // to the due time.
        late->buildings_templates = controller->buildings_templates;
        late->buildings_data = controller->buildings_data;
        late->buildings_type_quantities = controller->buildings_type_quantities;
        late->main_building_id = controller->main_building_id;
        late->time = controller->time;
        late->resources = controller->resources;
        controller = late;
    }
};

// Shows that the scenarios can detect a wrong engine. Two of them must fail with the late engine,
// and two others must still pass, which proves that the exchanged controller works apart from the
// due time.
TEST(BuildingScenarioCasesTest, AnEngineThatFinishesLateFailsTheScenariosPinningTheDueTimeAtTheirCheck) {
    LateFinishCase scenarioCase;
    const ScenarioOutcome simpleBuild = RunInFixtures(scenarioCase, "testSimpleBuild");
    EXPECT_EQ(simpleBuild.status, ScenarioOutcome::Status::Failed);
    EXPECT_EQ(
        simpleBuild.report.rfind("building_case::UnitTests.testSimpleBuild (UnitTestsFreeAndTiming.cpp:", 0),
        0u)
        << simpleBuild.report;
    EXPECT_NE(simpleBuild.report.find("FinishBuild: expected true, found false"), std::string::npos)
        << simpleBuild.report;
    EXPECT_EQ(RunInFixtures(scenarioCase, "testCreateBuildingWithTime").status,
              ScenarioOutcome::Status::Failed);
    EXPECT_EQ(RunInFixtures(scenarioCase, "testRegularProduction").status, ScenarioOutcome::Status::Passed);
    EXPECT_EQ(RunInFixtures(scenarioCase, "testBuildWithNoTime").status, ScenarioOutcome::Status::Passed);
}

}  // namespace
}  // namespace framework_extras::buildings::scenarios
