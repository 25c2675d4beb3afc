#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, PostForm };

// One form field; fields keep their order on the wire.
using FormField = std::pair<std::string, std::string>;

// What a client was asked to send (the fake records these).
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::vector<FormField> form;
};

}  // namespace platform
