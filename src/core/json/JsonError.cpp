#include "core/json/JsonError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace core::json {

std::string TypeDisplayName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace core::json
