/*
 * Goes through the added cases in order, runs their scenarios one by one and reports the results.
 * Run filters by name, RunOne turns each scenario's end into an outcome, and Run then counts and
 * prints it. Exceptions from setup or the scenario body stop in RunOne, so a failing scenario does
 * not keep the next one from running.
 */
#include "framework_extras/buildings/scenarios/ScenarioRunner.h"

#include <exception>

namespace framework_extras::buildings::scenarios {

void ScenarioRunner::Add(std::unique_ptr<ScenarioCase> scenarioCase) {
    // A null case is dropped here, so Run can dereference its entries without a test.
    if (scenarioCase) cases_.push_back(std::move(scenarioCase));
}

bool ScenarioRunner::IsScenarioName(const std::string& name) { return name.starts_with("test"); }

ScenarioOutcome ScenarioRunner::RunOne(ScenarioCase& scenarioCase, const ScenarioCase::Scenario& scenario) {
    ScenarioOutcome outcome;
    outcome.caseName = scenarioCase.CaseName();
    outcome.scenario = scenario.name;
    const std::string position = outcome.caseName + "." + outcome.scenario;
    // Has to come before setup, so that a check failing there is reported under this scenario and
    // the count starts from 0.
    scenarioCase.BeginScenario(scenario.name);
    try {
        scenarioCase.setup();
        scenario.body(scenarioCase);
        // Reached only when nothing was thrown. Checks made in setup count too.
        outcome.madeNoCheck = scenarioCase.ChecksMade() == 0;
    } catch (const ScenarioCheckFailure& failure) {
        // The report already names its position; the error texts below need it put in front.
        outcome.status = ScenarioOutcome::Status::Failed;
        outcome.report = failure.report;
    } catch (const std::exception& error) {
        outcome.status = ScenarioOutcome::Status::Error;
        outcome.report = position + ": " + error.what();
    } catch (...) {
        outcome.status = ScenarioOutcome::Status::Error;
        outcome.report = position + ": an exception of unknown type";
    }
    return outcome;
}

ScenarioSummary ScenarioRunner::Run() {
    ScenarioSummary summary;
    for (const auto& scenarioCase : cases_) {
        for (const ScenarioCase::Scenario& scenario : scenarioCase->Scenarios()) {
            // Other names are skipped without a line or a count.
            if (!IsScenarioName(scenario.name)) continue;
            ScenarioOutcome outcome = RunOne(*scenarioCase, scenario);
            const std::string position = outcome.caseName + "." + outcome.scenario;
            switch (outcome.status) {
                case ScenarioOutcome::Status::Passed:
                    ++summary.passed;
                    out_ << "PASS  " << position << "\n";
                    if (outcome.madeNoCheck) out_ << "WARN  " << position << ": the scenario made no check\n";
                    break;
                case ScenarioOutcome::Status::Failed:
                    ++summary.failed;
                    out_ << "FAIL  " << outcome.report << "\n";
                    break;
                case ScenarioOutcome::Status::Error:
                    // Errors count as failures, so passed plus failed equals the number of
                    // outcomes.
                    ++summary.failed;
                    out_ << "ERROR " << outcome.report << "\n";
                    break;
            }
            // Moved only now, because the switch above still reads the report.
            summary.outcomes.push_back(std::move(outcome));
        }
    }
    out_ << summary.passed << " passed, " << summary.failed << " failed\n";
    out_.flush();
    return summary;
}

}  // namespace framework_extras::buildings::scenarios
