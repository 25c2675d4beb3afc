/*
 * Puts one sample case through the runner and reads the counts and the text report back from a
 * string stream. The case's methods pass, fail a check, throw or check nothing, and the case
 * itself records its set-ups and whether code after a failed check ran, so the test can inspect it
 * after the run. The second test uses no runner: it calls the checks directly and reads the report
 * out of the exception a failed check throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

#include "framework_extras/buildings/scenarios/ScenarioRunner.h"

namespace framework_extras::buildings::scenarios {
namespace {

class SampleCase : public ScenarioCase {
  public:
    using ThisCase = SampleCase;
    int setups = 0;
    bool ranPastFailure = false;

    std::string CaseName() const override { return "SampleCase"; }
    void setup() override { ++setups; }

    ENGINE_SCENARIO(testPasses);
    ENGINE_SCENARIO(testStopsAtFirstFailure);
    ENGINE_SCENARIO(testThrows);
    ENGINE_SCENARIO(testChecksNothing);
    // Declared in the same way as the others, so only its name, which lacks the test prefix, keeps
    // it out of the run.
    ENGINE_SCENARIO(helperNotRun);
};

void SampleCase::testPasses() {
    CheckTrue(true);
    CheckFalse(false);
    CheckEqual(96.0, 96, "a double equals a whole number");
    CheckEqual(nullptr, static_cast<const int*>(nullptr), "absent equals a null pointer");
    CheckEqual(std::string("gems"), "gems");
}

void SampleCase::testStopsAtFirstFailure() {
    CheckEqual(60, 61, "produced");
    ranPastFailure = true;
}

void SampleCase::testThrows() { throw std::runtime_error("engine exploded"); }

void SampleCase::testChecksNothing() {}

void SampleCase::helperNotRun() { ADD_FAILURE() << "a method without the prefix ran"; }

TEST(ScenarioRunnerTest, RunsEveryPrefixedScenarioAfterSetupAndSummarises) {
    std::ostringstream out;
    ScenarioRunner runner(out);
    auto owned = std::make_unique<SampleCase>();
    // Taken before the move, because the test still reads the case's counters once the runner owns
    // it.
    SampleCase& sample = *owned;
    runner.Add(std::move(owned));
    const ScenarioSummary summary = runner.Run();

    // testPasses and testChecksNothing pass, the latter with only a warning; the failed check and
    // the exception each count as a failure. Setup runs before each of the four.
    EXPECT_EQ(summary.passed, 2);
    EXPECT_EQ(summary.failed, 2);
    EXPECT_EQ(sample.setups, 4);
    EXPECT_FALSE(sample.ranPastFailure);
    const std::string text = out.str();
    EXPECT_TRUE(text.ends_with("\n2 passed, 2 failed\n")) << text;
    EXPECT_NE(text.find("FAIL  SampleCase.testStopsAtFirstFailure (ScenarioRunnerTest.cpp:"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("): produced: expected 60, found 61\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ERROR SampleCase.testThrows: engine exploded\n"), std::string::npos) << text;
    EXPECT_NE(text.find("WARN  SampleCase.testChecksNothing: the scenario made no check\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("helperNotRun"), std::string::npos);
}

TEST(ScenarioRunnerTest, EqualityChecksCompareKindsAndShowBothValues) {
    SampleCase sample;
    sample.BeginScenario("testAny");
    const auto reportOf = [&](auto check) -> std::string {
        try {
            check();
        } catch (const ScenarioCheckFailure& failure) {
            return failure.report;
        }
        // Empty text means that the check threw nothing, so it passed.
        return "";
    };
    EXPECT_NE(reportOf([&] { sample.CheckEqual(1, true); }).find("expected 1, found true"),
              std::string::npos);
    EXPECT_NE(reportOf([&] { sample.CheckEqual(nullptr, &sample); }).find("expected absent, found present"),
              std::string::npos);
    EXPECT_NE(reportOf([&] { sample.CheckEqual(0.5, "0.5"); }).find("expected 0.5, found \"0.5\""),
              std::string::npos);
    EXPECT_NE(reportOf([&] { sample.CheckTrue(false, "ready"); }).find("ready: expected true, found false"),
              std::string::npos);
    EXPECT_EQ(reportOf([&] { sample.CheckEqual(std::optional<int>(), nullptr); }), "");
    // Four failed checks and one passed check: a check counts even when it throws.
    EXPECT_EQ(sample.ChecksMade(), 5);
}

}  // namespace
}  // namespace framework_extras::buildings::scenarios
