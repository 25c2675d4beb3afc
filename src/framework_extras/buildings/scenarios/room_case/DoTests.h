#pragma once

namespace framework_extras::buildings::scenarios::room_case {

// Runs the room scenarios with their own runner, writing the report to the standard output.
class DoTests {
  public:
    static void main();
};

}  // namespace framework_extras::buildings::scenarios::room_case
