#pragma once

#include <string>

namespace data::server {

// What the engine caught while processing a reply: the error's text and the stack where it was caught.
struct CallException {
    std::string Message;
    std::string StackTrace;
};

}  // namespace data::server
