#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "framework_extras/buildings/scenarios/CheckValue.h"

namespace framework_extras::buildings::scenarios {

// What a failed check throws to end its scenario; the runner catches it. It is not a std::exception, so a
// scenario's own handlers cannot swallow it.
struct ScenarioCheckFailure {
    std::string report;
};

// The value a scenario's registration leaves in its case; it holds nothing.
struct ScenarioRegistration {};

// A scenario case: a set of named scenarios (methods without arguments) and the `setup` that runs before
// each. Scenarios are declared in the case's class with ENGINE_SCENARIO(name), which declares the method
// and registers it under its name when the case is built; the runner takes those whose name begins with
// "test". Checks made by a scenario report the case, the scenario, the file and the line.
class ScenarioCase {
  public:
    using Body = std::function<void(ScenarioCase&)>;
    struct Scenario {
        std::string name;
        Body body;
    };

    virtual ~ScenarioCase() = default;
    ScenarioCase(const ScenarioCase&) = delete;
    ScenarioCase& operator=(const ScenarioCase&) = delete;

    [[nodiscard]] virtual std::string CaseName() const = 0;
    virtual void setup() {}

    [[nodiscard]] const std::vector<Scenario>& Scenarios() const { return scenarios_; }
    // Called by the runner before `setup`: names the scenario for the reports and resets the check count.
    void BeginScenario(std::string name);
    [[nodiscard]] int ChecksMade() const { return checksMade_; }

    // The checks; the first that fails ends the scenario.
    void CheckTrue(bool condition, std::string_view what = {},
                   std::source_location where = std::source_location::current());
    void CheckFalse(bool condition, std::string_view what = {},
                    std::source_location where = std::source_location::current());
    template <class Expected, class Actual>
    void CheckEqual(const Expected& expected, const Actual& actual, std::string_view what = {},
                    std::source_location where = std::source_location::current()) {
        CheckValues(CheckValue::Of(expected), CheckValue::Of(actual), what, where);
    }

  protected:
    ScenarioCase() = default;
    ScenarioRegistration RegisterScenario(std::string name, Body body);

  private:
    void CheckValues(const CheckValue& expected, const CheckValue& actual, std::string_view what,
                     std::source_location where);
    [[noreturn]] void Fail(std::string_view what, const std::string& expected, const std::string& found,
                           std::source_location where) const;

    std::vector<Scenario> scenarios_;
    std::string current_;
    int checksMade_ = 0;
};

}  // namespace framework_extras::buildings::scenarios

// Declares the scenario method `name` in a case class that names itself as `ThisCase`, and registers it.
#define ENGINE_SCENARIO(name)                                                                                \
    void name();                                                                                             \
    [[no_unique_address]] ::framework_extras::buildings::scenarios::ScenarioRegistration name##Registered_ = \
        RegisterScenario(#name, [](::framework_extras::buildings::scenarios::ScenarioCase& self) {           \
            static_cast<ThisCase&>(self).name();                                                             \
        })
