#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework_extras/buildings/scenarios/ScenarioCase.h"

namespace framework_extras::buildings::scenarios {

struct ScenarioOutcome {
    enum class Status { Passed, Failed, Error };
    std::string caseName;
    std::string scenario;
    Status status = Status::Passed;
    bool madeNoCheck = false;  // passed without checking anything: warned about
    std::string report;        // the failed check or the error, with its position
};

struct ScenarioSummary {
    int passed = 0;
    int failed = 0;  // failures and errors
    std::vector<ScenarioOutcome> outcomes;
};

// Runs every scenario whose name begins with "test" of every added case, each after the case's `setup`,
// and writes one line per scenario and a last line "N passed, N failed".
class ScenarioRunner {
  public:
    explicit ScenarioRunner(std::ostream& out) : out_(out) {}

    void Add(std::unique_ptr<ScenarioCase> scenarioCase);
    ScenarioSummary Run();
    // Runs one scenario after `setup`, writing nothing.
    static ScenarioOutcome RunOne(ScenarioCase& scenarioCase, const ScenarioCase::Scenario& scenario);
    [[nodiscard]] static bool IsScenarioName(const std::string& name);

  private:
    std::ostream& out_;
    std::vector<std::unique_ptr<ScenarioCase>> cases_;
};

}  // namespace framework_extras::buildings::scenarios
