/*
 * Captures the calling thread's return addresses, has them turned into symbol lines and demangles
 * the C++ names among them.
 */
#include "core/assertions/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace core {
namespace {

// "binary(mangled+0x1f) [0x...]" -> "binary(demangled+0x1f) [0x...]"; other forms stay as they are.
std::string Demangle(const char* symbolLine) {
    std::string line(symbolLine);
    const auto open = line.find('(');
    const auto plus = line.find('+', open == std::string::npos ? 0 : open);
    // Without a name between "(" and "+", as in "app(+0x1f)", there is nothing to demangle.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // Names that are not mangled C++, such as plain C functions, fail here and keep their line.
    if (status != 0 || !demangled) return line;
    return line.substr(0, open + 1) + demangled.get() + line.substr(plus);
}

}  // namespace

std::string CurrentStackTrace(int skipFrames) {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The array and its strings are one allocation, so a single free releases both.
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string text;
    if (!symbols) return text;
    // Frame 0 is this function; a negative skip counts as 0, and a skip of 2 starts at frame 3.
    for (int i = 1 + (skipFrames > 0 ? skipFrames : 0); i < count; ++i) {
        text += Demangle(symbols.get()[i]);
        text += '\n';
    }
    return text;
}

}  // namespace core
