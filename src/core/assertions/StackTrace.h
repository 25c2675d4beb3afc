#pragma once

#include <string>

namespace core {

// The calling thread's stack as text, one frame a line, innermost first, with this function's own
// frame left out. Symbol names are demangled where the binary exports them.
[[nodiscard]] std::string CurrentStackTrace(int skipFrames = 0);

}  // namespace core
