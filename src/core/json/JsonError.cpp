/*
 * Passes type names for error texts on from the platform's naming helper.
 */
#include "core/json/JsonError.h"

#include "platform/log/TypeName.h"

namespace core::json {

std::string TypeDisplayName(const std::type_info& type) { return platform::TypeName(type); }

}  // namespace core::json
