/*
 * Builds the exception for empty handles out of line, keeping the string work out of `Ref.h`.
 */
#include "platform/objects/Ref.h"

#include <stdexcept>
#include <string>

#include "platform/log/TypeName.h"

namespace platform::detail {

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("a Ref<" + TypeName(type) + "> to a destroyed or missing object was used");
}

}  // namespace platform::detail
