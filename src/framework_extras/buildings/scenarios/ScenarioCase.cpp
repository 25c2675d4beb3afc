/*
 * Collects a case's scenarios and turns a failed check into an exception that unwinds the
 * scenario. A check counts itself first and then compares; Fail builds the report from the name
 * set by BeginScenario and the caller's source position.
 */
#include "framework_extras/buildings/scenarios/ScenarioCase.h"

#include <filesystem>

namespace framework_extras::buildings::scenarios {

void ScenarioCase::BeginScenario(std::string name) {
    current_ = std::move(name);
    checksMade_ = 0;
}

// Called from member initialisers of the derived case. The list belongs to the base, which is
// built before them, and keeps the order of declaration.
ScenarioRegistration ScenarioCase::RegisterScenario(std::string name, Body body) {
    scenarios_.push_back({std::move(name), std::move(body)});
    return {};
}

void ScenarioCase::CheckTrue(bool condition, std::string_view what, std::source_location where) {
    ++checksMade_;
    if (!condition) Fail(what, "true", "false", where);
}

void ScenarioCase::CheckFalse(bool condition, std::string_view what, std::source_location where) {
    ++checksMade_;
    if (condition) Fail(what, "false", "true", where);
}

void ScenarioCase::CheckValues(const CheckValue& expected, const CheckValue& actual, std::string_view what,
                               std::source_location where) {
    ++checksMade_;
    if (!(expected == actual)) Fail(what, expected.ToString(), actual.ToString(), where);
}

void ScenarioCase::Fail(std::string_view what, const std::string& expected, const std::string& found,
                        std::source_location where) const {
    // A report reads like "Case.testName (File.h:12): premium: expected 5, found 3"; the directory
    // is dropped.
    std::string report = CaseName() + "." + current_ + " (" +
                         std::filesystem::path(where.file_name()).filename().string() + ":" +
                         std::to_string(where.line()) + "): ";
    if (!what.empty()) report += std::string(what) + ": ";
    report += "expected " + expected + ", found " + found;
    throw ScenarioCheckFailure{std::move(report)};
}

}  // namespace framework_extras::buildings::scenarios
