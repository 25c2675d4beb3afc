// Runs the building engine's scenario cases against the fixtures under the working directory
// ("brenvik/buildings/test/..."). With no argument both cases run under one runner and the exit code tells
// whether all passed; "buildings" or "rooms" runs one case through its own entry point.
#include <iostream>
#include <memory>
#include <string>

#include "framework_extras/buildings/scenarios/ScenarioRunner.h"
#include "framework_extras/buildings/scenarios/building_case/DoTests.h"
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"
#include "framework_extras/buildings/scenarios/room_case/DoTests.h"
#include "framework_extras/buildings/scenarios/room_case/UnitTests.h"

int main(int argc, char** argv) {
    namespace scenarios = framework_extras::buildings::scenarios;
    const std::string only = argc > 1 ? argv[1] : "";
    if (only == "buildings") {
        scenarios::building_case::DoTests::main();
        return 0;
    }
    if (only == "rooms") {
        scenarios::room_case::DoTests::main();
        return 0;
    }
    if (!only.empty()) {
        std::cerr << "usage: building_scenarios [buildings|rooms]\n";
        return 2;
    }
    scenarios::ScenarioRunner runner(std::cout);
    runner.Add(std::make_unique<scenarios::building_case::UnitTests>());
    runner.Add(std::make_unique<scenarios::room_case::UnitTests>());
    const scenarios::ScenarioSummary summary = runner.Run();
    return summary.failed == 0 && summary.passed > 0 ? 0 : 1;
}
