#pragma once

#include <string>

namespace platform {

// Outcome of one HTTP request. A reply of any status is a response; only a transfer that produced
// no response at all (refused, unresolved, TLS failure, cut off) is a network error.
struct HttpResponse {
    bool networkError = false;
    long statusCode = 0;  // 0 when networkError
    std::string body;
    std::string errorText;  // transport error description when networkError
};

}  // namespace platform
