#pragma once

#include <map>
#include <string>

namespace platform::outside {

// One message the push messaging SDK received: its sender and its data entries.
struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

}  // namespace platform::outside
