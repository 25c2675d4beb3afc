#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/http/HttpRequest.h"

namespace platform {

// application/x-www-form-urlencoded body: name=value pairs joined by "&", every byte outside
// [A-Za-z0-9-._~] percent-encoded.
std::string EncodeForm(const std::vector<FormField>& fields);
std::string PercentEncode(std::string_view text);

}  // namespace platform
