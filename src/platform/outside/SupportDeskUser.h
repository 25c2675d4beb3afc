#pragma once

#include <optional>
#include <string>

namespace platform::outside {

// A player as the support-desk SDK knows them.
struct SupportDeskUser {
    std::string identifier;
    std::optional<std::string> email;
    std::string name;

    friend bool operator==(const SupportDeskUser&, const SupportDeskUser&) = default;
};

}  // namespace platform::outside
