#pragma once

namespace framework_extras::buildings::scenarios::building_case {

// Runs the building engine scenarios with their own runner, writing the report to the standard output.
class DoTests {
  public:
    static void main();
};

}  // namespace framework_extras::buildings::scenarios::building_case
