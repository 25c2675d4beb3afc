#pragma once

#include <string>

namespace platform {

// Default text forms of values in log lines.
std::string ToText(float value);   // shortest text that reads back to the same float
std::string ToText(double value);  // shortest text that reads back to the same double
std::string ToText(bool value);    // "True" / "False"
std::string ToText(int value);
std::string ToText(long long value);

}  // namespace platform
