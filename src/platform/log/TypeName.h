#pragma once

#include <string>
#include <typeindex>

namespace platform {

// Readable (demangled) C++ type name for log lines; the raw name when demangling fails.
std::string TypeName(std::type_index type);

}  // namespace platform
