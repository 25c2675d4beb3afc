/*
 * Hands the room case to a local runner and runs it at once; what Run returns is discarded, so
 * callers see the outcome only in the report.
 */
#include "framework_extras/buildings/scenarios/room_case/DoTests.h"

#include <iostream>
#include <memory>

#include "framework_extras/buildings/scenarios/ScenarioRunner.h"
#include "framework_extras/buildings/scenarios/room_case/UnitTests.h"

namespace framework_extras::buildings::scenarios::room_case {

void DoTests::main() {
    ScenarioRunner runner(std::cout);
    runner.Add(std::make_unique<UnitTests>());
    (void)runner.Run();
}

}  // namespace framework_extras::buildings::scenarios::room_case
