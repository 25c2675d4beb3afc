#pragma once

#include <string>

namespace framework_extras::buildings::scenarios {

// The whole text of a fixture file, by a path relative to the working directory; throws a
// std::runtime_error naming the path when it cannot be read, which the runner reports as the scenario's
// error.
std::string ReadFixtureText(const std::string& relativePath);

}  // namespace framework_extras::buildings::scenarios
